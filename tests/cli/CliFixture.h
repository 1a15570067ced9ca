#pragma once

#include "cli/NewCase.h"
#include "document/TavrinDoc.h"
#include "tests/cli/CliRun.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Runs tavra-cli in a fresh folder that also holds the test's case files.
class CliTest : public testing::Test {
protected:
    TempDir dir;

    CliOutcome Run(const std::vector<std::string>& arguments)
    {
        return RunCli(arguments, CliRunOptions{dir.Path(), {}});
    }

    // Writes the case file of a default document changed by edit, as a save
    // writes it, and returns its path.
    std::string WriteCase(const std::string& name, const std::function<void(CTavrinDoc&)>& edit)
    {
        CTavrinDoc document;
        edit(document);
        document.Recompute();
        const std::string path = dir.File(name);
        WriteBytes(path, CaseFileBytes(document));
        return path;
    }

    // The document a case file opens as, as the application opens it.
    static std::unique_ptr<CTavrinDoc> Opened(const std::string& path);
};

// The strength warnings the command writes for a blade it writes out, in
// PLA with a margin of 2 unless told, one line each.
struct BladeToJudge;
struct Material;
std::string StrengthWarningLines(const char* command, const BladeToJudge& blade);
std::string StrengthWarningLines(const char* command, const BladeToJudge& blade,
                                 const Material& material, double margin);

// Lines of a text, without their line feeds.
std::vector<std::string> SplitLines(const std::string& text);
