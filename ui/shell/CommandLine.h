#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asks the program to do at start-up.
struct CCommandLineInfo {
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, AppUnregister };

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    std::string m_strPrinterName;
    std::string m_strDriverName;
    std::string m_strPortName;

    friend bool operator==(const CCommandLineInfo&, const CCommandLineInfo&) = default;
};

// Reads the arguments after the program's name. A switch is one of the
// words p, pt, Unregister and Unregserver (any case) after "-" or "/";
// every other argument is a name, so that an absolute path such as
// "/home/user/f2c.tvr" is a file. The first name is the file; after "pt"
// the next three are the printer, its driver and its port. Further names
// are ignored.
CCommandLineInfo ParseCommandLine(const std::vector<std::string>& arguments);

// "--help" or "--version" as the one argument: the text the program prints
// on its standard output in place of starting, before any window or display
// is needed (the manual page is made from them). Every other command line,
// one with "--help" among further arguments included, is read as above; a
// case file named "--help" opens as "./--help".
std::optional<std::string> InformationRequested(const std::vector<std::string>& arguments);
