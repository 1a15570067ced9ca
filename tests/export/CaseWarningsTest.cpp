#include "export/CaseWarnings.h"

#include "document/TavrinDoc.h"
#include "export/DocumentPerformance.h"
#include "input/InputFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// A default document changed by edit (inputs in the case's units), recomputed.
std::unique_ptr<CTavrinDoc> Case(const std::function<void(CPropellerCase&)>& edit)
{
    auto document = std::make_unique<CTavrinDoc>();
    edit(document->m_case);
    document->Recompute();
    return document;
}

}  // namespace

// Cases inside the dialogs' ranges whose numbers have no physical meaning,
// each with the reason it gives, in the inputs' words; the warnings are that
// one sentence.
TEST(CaseWarningsTest, ImpossibleCasesSayWhy)
{
    struct Impossible {
        const char* name;
        std::function<void(CPropellerCase&)> edit;
        const char* reason;
    };
    const Impossible cases[] = {
        {"200 m/s at 50 rev/s against 2000 cm^2",
         [](CPropellerCase& c) {
             c.m_airspeed = 200.0;
             c.m_engineSpeed = 50.0;
             c.m_dragArea = 0.2;
         },
         "at 200 m/s a propeller of 170 mm turning at 50 rev/s cannot give the aircraft's 4332 N of "
         "drag, so the report's figures for it mean nothing (its ideal efficiency comes out at "
         "-478.7). Make the propeller larger, turn it faster or fly slower."},
        {"a 50 mm disc for the default aircraft", [](CPropellerCase& c) { c.m_diameter = 0.05; },
         "at 50 m/s a propeller of 50 mm turning at 400 rev/s cannot give the aircraft's 4.061 N of "
         "drag, so the report's figures for it mean nothing (its ideal efficiency comes out at "
         "-0.2932). Make the propeller larger, turn it faster or fly slower."},
        {"one blade of 100 mm at 200 m/s",
         [](CPropellerCase& c) {
             c.m_numBlades = 1;
             c.m_diameter = 0.1;
             c.m_airspeed = 200.0;
             c.m_dragArea = 0.00001;
         },
         "at 200 m/s a propeller of 100 mm with 1 blade turning at 400 rev/s loses all its thrust at "
         "the blade tips, so the report's figures for it mean nothing. Give it more blades, turn it "
         "faster or fly slower."},
        {"one station, at the tip",
         [](CPropellerCase& c) {
             c.m_diameter = 0.05;
             c.m_stationSpacing = 0.025;
             c.m_airspeed = 20.0;
             c.m_dragArea = 0.00001;
         },
         "its blade has a single station, at the tip, where it gives no thrust. Make the station "
         "spacing smaller."},
    };
    for (const Impossible& impossible : cases) {
        SCOPED_TRACE(impossible.name);
        const auto owned = Case(impossible.edit);
        const CTavrinDoc& document = *owned;
        const std::string expected = std::string("This case cannot be flown as designed: ") + impossible.reason;
        EXPECT_EQ(WhyNotFlyableAsDesigned(document), expected);
        EXPECT_EQ(CaseWarnings(document), std::vector<std::string>{expected});
        // The performance window puts the same sentence in place of its check.
        EXPECT_EQ(AnalyseDocument(document).checkWarning, expected);
    }
}

// Ordinary cases, among them the longest and slowest the dialogs allow,
// say nothing, and their design check stands.
TEST(CaseWarningsTest, FlyableCasesSayNothing)
{
    struct Flyable {
        const char* name;
        std::function<void(CPropellerCase&)> edit;
    };
    const Flyable cases[] = {
        {"the default case", [](CPropellerCase&) {}},
        {"210 mm at 1 mm spacing", [](CPropellerCase& c) {
             c.m_diameter = 0.21;
             c.m_stationSpacing = 0.001;
         }},
        {"356 mm at 5 mm spacing", [](CPropellerCase& c) { c.m_diameter = 0.356; }},
        {"500 mm, 25 blades, hot and high", [](CPropellerCase& c) {
             c.m_diameter = 0.5;
             c.m_numBlades = 25;
             c.m_temperature = 40.0;
             c.m_pressureAltitude = 5.0;
         }},
        {"200 m/s at 50 rev/s against 0.1 cm^2", [](CPropellerCase& c) {
             c.m_airspeed = 200.0;
             c.m_engineSpeed = 50.0;
             c.m_dragArea = 0.00001;
         }},
    };
    for (const Flyable& flyable : cases) {
        SCOPED_TRACE(flyable.name);
        const auto owned = Case(flyable.edit);
        const CTavrinDoc& document = *owned;
        EXPECT_EQ(WhyNotFlyableAsDesigned(document), std::nullopt);
        EXPECT_THAT(CaseWarnings(document), testing::IsEmpty());
        const DocumentPerformance performance = AnalyseDocument(document);
        EXPECT_EQ(performance.checkWarning, "");
        EXPECT_GT(performance.check.thrust, 0.0);
    }
}

// Finite inputs outside the dialogs' ranges (only a case file carries them)
// are named one by one, in the inputs' order, before why the case cannot be
// flown; the bounds themselves, as a dialog writes them, say nothing.
TEST(CaseWarningsTest, InputsOutsideTheDialogsRangesAreNamed)
{
    const auto outside = Case([](CPropellerCase& c) {
        c.m_temperature = 99.0;
        c.m_engineSpeed = 0.0;
        c.m_diameter = 0.6;
        c.m_numBlades = 25;
    });
    const std::vector<std::string> warnings = CaseWarnings(*outside);
    ASSERT_GE(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "The air temperature of 99 deg C is outside the input dialogs' range of -45 to 40 deg C.");
    EXPECT_EQ(warnings[1], "The engine speed of 0 Hz is outside the input dialogs' range of 50 to 500 Hz.");
    EXPECT_EQ(warnings[2], "The diameter of 600 mm is outside the input dialogs' range of 50 to 500 mm.");
    EXPECT_EQ(OutOfRangeInputs(outside->m_case).size(), 3u);

    // Every bound of every field, entered as a dialog enters it: no warning.
    for (const bool high : {false, true}) {
        CPropellerCase c;
        for (const InputFieldInfo& info : InputFields())
            WriteEntryValue(c, info, high ? info.maximum : info.minimum);
        EXPECT_THAT(OutOfRangeInputs(c), testing::IsEmpty()) << (high ? "maxima" : "minima");
        c.Compute();  // the angles to radians, by the case's own factor
        EXPECT_THAT(OutOfRangeInputs(c), testing::IsEmpty()) << (high ? "maxima" : "minima") << ", computed";
    }
}
