// A document holds one part of each kind its windows ask for, made
// on first use, and lets them go with the document.
#include "document/TavrinDoc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct ModelOptions {
    int tolerance = 5;
};
struct DriveChoice {
    std::string motor = "none";
};

// Counts its own destructions, to see when the document lets it go.
struct Counted {
    static inline int destroyed = 0;
    ~Counted() { ++destroyed; }
};

TEST(DocumentParts, MakesEachKindOfPartOnceAndKeepsKindsApart)
{
    CTavrinDoc document;
    const DocumentParts& parts = document.Parts();
    EXPECT_EQ(parts.Find<ModelOptions>(), nullptr);

    document.Parts().Get<ModelOptions>().tolerance = 2;
    ASSERT_NE(parts.Find<ModelOptions>(), nullptr);
    EXPECT_EQ(parts.Find<ModelOptions>()->tolerance, 2);
    EXPECT_EQ(&document.Parts().Get<ModelOptions>(), parts.Find<ModelOptions>());  // the same part again

    EXPECT_EQ(parts.Find<DriveChoice>(), nullptr);  // another kind is not made by the first
    EXPECT_EQ(document.Parts().Get<DriveChoice>().motor, "none");
    EXPECT_EQ(parts.Find<ModelOptions>()->tolerance, 2);

    CTavrinDoc other;  // each document has its own
    EXPECT_EQ(other.Parts().Find<ModelOptions>(), nullptr);
}

TEST(DocumentParts, GoesWithItsDocument)
{
    Counted::destroyed = 0;
    auto document = std::make_unique<CTavrinDoc>();
    document->Parts().Get<Counted>();
    EXPECT_EQ(Counted::destroyed, 0);
    document.reset();
    EXPECT_EQ(Counted::destroyed, 1);
}

}  // namespace
