#pragma once

#include "bladefiles/BladeFileError.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <ostream>
#include <string>

// A malformed file and the problem its reader must name: line 0 when the
// whole file is at fault.
struct MalformedFile {
    const char* fault;
    std::string content;
    std::size_t line;
    std::string problem;
};

// gtest names the case by its fault instead of dumping its bytes.
inline void PrintTo(const MalformedFile& file, std::ostream* out) { *out << file.fault; }

// The exact message of a BladeFileError for that file.
inline std::string ExpectedMessage(const std::string& path, std::size_t line, const std::string& problem)
{
    return line == 0 ? path + ": " + problem : path + ", line " + std::to_string(line) + ": " + problem;
}

// Runs read on the file and checks that it throws exactly the message.
template <typename Read>
void ExpectBladeFileError(Read read, const std::string& path, std::size_t line, const std::string& problem)
{
    try {
        read(path);
        ADD_FAILURE() << "read without an error";
    } catch (const BladeFileError& error) {
        EXPECT_EQ(error.what(), ExpectedMessage(path, line, problem));
        EXPECT_EQ(error.Line(), line);
    }
}

// A test name from the fault's words.
inline std::string FaultName(const testing::TestParamInfo<MalformedFile>& info)
{
    std::string name;
    for (const char c : std::string(info.param.fault))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}
