#include "tests/cli/CliFixture.h"

#include "export/CaseWarnings.h"
#include "report/ComposeReport.h"
#include "report/ReportText.h"

// A case that cannot be flown as designed is reported as it is, with one
// warning line on the standard error, and the command succeeds; a case
// that can be flown writes nothing there.
TEST_F(CliTest, ImpossibleCaseWarnsOnStandardError)
{
    const std::string impossible = WriteCase("impossible.tvr", [](CTavrinDoc& d) {
        d.m_case.m_airspeed = 200.0;
        d.m_case.m_engineSpeed = 50.0;
        d.m_case.m_dragArea = 0.2;
    });
    const std::string ordinary = WriteCase("ordinary.tvr", [](CTavrinDoc& d) { d.m_case.m_diameter = 0.2; });
    const std::string why = *WhyNotFlyableAsDesigned(*Opened(impossible));
    ASSERT_THAT(why, testing::HasSubstr("ideal efficiency comes out at -478.7"));

    for (const char* command : {"report", "json", "analyze"}) {
        SCOPED_TRACE(command);
        const CliOutcome warned = Run({command, impossible});
        EXPECT_EQ(warned.exitStatus, 0);
        EXPECT_EQ(warned.err, "tavra-cli " + std::string(command) + ": warning: " + why + "\n");
        EXPECT_FALSE(warned.out.empty());

        const CliOutcome quiet = Run({command, ordinary});
        EXPECT_EQ(quiet.exitStatus, 0);
        EXPECT_EQ(quiet.err, "");
    }
    // The report itself is the text file's, as ever.
    EXPECT_EQ(Run({"report", impossible}).out, ReportFileText(ComposeReport(*Opened(impossible))));
}
