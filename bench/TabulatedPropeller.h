#pragma once

#include "analysis/AnalysedPropeller.h"
#include "bladefiles/Polar.h"

#include <vector>

// The benchmarks' propeller with tabulated polars.

// Ten polars of one cambered section from Re 30,000 to 500,000, every half
// degree from -15 to 15 degrees, as XFOIL gives them: lift and drag improve
// with the Reynolds number.
std::vector<Polar> TenCamberedPolars();

// A 10 x 7 inch blade of two at 16 stations from 0.15 of the radius to the
// tip, with those polars, in sea-level air.
AnalysedPropeller TabulatedPropeller16Stations();
