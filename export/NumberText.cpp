#include "export/NumberText.h"

#include <charconv>
#include <cmath>

void AppendShortest(std::string& out, double value)
{
    if (std::isnan(value)) {
        out += "nan";  // whatever its sign bit: one spelling in every file
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string ShortestText(double value)
{
    std::string text;
    AppendShortest(text, value);
    return text;
}

void AppendCsvRow(std::string& out, std::span<const double> values)
{
    bool first = true;
    for (const double value : values) {
        if (!first)
            out += ',';
        first = false;
        AppendShortest(out, value);
    }
    out += '\n';
}
