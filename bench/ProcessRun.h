#pragma once

#include <string>
#include <vector>

// Runs a program to its end (not through a shell), its standard input from
// /dev/null, its standard output into outputPath and its errors thrown
// away, and returns the wall time from its start to its end in seconds.
// Throws std::runtime_error when it cannot be started or does not exit with
// status 0.
double RunProcessSeconds(const std::vector<std::string>& arguments,
                         const std::string& outputPath = "/dev/null");

// The same for a program that writes a line on its standard output (a pipe)
// when it has come as far as is measured, its first paint: the wall time
// from its start to that line's first byte. It is then left to end, unmeasured.
double RunProcessUntilOutputSeconds(const std::vector<std::string>& arguments);
