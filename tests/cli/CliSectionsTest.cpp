// tavra-cli polar, and the named sections of analyze: what they refuse, and
// a library section analysed from its shipped polars without computing.
#include "tests/cli/CliFixture.h"

#include <cstdlib>
#include <fstream>

namespace {

using ::testing::HasSubstr;

TEST_F(CliTest, PolarAndNamedSectionsRefuseWhatTheyCannotDo)
{
    const std::string entries =
        "naca and four or five digits (naca4412, naca23012), a section of the library (clarky, "
        "e63, e193, mh32, s1223, sd7037, naca4412, apc12) or a coordinates file (.dat, Selig or "
        "Lednicer format)";
    std::ofstream(dir.File("bad.csv")) << "radius_mm,section\n20,e64\n";
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    } cases[] = {
        {{"polar", "--section", "naca44", "--reynolds", "1:2:1"}, 2,
         "tavra-cli polar: --section naca44: expected " + entries + ", not \"naca44\".\n"},
        {{"polar", "--section", "e63", "--reynolds", "5"}, 2,
         "tavra-cli polar: --reynolds 5: expected FROM:TO:STEP, such as 30000:100000:10000.\n"},
        {{"polar", "--section", "e63", "--reynolds", "5e4:6e4:1e4", "--thickness", "0.9"}, 2,
         "tavra-cli polar: --thickness 0.9: must be a ratio from 0.01 to 0.5 of the chord.\n"},
        {{"polar", "--section", "e63", "--reynolds", "5e4:6e4:1e4", "-o", "polars/"}, 1,
         "tavra-cli polar: -o polars/: no such folder; make it first.\n"},
        {{"analyze", "--section", "e63", "--polar", "bad.csv"}, 2,
         "tavra-cli analyze: --polar, --section, --sections and --sections-from-geometry each "
         "give the blade's sections; give one of them.\n"},
        {{"analyze", "--sections-from-geometry"}, 2,
         "tavra-cli analyze: --sections-from-geometry takes the sections a --geometry file "
         "names; give the file.\n"},
        {{"analyze", "--sections", "bad.csv"}, 1,
         "tavra-cli analyze: --sections bad.csv: bad.csv line 2: expected " + entries +
             ", not \"e64\".\n"},
    };
    for (const auto& c : cases) {
        std::string command;
        for (const std::string& argument : c.arguments)
            command.append(command.empty() ? "" : " ").append(argument);
        SCOPED_TRACE(command);
        const CliOutcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.exitStatus, c.status);
        EXPECT_EQ(outcome.err, c.message);
        EXPECT_EQ(outcome.out, "");
    }
}

// Clark Y's polars are shipped: the designed blade analysed with them, and
// the optimum blade designed with them, need no XFOIL and leave the cache
// empty.
TEST_F(CliTest, AnalyzesAndDesignsWithALibrarySectionFromItsShippedPolars)
{
    const std::string cache = dir.File("cache");
    setenv("TAVRA_POLAR_CACHE", cache.c_str(), 1);
    setenv("TAVRA_XFOIL", "/nonexistent/xfoil", 1);
    const CliOutcome analyzed = Run({"analyze", "--section", "Clark Y", "--rpm", "20000"});
    const CliOutcome designed = Run({"optimum", "--section", "clarky"});
    unsetenv("TAVRA_XFOIL");
    unsetenv("TAVRA_POLAR_CACHE");
    EXPECT_EQ(analyzed.exitStatus, 0) << analyzed.err;
    EXPECT_THAT(analyzed.err, HasSubstr("tavra-cli analyze: note: sections Clark Y; polars at "
                                        "Ncrit 9: 11 shipped, 0 from the cache, 0 computed with "
                                        "XFOIL\n"));
    EXPECT_THAT(analyzed.out, HasSubstr("airspeed_m_s,engine_speed_hz"));
    EXPECT_EQ(designed.exitStatus, 0) << designed.err;
    EXPECT_THAT(designed.err, HasSubstr("tavra-cli optimum: note: section Clark Y; polars at Ncrit "
                                        "9: 11 shipped, 0 from the cache, 0 computed with XFOIL\n"));
    EXPECT_THAT(designed.out, HasSubstr("radius_mm,chord_mm,blade_angle_deg"));
    EXPECT_FALSE(std::filesystem::exists(cache));
}

}  // namespace
