#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What one run of the built tavra-cli left: its standard output and error,
// byte for byte, and its exit status.
struct CliOutcome {
    std::string out;
    std::string err;
    int exitStatus = -1;  // -1 when it did not exit normally (a signal)
};

struct CliRunOptions {
    std::filesystem::path workingDirectory;  // empty: a fresh temporary folder
    std::string standardOutputFile;          // non-empty: stdout goes to this file instead
};

// Runs tavra-cli with the arguments (not through a shell), standard input
// closed (from /dev/null).
CliOutcome RunCli(const std::vector<std::string>& arguments, const CliRunOptions& options = {});

// The same with another copy of the program.
CliOutcome RunCliProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const CliRunOptions& options = {});
