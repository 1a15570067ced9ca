#include "cli/JsonText.h"

#include "export/NumberText.h"

#include <cmath>

namespace {

// Text is UTF-8 by the time it is here; should a byte slip through that is
// not, it is replaced rather than failing the whole output.
constexpr auto kReplaceInvalid = nlohmann::ordered_json::error_handler_t::replace;

void Indent(std::string& out, int level)
{
    out += '\n';
    out.append(static_cast<std::size_t>(level) * 2, ' ');
}

void Append(std::string& out, const nlohmann::ordered_json& value, int level)
{
    using Type = nlohmann::ordered_json::value_t;
    switch (value.type()) {
    case Type::object:
    case Type::array: {
        const bool isObject = value.is_object();
        if (value.empty()) {
            out += isObject ? "{}" : "[]";
            return;
        }
        out += isObject ? '{' : '[';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            Indent(out, level + 1);
            if (isObject) {
                out += nlohmann::ordered_json(it.key()).dump(-1, ' ', false, kReplaceInvalid);
                out += ": ";
            }
            Append(out, *it, level + 1);
        }
        Indent(out, level);
        out += isObject ? '}' : ']';
        return;
    }
    case Type::number_float: {
        const double number = value.get<double>();
        if (std::isfinite(number))
            AppendShortest(out, number);
        else
            out += "null";
        return;
    }
    default:
        out += value.dump(-1, ' ', false, kReplaceInvalid);
        return;
    }
}

}  // namespace

std::string JsonText(const nlohmann::ordered_json& value)
{
    std::string out;
    Append(out, value, 0);
    out += '\n';
    return out;
}
