#include "tests/cli/CliFixture.h"

#include "export/StrengthWarnings.h"
#include "strength/StrengthJudgement.h"

#include "storage/CaseFiles.h"

std::unique_ptr<CTavrinDoc> CliTest::Opened(const std::string& path)
{
    auto document = std::make_unique<CTavrinDoc>();
    ReadCaseFile(*document, path);
    return document;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string StrengthWarningLines(const char* command, const BladeToJudge& blade)
{
    return StrengthWarningLines(command, blade, MaterialNamed("PLA"), kDefaultSafetyFactor);
}

std::string StrengthWarningLines(const char* command, const BladeToJudge& blade,
                                 const Material& material, double margin)
{
    std::string lines;
    for (const std::string& warning : StrengthWarningsOf(blade, material, margin))
        lines += "tavra-cli " + std::string(command) + ": warning: " + warning + "\n";
    return lines;
}
