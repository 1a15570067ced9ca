#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "text/Refusal.h"

// A blade geometry, polar or measurement file that cannot be read as one:
// what() is "<file>, line <n>: <what is wrong>", or "<file>: <what is wrong>"
// when the whole file is at fault. A refusal: the file is not what it claims.
class BladeFileError : public Refusal {
public:
    BladeFileError(const std::filesystem::path& file, std::size_t line, const std::string& problem);
    BladeFileError(const std::filesystem::path& file, const std::string& problem);

    const std::string& File() const { return m_file; }
    std::size_t Line() const { return m_line; }  // 1-based; 0 when the whole file is at fault
    const std::string& Problem() const { return m_problem; }

private:
    std::string m_file;
    std::size_t m_line = 0;
    std::string m_problem;
};
