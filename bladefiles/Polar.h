#pragma once
// TEMPORARY stand-in until the bladefiles layer lands; replaced on merge.
#include <filesystem>
#include <string>
#include <vector>
struct PolarRow { double alphaDeg; double lift; double drag; };
struct Polar { double reynolds = 0.0; double mach = 0.0; double ncrit = 0.0; std::vector<PolarRow> rows; std::string source; };
