#include "fuzz/OpenCaseFromBytes.h"
#include "fuzz/OpenCaseFromPath.h"
#include "fuzz/SeedCorpus.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> FormerFindings()
{
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(TAVRA_FUZZ_FINDINGS_DIR))
        if (entry.path().extension() == ".tvr")
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

// The messages a case file may end in: the archive's, or a refusal of a case
// that cannot be computed (one sentence naming the input).
bool IsACaseFileMessage(const std::string& message)
{
    return message == "Unexpected file format." || message.starts_with("The station spacing ") ||
           message.starts_with("The diameter ") || message.starts_with("A diameter of ") ||
           message.starts_with("The number of blades is ") || message.ends_with("; it must be a finite number.") ||
           message.starts_with("Its case name is ");
}

}  // namespace

// The fuzzer's own road and checks, in the suite (and so under the sanitize
// build's sanitizers too): every seed opens or is refused as it should be.
TEST(FuzzRoad, EverySeedOpensOrIsRefusedAsItShould)
{
    for (const CaseFileSeed& seed : SeedCorpus()) {
        SCOPED_TRACE(seed.name);
        const CaseBytesOutcome outcome = OpenCaseFromBytes(seed.bytes);
        EXPECT_EQ(outcome.Opened(), seed.opens) << outcome.message;
        EXPECT_EQ(FaultIn(seed.bytes, outcome).value_or("none"), "none");
        if (outcome.Opened())
            EXPECT_GE(outcome.reportLines, 35u) << "the fixed lines and at least one station";
        else
            EXPECT_EQ(outcome.message, seed.message);
    }
}

// Inputs that once made the fuzzer find a fault (tests/data/fuzz-findings)
// stay fixed: each opens without a fault or ends in a case file's message.
TEST(FuzzRoad, FormerFindingsStayFixed)
{
    const auto inputs = FormerFindings();
    if (inputs.empty())
        GTEST_SKIP() << "the fuzzer has found nothing to keep in " TAVRA_FUZZ_FINDINGS_DIR;
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        const std::string bytes = ReadBytes(input.string());
        const CaseBytesOutcome outcome = OpenCaseFromBytes(bytes);
        EXPECT_TRUE(outcome.Opened() || IsACaseFileMessage(outcome.message)) << outcome.message;
        EXPECT_EQ(FaultIn(bytes, outcome).value_or("none"), "none");
    }
}

// The fuzzer's open road from a path, on every seed: the bytes as a regular
// file and through a link open as they do in memory; a FIFO is refused.
TEST(FuzzRoad, EverySeedOpensFromAPathAsFromItsBytes)
{
    TempDir dir;
    WorkingDirectory cwd(dir.Path());
    CPathRoad road(dir.Path().string());
    for (const CaseFileSeed& seed : SeedCorpus()) {
        SCOPED_TRACE(seed.name);
        EXPECT_EQ(road.FaultIn(seed.bytes, OpenCaseFromBytes(seed.bytes)).value_or("none"), "none");
    }
}
