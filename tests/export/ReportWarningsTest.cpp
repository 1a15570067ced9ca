#include "export/ReportWarnings.h"

#include "document/TavrinDoc.h"
#include "export/CaseWarnings.h"

#include <gtest/gtest.h>

#include <optional>

// The default case's blade is sized for its Reynolds number, not for the
// drag: the window says how far off it is and offers both remedies.
TEST(ReportWarningsTest, DefaultCaseSaysItsBladeGivesThreeTimesTheDrag)
{
    const CTavrinDoc document;
    const ReportWarnings warnings = WarningsOfReport(document);
    EXPECT_EQ(warnings.sentences,
              std::vector<std::string>{"This blade gives 3.4 times the drag (13.79 N against 4.06 N). Carve the "
                                       "optimum blade, or set every station 4.9 deg flatter."});
    EXPECT_TRUE(warnings.offersOptimumBlade);
    EXPECT_TRUE(warnings.offersTrim);
}

// A case that cannot be flown says only that: its blade's thrust against
// the drag means nothing, and there is nothing to carve.
TEST(ReportWarningsTest, ImpossibleCaseSaysOnlyWhyItCannotBeFlown)
{
    CTavrinDoc document;
    document.m_case.m_airspeed = 200.0;
    document.m_case.m_engineSpeed = 50.0;
    document.m_case.m_dragArea = 0.2;
    document.Recompute();
    const ReportWarnings warnings = WarningsOfReport(document);
    ASSERT_EQ(warnings.sentences.size(), 1u);
    EXPECT_EQ(warnings.sentences.front(), *WhyNotFlyableAsDesigned(document));
    EXPECT_FALSE(warnings.offersOptimumBlade);
    EXPECT_FALSE(warnings.offersTrim);
}

// Inputs outside the dialogs' ranges come first, then the blade's thrust.
TEST(ReportWarningsTest, OutOfRangeInputsComeBeforeTheDragSentence)
{
    CTavrinDoc document;
    document.m_case.m_temperature = 45.0;
    document.Recompute();
    const ReportWarnings warnings = WarningsOfReport(document);
    ASSERT_EQ(warnings.sentences.size(), 2u);
    EXPECT_EQ(warnings.sentences[0], OutOfRangeInputs(document.m_case).front());
    EXPECT_EQ(warnings.sentences[1].rfind("This blade gives ", 0), 0u) << warnings.sentences[1];
}

// The second sentence names what the case has to offer.
TEST(ReportWarningsTest, DragSentenceNamesTheRemediesThereAre)
{
    struct Row {
        double thrust;
        bool optimum;
        std::optional<double> trim;
        const char* expected;
    };
    const Row rows[] = {
        {13.79, true, -4.93, "This blade gives 3.4 times the drag (13.79 N against 4.06 N). Carve the optimum "
                             "blade, or set every station 4.9 deg flatter."},
        {2.5, true, 2.14, "This blade gives 0.62 times the drag (2.50 N against 4.06 N). Carve the optimum "
                          "blade, or set every station 2.1 deg steeper."},
        {50.0, false, -20.0, "This blade gives 12.3 times the drag (50.00 N against 4.06 N). Set every station "
                             "20.0 deg flatter."},
        {8.0, true, std::nullopt, "This blade gives 2.0 times the drag (8.00 N against 4.06 N). Carve the "
                                  "optimum blade."},
        {8.0, false, std::nullopt, "This blade gives 2.0 times the drag (8.00 N against 4.06 N)."},
        {-0.5, true, 30.0, "This blade gives no thrust at the design point (-0.50 N against 4.06 N of drag). "
                           "Carve the optimum blade, or set every station 30.0 deg steeper."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(DragMismatchSentence(row.thrust, 4.06, row.optimum, row.trim), row.expected);
    }
}
