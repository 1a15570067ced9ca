#pragma once

#include <functional>
#include <string>

// What a function run in a child process left behind: the exact bytes it
// wrote to the standard error stream and how the process ended.
struct ChildOutcome {
    std::string standardError;
    bool exitedNormally = false;
    int exitStatus = -1;
};

// Runs body in a forked child with its standard error captured. If body
// returns, the child exits with status 0.
ChildOutcome RunInChild(const std::function<void()>& body);
