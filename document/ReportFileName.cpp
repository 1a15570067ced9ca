#include "document/ReportFileName.h"

#include "text/StringTable.h"

#include <fmt/printf.h>

#include <string_view>

std::string ReportNamePrefix(std::string_view caseName)
{
    return std::string(caseName.substr(0, kReportNamePrefixLength));
}

std::string ReportFileName(std::string_view prefix, std::int32_t counter)
{
    std::string plain(prefix);
    for (char& c : plain) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    }
    if (plain == "." || plain == "..")
        plain.assign(plain.size(), '_');
    else if (plain.starts_with('.'))
        plain.front() = '_';  // a leading dot would hide the file
    return fmt::sprintf(std::string(LoadString(StringId::ReportFileNameFormat)), plain, counter);
}
