#include "export/NamedSectionsNote.h"

#include "bladefiles/BladeGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// One sentence for any number of named sections; a section named at both
// ends of its span is named once.
TEST(NamedSectionsNote, NamesEachSectionWhereTheFilePutsIt)
{
    struct Case {
        std::vector<NamedSection> sections;
        std::string note;
    };
    const std::string polars = "the analysis takes the polars given for all of the blade.";
    const Case cases[] = {
        {{}, ""},
        {{{"CLARK-Y", 0.0254}, {"CLARK-Y", 0.0508}},
         "The geometry file names the blade's section: CLARK-Y; " + polars},
        {{{"E63", 4.90 * 0.0254}, {"APC12", 5.00 * 0.0254}},
         "The geometry file names the blade's sections: E63 out to 124.5 mm and APC12 from 127.0 mm "
         "outward, blended between them; " +
             polars},
        {{{"A", 0.01}, {"B", 0.02}, {"B", 0.03}, {"C", 0.04}},
         "The geometry file names the blade's sections: A out to 10.0 mm, B at 20.0 mm and C from "
         "40.0 mm outward, blended between them; " +
             polars},
    };
    for (const Case& c : cases) {
        BladeGeometry geometry;
        geometry.namedSections = c.sections;
        EXPECT_EQ(NamedSectionsNote(geometry), c.note);
    }
}
