#include "tests/cli/CliFixture.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <regex>

namespace {

using Json = nlohmann::ordered_json;

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// A double member: present, a number with the same bits, or null for a
// value that is not finite.
void ExpectDouble(const Json& object, const char* name, double expected)
{
    SCOPED_TRACE(name);
    ASSERT_TRUE(object.contains(name));
    const Json& member = object.at(name);
    if (!std::isfinite(expected)) {
        EXPECT_TRUE(member.is_null());
        return;
    }
    ASSERT_TRUE(member.is_number());
    EXPECT_EQ(Bits(member.get<double>()), Bits(expected));
}

std::vector<std::string> Keys(const Json& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// Checks the whole JSON object against the document it came from.
void ExpectCaseJson(const Json& json, const CTavrinDoc& doc)
{
    const CPropellerCase& c = doc.m_case;
    EXPECT_EQ(Keys(json),
              (std::vector<std::string>{"caseName", "inputs", "case", "atmosphere", "stations"}));

    const Json& inputs = json.at("inputs");
    EXPECT_EQ(Keys(inputs), (std::vector<std::string>{"pressureAltitude", "relativeHumidity",
                                                      "temperature", "dragArea", "engineSpeed",
                                                      "airspeed", "zeroLiftAoa", "stationSpacing",
                                                      "effectiveAoa", "diameter", "numBlades"}));
    ExpectDouble(inputs, "pressureAltitude", c.m_pressureAltitude);
    ExpectDouble(inputs, "relativeHumidity", c.m_relativeHumidity);
    ExpectDouble(inputs, "temperature", c.m_temperature);
    ExpectDouble(inputs, "dragArea", c.m_dragArea);
    ExpectDouble(inputs, "engineSpeed", c.m_engineSpeed);
    ExpectDouble(inputs, "airspeed", c.m_airspeed);
    ExpectDouble(inputs, "zeroLiftAoa", c.m_zeroLiftAoa);
    ExpectDouble(inputs, "stationSpacing", c.m_stationSpacing);
    ExpectDouble(inputs, "effectiveAoa", c.m_effectiveAoa);
    ExpectDouble(inputs, "diameter", c.m_diameter);
    EXPECT_EQ(inputs.at("numBlades").get<std::uint32_t>(), c.m_numBlades);

    const Json& derived = json.at("case");
    EXPECT_EQ(Keys(derived).size(), 18u);
    ExpectDouble(derived, "thrustLoading", c.m_thrustLoading);
    ExpectDouble(derived, "advancePerRev", c.m_advancePerRev);
    ExpectDouble(derived, "speedRatio", c.m_speedRatio);
    ExpectDouble(derived, "tipLossExponent", c.m_tipLossExponent);
    ExpectDouble(derived, "effectiveDiameterRatio", c.m_effectiveDiameterRatio);
    ExpectDouble(derived, "aoaFromRefLine", c.m_aoaFromRefLine);
    ExpectDouble(derived, "idealEfficiency", c.m_idealEfficiency);
    ExpectDouble(derived, "dragAngle", c.m_dragAngle);
    ExpectDouble(derived, "density", c.m_density);
    ExpectDouble(derived, "speedOfSound", c.m_speedOfSound);
    ExpectDouble(derived, "dynamicPressure", c.m_dynamicPressure);
    ExpectDouble(derived, "inverseKinematicViscosity", c.m_inverseKinematicViscosity);
    ExpectDouble(derived, "pressure", c.m_pressure);
    ExpectDouble(derived, "effectiveDiameter", c.m_effectiveDiameter);
    ExpectDouble(derived, "angularSpeed", c.m_angularSpeed);
    EXPECT_EQ(derived.at("numStations").get<std::uint32_t>(), c.m_numStations);
    ExpectDouble(derived, "dragLiftRatio", c.m_dragLiftRatio);
    ExpectDouble(derived, "chordReynolds", c.m_chordReynolds);

    const Json& air = json.at("atmosphere");
    const AtmosphereResults& a = c.m_atmResults;
    EXPECT_EQ(Keys(air).size(), 11u);
    ExpectDouble(air, "temperatureK", a.temperatureK);
    ExpectDouble(air, "temperatureF", a.temperatureF);
    ExpectDouble(air, "pressurePa", a.pressurePa);
    ExpectDouble(air, "pressureAltitudeKm", a.pressureAltitudeKm);
    ExpectDouble(air, "pressureAltitudeFt", a.pressureAltitudeFt);
    ExpectDouble(air, "densityKgM3", a.densityKgM3);
    ExpectDouble(air, "kinematicViscosity", a.kinematicViscosity);
    ExpectDouble(air, "speedOfSound", a.speedOfSound);
    ExpectDouble(air, "relativeHumidity", a.relativeHumidity);
    ExpectDouble(air, "densityAltitudeKm", a.densityAltitudeKm);
    ExpectDouble(air, "densityAltitudeFt", a.densityAltitudeFt);

    const Json& stations = json.at("stations");
    ASSERT_EQ(stations.size(), doc.ValidStationCount());
    for (std::size_t i = 0; i < stations.size(); ++i) {
        SCOPED_TRACE(i);
        const Json& station = stations[i];
        const CBladeStation& s = doc.m_stations[i];
        EXPECT_EQ(Keys(station), (std::vector<std::string>{"compressibility", "phi", "helixAngle",
                                                           "elementEfficiency", "bladeAngle",
                                                           "pitch", "chord", "mach", "radius"}));
        ExpectDouble(station, "compressibility", s.m_compressibility);
        ExpectDouble(station, "phi", s.m_phi);
        ExpectDouble(station, "helixAngle", s.m_helixAngle);
        ExpectDouble(station, "elementEfficiency", s.m_elementEfficiency);
        ExpectDouble(station, "bladeAngle", s.m_bladeAngle);
        ExpectDouble(station, "pitch", s.m_pitch);
        ExpectDouble(station, "chord", s.m_chord);
        ExpectDouble(station, "mach", s.m_mach);
        ExpectDouble(station, "radius", s.m_radius);
    }
}

// Every number in the text is the shortest one that reads back as its double.
void ExpectShortestNumbers(const std::string& text)
{
    const std::regex number(R"((?:: |\[ *)(-?[0-9][0-9.eE+-]*))");
    std::size_t count = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it) {
        const std::string written = (*it)[1];
        double value = 0.0;
        std::from_chars(written.data(), written.data() + written.size(), value);
        char shortest[32];
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
        EXPECT_EQ(written, std::string(shortest, end));
        ++count;
    }
    EXPECT_GT(count, 40u);
}

}  // namespace

TEST_F(CliTest, JsonOfTheDefaultCase)
{
    const CliOutcome outcome = Run({"json"});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.err, "");
    const Json json = Json::parse(outcome.out);
    EXPECT_EQ(json.at("caseName"), "Default Prop Case - An F2C Example");
    ExpectCaseJson(json, CTavrinDoc());
    EXPECT_EQ(json.at("stations").size(), 16u);
    ExpectShortestNumbers(outcome.out);
    EXPECT_NE(outcome.out.find("\"advancePerRev\": 0.125,"), std::string::npos);
}

TEST_F(CliTest, JsonOfACaseFileWithAWindows1252Name)
{
    const std::string path = WriteCase("cafe.tvr", [](CTavrinDoc& d) {
        d.m_caseName = "Caf\xE9 \x80";
        d.m_case.m_effectiveAoa = 0.1;
    });
    const CliOutcome outcome = Run({"json", "cafe.tvr"});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.err, "");
    const Json json = Json::parse(outcome.out);
    EXPECT_EQ(json.at("caseName"), "Caf\u00E9 \u20AC");
    ExpectCaseJson(json, *Opened(path));
    ExpectShortestNumbers(outcome.out);
}

// No airspeed: the tip-loss exponent is infinite. Every command that uses
// the case refuses it, naming the figure and the input behind it.
TEST_F(CliTest, CaseWhoseFiguresAreNotFiniteIsRefusedByEveryCommand)
{
    WriteCase("still.tvr", [](CTavrinDoc& d) { d.m_case.m_airspeed = 0.0; });
    const std::string reason = "cannot use still.tvr: Its figures are not finite numbers: the tip loss "
                               "exponent is inf. The airspeed of 0 m/s is outside the input dialogs' "
                               "range of 2 to 200 m/s.\n";
    const std::vector<std::vector<std::string>> commands = {
        {"report"}, {"json"}, {"csv"}, {"template"}, {"analyze"}, {"optimum"}, {"trim"},
        {"solid", "-o", "still.stl"},
    };
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command.front());
        std::vector<std::string> arguments = command;
        arguments.insert(arguments.begin() + 1, "still.tvr");
        const CliOutcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitStatus, 1);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "tavra-cli " + command.front() + ": " + reason);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("still.stl")));

    // Finite but absurd inputs, each named by the figure it spoils.
    const std::vector<std::pair<std::function<void(CTavrinDoc&)>, std::string>> absurd = {
        {[](CTavrinDoc& d) { d.m_case.m_engineSpeed = 0.0; },
         "the thrust loading is nan. The engine speed of 0 Hz is outside the input dialogs' range of "
         "50 to 500 Hz."},
        {[](CTavrinDoc& d) { d.m_case.m_dragArea = 1e308; },
         "the thrust loading is inf. The drag area of inf cm^2 is outside the input dialogs' range of "
         "0.1 to 2000 cm^2."},
        {[](CTavrinDoc& d) { d.m_case.m_pressureAltitude = 1e308; },
         "the pressure altitude in km is nan. The pressure altitude of 1e+308 km is outside the input "
         "dialogs' range of -2 to 5 km."},
    };
    for (const auto& [edit, figure] : absurd) {
        SCOPED_TRACE(figure);
        WriteCase("absurd.tvr", edit);
        const CliOutcome outcome = Run({"report", "absurd.tvr"});
        EXPECT_EQ(outcome.exitStatus, 1);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err,
                  "tavra-cli report: cannot use absurd.tvr: Its figures are not finite numbers: " + figure + "\n");
    }

    // The case can still be mended.
    ASSERT_EQ(Run({"new", "mended.tvr", "--from", "still.tvr", "--airspeed", "50"}).exitStatus, 0);
    EXPECT_EQ(Run({"json", "mended.tvr"}).exitStatus, 0);
}
