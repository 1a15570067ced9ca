// Sizes that cannot make a propeller are refused with a message naming the
// size, before the kernel is asked; a file that cannot be written leaves
// nothing behind.
#include "io/FileException.h"
#include "sections/CoordinatesFile.h"
#include "sections/NacaSection.h"
#include "solid/PropellerSolid.h"
#include "solidplan/SolidError.h"
#include "solid/SolidFiles.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

namespace {

using ::testing::HasSubstr;

BladeDescription SmallBlade()
{
    return {{{20.0, 30.0, 40.0}, {50.0, 20.0, 20.0}, {85.0, 12.0, 12.0}}, 85.0};
}

struct Refusal {
    const char* name;
    std::function<void(BladeDescription&, unsigned&, SolidOptions&)> change;
    const char* message;
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.name; }

class SolidRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(SolidRefuses, WithAMessageNamingTheSize)
{
    BladeDescription blade = SmallBlade();
    unsigned blades = 2;
    SolidOptions options;
    GetParam().change(blade, blades, options);
    try {
        BuildPropellerSolid(blade, blades, options);
        FAIL() << "made";
    } catch (const CSolidModelError& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SolidRefuses,
    ::testing::Values(
        Refusal{"NoBlades", [](auto&, unsigned& n, auto&) { n = 0; }, "at least one blade"},
        Refusal{"NoStations", [](BladeDescription& b, auto&, auto&) { b.stations.clear(); },
                "no stations"},
        Refusal{"StationsInward",
                [](BladeDescription& b, auto&, auto&) { b.stations[1].radius = 10.0; },
                "Station 2 lies at 10 mm: the stations must lie outwards"},
        Refusal{"StationBeyondTip",
                [](BladeDescription& b, auto&, auto&) { b.stations[2].radius = 90.0; },
                "Station 3 lies at 90 mm"},
        Refusal{"NegativeChord",
                [](BladeDescription& b, auto&, auto&) { b.stations[0].chord = -1.0; },
                "Station 1 has a chord of -1 mm; a chord cannot be negative."},
        Refusal{"NoChordAnywhere",
                [](BladeDescription& b, auto&, auto&) {
                    for (auto& s : b.stations)
                        s.chord = 0.0;
                },
                "The blade has no chord at any station."},
        Refusal{"NotANumber",
                [](BladeDescription& b, auto&, auto&) { b.stations[1].bladeAngle = NAN; },
                "Station 2 holds a value that is not a number"},
        Refusal{"ShaftAsWideAsHub",
                [](auto&, auto&, SolidOptions& o) {
                    o.hubDiameter = 20.0;
                    o.shaftDiameter = 20.0;
                },
                "The shaft hole (20 mm) must be smaller than the hub (20 mm)"},
        Refusal{"HubAsWideAsPropeller", [](auto&, auto&, SolidOptions& o) { o.hubDiameter = 170.0; },
                "The hub (170 mm) must be smaller than the propeller's diameter (170 mm)"},
        Refusal{"FlatHub", [](auto&, auto&, SolidOptions& o) { o.hubThickness = 0.0; },
                "The hub thickness must be above 0 mm"},
        Refusal{"TooThick",
                [](auto&, auto&, SolidOptions& o) { o.thickness = ThicknessTaper{0.6, 0.1}; },
                "A thickness ratio must be above 0 and at most 0.5"},
        Refusal{"TooNarrowForTheLeastThickness",
                [](auto&, auto&, SolidOptions& o) { o.minThickness = 7.0; },
                "At 85 mm from the axis the chord of 12 mm cannot be 7 mm thick: a section is at "
                "most half its chord thick."},
        Refusal{"CoordinatesThinnerThanTheLeastThickness",
                [](auto&, auto&, SolidOptions& o) {
                    // A 9 % section from a file keeps its own thickness: 2.7 mm at the
                    // blade's 30 mm chord where it starts inside the hub (its 40
                    // points a little short of the formula's greatest thickness).
                    std::string text = "THIN 0009\n";
                    for (const SectionPoint& p : NacaOutline({0, 0, 9}, 0.09, 40))
                        text += std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
                    o.section = ParseCoordinatesText(text, "thin.dat");
                    o.minThickness = 3.0;
                },
                "At 9.69 mm from the axis the section of the file is 2.69868 mm thick, less than "
                "the least thickness of 3 mm: a thicker section or a wider blade can be made."},
        Refusal{"NegativeLeastThickness",
                [](auto&, auto&, SolidOptions& o) { o.minThickness = -0.5; },
                "The least thickness must be 0 mm or more, not -0.5 mm."}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SolidFile, ThatCannotBeWrittenLeavesNothingBehind)
{
    const CPropellerSolid solid = BuildPropellerSolid(SmallBlade(), 2, SolidOptions{});
    TempDir folder;
    for (const char* name : {"missing/prop.stl", "missing/prop.step"}) {
        EXPECT_THROW(WriteSolidFile(solid, folder.File(name), *SolidFileFormatFor(name), 0.2),
                     CFileException)
            << name;
    }
    // And one that can: replaced whole, no helper file left.
    const std::string path = folder.File("prop.step");
    WriteBytes(path, "old");
    WriteSolidFile(solid, path, SolidFileFormat::step, 0.2);
    EXPECT_EQ(ReadBytes(path).rfind("ISO-10303-21;", 0), 0u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(SolidFileFormat, FollowsTheExtension)
{
    EXPECT_EQ(SolidFileFormatFor("a/prop.STL"), SolidFileFormat::stl);
    EXPECT_EQ(SolidFileFormatFor("prop.step"), SolidFileFormat::step);
    EXPECT_EQ(SolidFileFormatFor("prop.Stp"), SolidFileFormat::step);
    EXPECT_FALSE(SolidFileFormatFor("prop.obj"));
    EXPECT_FALSE(SolidFileFormatFor("stl"));
    EXPECT_FALSE(SolidFileFormatFor("dir.stl/prop"));
}

}  // namespace
