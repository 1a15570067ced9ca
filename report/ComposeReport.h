#pragma once

#include "report/ReportLine.h"

#include <cstddef>
#include <vector>

class CTavrinDoc;

// Lines of a report before its station rows: banner, notice, time stamp, case
// name, the atmosphere, flight and propeller sections and the two column
// headers.
inline constexpr std::size_t kReportFixedLineCount = 34;

// The report of a document as of its last Recompute: the fixed lines, then
// one row per valid station record (at most 100). Reads the document only;
// nothing is recomputed. Texts and formats come from the string table; the
// time stamp and the case name are copied unchanged.
std::vector<ReportLine> ComposeReport(const CTavrinDoc& document);
