#pragma once

#include <map>
#include <string>

// What Debian's admesh says of an STL file: each "Name : number" line of its
// report, the first number of the line (the "Original" column where there
// are two), by name ("Number of parts", "Degenerate facets", ...). Empty
// when admesh could not be run; "exit status" holds how it ended.
std::map<std::string, double> AdmeshReport(const std::string& stlPath);

// The names of the counts a closed, manifold, clean mesh has at 0 (and
// "Number of parts" at 1), each with its value where it is not; empty for a
// mesh that passes.
std::string AdmeshFaults(const std::map<std::string, double>& report);
