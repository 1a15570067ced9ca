#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One row of a section polar, as tabulated.
struct PolarRow {
    double alphaDeg;  // angle of attack, deg
    double lift;      // CL
    double drag;      // CD
};

// The polar of one section at one Reynolds and Mach number.
struct Polar {
    double reynolds = 0.0;
    double mach = 0.0;
    double ncrit = 0.0;          // the transition criterion it was computed with
    std::vector<PolarRow> rows;  // strictly increasing alpha
    std::string source;          // the file it came from, for messages
};

// The largest Reynolds number a polar may be for: far beyond a small
// propeller's (10^5 to 10^6), and small enough that every figure made from it
// stays finite.
inline constexpr double kMaxPolarReynolds = 1e9;

// Reads an XFOIL or XFLR5 polar text file (CRLF or LF line ends): the header
// line "Mach = 0.000  Re = 0.030 e 6  Ncrit = 6.000", the table's header
// "alpha CL CD ...", a line of dashes, then one row of numbers per angle up to
// the next blank line. Rows are returned sorted by alpha; an angle given
// twice or beyond +-180 deg, a negative drag, a non-number, a row with fewer
// columns than the header has runs of dashes or than the first row has, fewer
// than two rows, a Reynolds number above kMaxPolarReynolds or text after the
// table throw BladeFileError naming the file and the line.
Polar ReadPolar(const std::filesystem::path& file);

// Several polars of one section: sorted by Reynolds number. Throws
// BladeFileError when two share a Reynolds number or their Mach numbers
// differ, Refusal when no file is given.
std::vector<Polar> ReadPolars(const std::vector<std::filesystem::path>& files);
