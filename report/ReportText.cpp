#include "report/ReportText.h"

#include <algorithm>
#include <cstddef>

namespace {
std::size_t LineFeeds(const ReportLine& line)
{
    return static_cast<std::size_t>(std::max(line.fileBreaks, 0));
}
}  // namespace

std::string ReportFileText(const std::vector<ReportLine>& lines)
{
    std::size_t size = 0;
    for (const ReportLine& line : lines)
        size += line.text.size() + LineFeeds(line);

    std::string text;
    text.reserve(size);
    for (const ReportLine& line : lines) {
        text += line.text;
        text.append(LineFeeds(line), '\n');
    }
    return text;
}
