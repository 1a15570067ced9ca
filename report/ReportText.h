#pragma once

#include "report/ReportLine.h"

#include <string>
#include <vector>

// The text report file's content: every line's text followed by its
// fileBreaks line feeds ("\n" only).
std::string ReportFileText(const std::vector<ReportLine>& lines);
