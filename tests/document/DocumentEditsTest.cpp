// The document's own edits: each group of inputs lands in its fields and
// nowhere else, with one recompute; a new case name restarts the report
// counter.
#include "document/TavrinDoc.h"
#include "numerics/Constants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class CountingView : public CDocumentView {
public:
    void OnUpdate(CDocumentView*) override { ++updates; }
    int updates = 0;
};

// Every input apart from the default case's, and each apart from the others,
// so that a value in the wrong field shows.
const AtmosphereInputs kAtmosphere{.pressureAltitude = 2.5, .relativeHumidity = 61.0, .temperature = 21.0};
const AircraftInputs kAircraft{.dragArea = 0.0021, .engineSpeed = 333.0, .airspeed = 44.0};
const PropellerInputs kPropellerInRadians{.anglesInDegrees = false,
                                          .zeroLiftAoa = -0.06,
                                          .effectiveAoa = 0.11,
                                          .stationSpacing = 0.004,
                                          .diameter = 0.2,
                                          .numBlades = 3};

void ExpectSame(const AtmosphereInputs& actual, const AtmosphereInputs& expected)
{
    EXPECT_EQ(actual.pressureAltitude, expected.pressureAltitude);
    EXPECT_EQ(actual.relativeHumidity, expected.relativeHumidity);
    EXPECT_EQ(actual.temperature, expected.temperature);
}

void ExpectSame(const AircraftInputs& actual, const AircraftInputs& expected)
{
    EXPECT_EQ(actual.dragArea, expected.dragArea);
    EXPECT_EQ(actual.engineSpeed, expected.engineSpeed);
    EXPECT_EQ(actual.airspeed, expected.airspeed);
}

void ExpectSame(const PropellerInputs& actual, const PropellerInputs& expected)
{
    EXPECT_EQ(actual.anglesInDegrees, expected.anglesInDegrees);
    EXPECT_EQ(actual.zeroLiftAoa, expected.zeroLiftAoa);
    EXPECT_EQ(actual.effectiveAoa, expected.effectiveAoa);
    EXPECT_EQ(actual.stationSpacing, expected.stationSpacing);
    EXPECT_EQ(actual.diameter, expected.diameter);
    EXPECT_EQ(actual.numBlades, expected.numBlades);
}

struct Edit {
    const char* name;
    std::function<void(CTavrinDoc&)> apply;
    bool atmosphere, aircraft, propeller;  // the groups it changes
};

}  // namespace

TEST(DocumentEdits, EachGroupLandsInItsOwnFieldsWithOneRecompute)
{
    const Edit edits[] = {
        {"atmosphere", [](CTavrinDoc& d) { d.SetNameAndAtmosphere(d.m_caseName, kAtmosphere); }, true, false, false},
        {"aircraft", [](CTavrinDoc& d) { d.SetAircraft(kAircraft); }, false, true, false},
        {"propeller", [](CTavrinDoc& d) { d.SetPropeller(kPropellerInRadians); }, false, false, true},
        {"whole case", [](CTavrinDoc& d) { d.SetCase(std::nullopt, {kAtmosphere, kAircraft, kPropellerInRadians}); },
         true, true, true},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        CTavrinDoc doc;
        doc.SetModifiedFlag(false);
        CountingView view;
        doc.AddView(&view);
        const CaseInputs before = InputsOf(doc.m_case);
        const std::uint32_t stationsBefore = doc.m_case.m_numStations;

        edit.apply(doc);

        EXPECT_EQ(view.updates, 1);
        EXPECT_TRUE(doc.IsModified());
        const CaseInputs after = InputsOf(doc.m_case);
        ExpectSame(after.atmosphere, edit.atmosphere ? kAtmosphere : before.atmosphere);
        ExpectSame(after.aircraft, edit.aircraft ? kAircraft : before.aircraft);
        ExpectSame(after.propeller, edit.propeller ? kPropellerInRadians : before.propeller);
        // Recomputed from the new inputs: 0.2 m at 4 mm gives other stations.
        if (edit.propeller) {
            EXPECT_NE(doc.m_case.m_numStations, stationsBefore);
        }
    }
}

// The propeller dialog gives its angles in degrees; the recompute turns them
// into radians by the case's own factor, the same bits as a case file's.
TEST(DocumentEdits, AnglesGivenInDegreesAreRadiansAfterTheRecompute)
{
    CTavrinDoc doc;
    PropellerInputs inDegrees = kPropellerInRadians;
    inDegrees.anglesInDegrees = true;
    inDegrees.zeroLiftAoa = -4.5;
    inDegrees.effectiveAoa = 6.25;
    doc.SetPropeller(inDegrees);
    EXPECT_FALSE(doc.m_case.m_anglesInDegrees);
    EXPECT_EQ(doc.m_case.m_zeroLiftAoa, -4.5 * kRadiansPerDegree);
    EXPECT_EQ(doc.m_case.m_effectiveAoa, 6.25 * kRadiansPerDegree);
    EXPECT_EQ(doc.m_case.m_diameter, 0.2);
}

TEST(DocumentEdits, ANewCaseNameRestartsTheReportCounter)
{
    struct Case {
        std::string newName;
        std::int32_t counter;
        std::string reportFileName;
    };
    const Case cases[] = {
        {"F2C", 5, "F2C05.txt"},    // the same name keeps the counter
        {"f2c", 1, "f2c01.txt"},    // letter case counts
        {"F2C ", 1, "F2C 01.txt"},  // so does a trailing space
        {"", 1, "01.txt"},
        {"Another case, longer than the prefix", 1, "Another case, lo01.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.newName + "\"");
        CTavrinDoc doc;
        doc.m_caseName = "F2C";
        doc.m_reportCounter = 5;
        doc.SetNameAndAtmosphere(c.newName, InputsOf(doc.m_case).atmosphere);
        EXPECT_EQ(doc.m_caseName, c.newName);
        EXPECT_EQ(doc.m_reportCounter, c.counter);
        EXPECT_EQ(doc.m_reportFileName, c.reportFileName);

        // The command line's new case follows the same rule.
        CTavrinDoc fromCommandLine;
        fromCommandLine.m_caseName = "F2C";
        fromCommandLine.m_reportCounter = 5;
        fromCommandLine.SetCase(c.newName, InputsOf(fromCommandLine.m_case));
        EXPECT_EQ(fromCommandLine.m_reportCounter, c.counter);
        EXPECT_EQ(fromCommandLine.m_reportFileName, c.reportFileName);
    }

    // Without a name the command line keeps both.
    CTavrinDoc doc;
    doc.m_caseName = "F2C";
    doc.m_reportCounter = 5;
    doc.SetCase(std::nullopt, InputsOf(doc.m_case));
    EXPECT_EQ(doc.m_caseName, "F2C");
    EXPECT_EQ(doc.m_reportFileName, "F2C05.txt");
}
