#pragma once

#include <string>
#include <vector>

// One input the fuzzer starts from.
struct CaseFileSeed {
    std::string name;   // file name without extension
    std::string bytes;
    bool opens = true;  // false: the file is refused, with message
    std::string message = "Unexpected file format.";
};

// The fuzzer's seed corpus, made with the real encoder where it can be: the
// default case, names in each length-prefix form (1, 3 and 7 bytes, shortest
// and not), names in the 16-bit form, files cut short, bytes after the blade
// count, and cases at the edges of what a file may hold.
std::vector<CaseFileSeed> SeedCorpus();
