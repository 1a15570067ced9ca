#include "ui/shell/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#ifndef TAVRA_VERSION
#define TAVRA_VERSION "unknown"
#endif

namespace {

constexpr std::string_view kHelp =
    "Usage: tavra [FILE]\n"
    "  or:  tavra -p FILE\n"
    "  or:  tavra -pt FILE PRINTER DRIVER PORT\n"
    "  or:  tavra -Unregister\n"
    "Designs small propellers: each open case is a document in its own window,\n"
    "shown as its report, which can be printed and previewed. Without FILE the\n"
    "program starts with a new document holding the default case.\n"
    "\n"
    "Options:\n"
    "  FILE                opens the case file (.tvr); if it cannot be opened,\n"
    "                      the message is shown and the program ends with status 1\n"
    "  -p FILE             prints the case's report on the default printer without\n"
    "                      a dialog and ends\n"
    "  -pt FILE PRINTER DRIVER PORT\n"
    "                      prints the case's report on the named printer and ends\n"
    "  -Unregister, -Unregserver\n"
    "                      removes the settings and ends\n"
    "  --help              prints this help and ends\n"
    "  --version           prints the version and ends\n"
    "\n"
    "\"/\" works in place of \"-\", in any case, but only for p, pt, Unregister and\n"
    "Unregserver: every other argument, /home/user/f2c.tvr included, is a file\n"
    "name. The application needs a display (X11 or Wayland);\n"
    "QT_QPA_PLATFORM=offscreen runs it without one.\n";

constexpr std::string_view kVersion = "tavra " TAVRA_VERSION "\n";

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

std::optional<std::string> InformationRequested(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1)
        return std::nullopt;
    if (arguments[0] == "--help")
        return std::string(kHelp);
    if (arguments[0] == "--version")
        return std::string(kVersion);
    return std::nullopt;
}
