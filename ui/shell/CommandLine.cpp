#include "ui/shell/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

enum class Switch { Print, PrintTo, Unregister };

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::optional<Switch> SwitchOf(const std::string& argument)
{
    if (argument.size() < 2 || (argument[0] != '-' && argument[0] != '/'))
        return std::nullopt;
    const std::string word = Lower(argument.substr(1));
    if (word == "p")
        return Switch::Print;
    if (word == "pt")
        return Switch::PrintTo;
    if (word == "unregister" || word == "unregserver")
        return Switch::Unregister;
    return std::nullopt;
}

}  // namespace

CCommandLineInfo ParseCommandLine(const std::vector<std::string>& arguments)
{
    CCommandLineInfo info;
    for (const std::string& argument : arguments) {
        if (const std::optional<Switch> flag = SwitchOf(argument)) {
            switch (*flag) {
            case Switch::Print: info.m_nShellCommand = CCommandLineInfo::FilePrint; break;
            case Switch::PrintTo: info.m_nShellCommand = CCommandLineInfo::FilePrintTo; break;
            case Switch::Unregister: info.m_nShellCommand = CCommandLineInfo::AppUnregister; break;
            }
            continue;
        }
        const bool printTo = info.m_nShellCommand == CCommandLineInfo::FilePrintTo;
        if (info.m_strFileName.empty())
            info.m_strFileName = argument;
        else if (printTo && info.m_strPrinterName.empty())
            info.m_strPrinterName = argument;
        else if (printTo && info.m_strDriverName.empty())
            info.m_strDriverName = argument;
        else if (printTo && info.m_strPortName.empty())
            info.m_strPortName = argument;
    }
    if (info.m_nShellCommand == CCommandLineInfo::FileNew && !info.m_strFileName.empty())
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
    return info;
}
