#pragma once

#include <string>

// What a report line is, for the screen's choice of font and indent.
enum class ReportLineKind {
    Banner,
    Notice,
    TimeStamp,
    CaseName,
    SectionTitle,
    Value,
    ColumnHeader,
    StationRow,
};

// One line of the report, the same for the text file and the screen.
struct ReportLine {
    ReportLineKind kind = ReportLineKind::Value;
    std::string text;       // single-byte characters (Windows-1252), no line break
    int fileBreaks = 1;     // 1..3: line feeds written after the line in the text file
    int screenAdvance = 1;  // 1..2: line pitches from this line to the next on screen

    friend bool operator==(const ReportLine&, const ReportLine&) = default;
};
