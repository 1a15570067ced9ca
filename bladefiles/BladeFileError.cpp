#include "bladefiles/BladeFileError.h"

#include <fmt/format.h>

BladeFileError::BladeFileError(const std::filesystem::path& file, std::size_t line,
                               const std::string& problem)
    : Refusal(fmt::format("{}, line {}: {}", file.string(), line, problem)),
      m_file(file.string()), m_line(line), m_problem(problem)
{
}

BladeFileError::BladeFileError(const std::filesystem::path& file, const std::string& problem)
    : Refusal(fmt::format("{}: {}", file.string(), problem)), m_file(file.string()),
      m_problem(problem)
{
}
