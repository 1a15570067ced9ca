#include "tests/support/AdmeshReport.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

std::map<std::string, double> AdmeshReport(const std::string& stlPath)
{
    std::map<std::string, double> report;
    const std::string command = "admesh '" + stlPath + "' 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return report;
    std::string text;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, n);
    const int status = ::pclose(pipe);
    report["exit status"] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // "Number of parts       :     1        Volume   :  18532.5" holds two.
        std::size_t from = 0;
        while (from < line.size()) {
            const std::size_t colon = line.find(':', from);
            if (colon == std::string::npos)
                break;
            std::string name = line.substr(from, colon - from);
            const std::size_t first = name.find_first_not_of(" =");
            const std::size_t last = name.find_last_not_of(' ');
            if (first == std::string::npos)
                break;
            name = name.substr(first, last - first + 1);
            char* after = nullptr;
            const double value = std::strtod(line.c_str() + colon + 1, &after);
            if (after == line.c_str() + colon + 1)
                break;
            report.emplace(name, value);
            // Skip the rest of this number's column (a Final column, blanks).
            from = static_cast<std::size_t>(after - line.c_str());
            while (from < line.size() && (line[from] == ' ' || (line[from] >= '0' && line[from] <= '9') ||
                                          line[from] == '.' || line[from] == '-'))
                ++from;
        }
    }
    return report;
}

std::string AdmeshFaults(const std::map<std::string, double>& report)
{
    std::string faults;
    const auto expect = [&](const std::string& name, double wanted) {
        const auto found = report.find(name);
        if (found == report.end())
            faults += "\"" + name + "\" missing; ";
        else if (found->second != wanted)
            faults += name + " = " + std::to_string(found->second) + "; ";
    };
    expect("exit status", 0);
    expect("Number of parts", 1);
    for (const char* name : {"Degenerate facets", "Edges fixed", "Facets removed", "Facets added",
                             "Facets reversed", "Backwards edges", "Normals fixed",
                             "Total disconnected facets"})
        expect(name, 0);
    return faults;
}
