#include "tests/cli/CliFixture.h"

#include <charconv>
#include <cmath>

namespace {

double Read(const std::string& text)
{
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

constexpr double kDegrees = 57.29577951308232;

void ExpectStationCsv(const std::string& csv, const CTavrinDoc& doc)
{
    const std::vector<std::string> lines = SplitLines(csv);
    ASSERT_EQ(lines.size(), 1 + doc.ValidStationCount());
    EXPECT_EQ(lines[0],
              "radius_mm,chord_mm,mach,phi_deg,element_efficiency,pitch_mm,blade_angle_deg");
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        SCOPED_TRACE(lines[i + 1]);
        const CBladeStation& s = doc.m_stations[i];
        const std::vector<std::string> fields = Fields(lines[i + 1]);
        ASSERT_EQ(fields.size(), 7u);
        EXPECT_EQ(Read(fields[0]), s.m_radius * 1000.0);
        EXPECT_EQ(Read(fields[1]), s.m_chord * 1000.0);
        EXPECT_EQ(Read(fields[2]), s.m_mach);
        EXPECT_EQ(Read(fields[3]), s.m_phi * kDegrees);
        EXPECT_EQ(Read(fields[4]), s.m_elementEfficiency);
        EXPECT_EQ(Read(fields[5]), s.m_pitch * 1000.0);
        // The report's blade angle: from the pitch and the radius.
        EXPECT_EQ(Read(fields[6]),
                  std::atan(s.m_pitch / (6.283185307179586 * s.m_radius)) * kDegrees);
    }
}

}  // namespace

TEST_F(CliTest, CsvOfTheDefaultCase)
{
    const CliOutcome outcome = Run({"csv"});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.err, "");
    ExpectStationCsv(outcome.out, CTavrinDoc());
    EXPECT_EQ(SplitLines(outcome.out)[16].substr(0, 3), "85,");  // the tip, 85 mm
}

TEST_F(CliTest, CsvOfACaseFileWithAHundredStations)
{
    const std::string path = WriteCase("hundred.tvr", [](CTavrinDoc& d) {
        d.m_case.m_diameter = 0.21;
        d.m_case.m_stationSpacing = 0.001;
    });
    const CliOutcome outcome = Run({"csv", path});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.err, "");
    ExpectStationCsv(outcome.out, *Opened(path));
    EXPECT_EQ(SplitLines(outcome.out).size(), 101u);
}
