#include "document/TimeStamp.h"

#include <locale.h>

namespace {

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

}  // namespace

std::string FormatLocalTime(std::time_t time, std::string_view format)
{
    std::string conversions;
    for (std::size_t i = 0; i < format.size(); ++i) {
        conversions += format[i];
        if (format[i] == '%' && i + 1 < format.size()) {
            const char next = format[++i];
            conversions += next == 'z' ? 'Z' : next;
        }
    }

    tzset();  // follow a TZ that changed since the last call
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr)
        return {};
    char buffer[128];
    const std::size_t length =
        strftime_l(buffer, sizeof buffer, conversions.c_str(), &local, CLocale());
    return std::string(buffer, length);
}
