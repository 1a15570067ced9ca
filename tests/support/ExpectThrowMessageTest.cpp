// The helper behind every "throws this exact message" check: it passes only
// on the type and the whole message, so a check made with it cannot pass on
// a near miss.
#include "tests/support/ExpectThrowMessage.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

void ThrowsRange(const std::string& message) { throw std::range_error(message); }
void ThrowsNothing() {}
void ThrowsAnInt() { throw 7; }

TEST(ExpectThrowMessage, PassesOnTheTypeOrABaseOfItAndTheWholeMessage)
{
    EXPECT_THROW_MSG(ThrowsRange("Step 2 is out of range."), std::range_error, "Step 2 is out of range.");
    EXPECT_THROW_MSG(ThrowsRange("Step 2 is out of range."), std::runtime_error,
                     std::string("Step 2 is out of range."));
}

TEST(ExpectThrowMessage, FailsOnAnyOtherOutcomeAndSaysWhich)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MSG(ThrowsRange("Step 2 is out of range"), std::range_error,
                                             "Step 2 is out of range."),
                            "with another message");
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MSG(ThrowsRange("Step 2 is out of range. "), std::range_error,
                                             "Step 2 is out of range."),
                            "with another message");
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MSG(ThrowsNothing(), std::range_error, "Step 2 is out of range."),
                            "throws nothing");
    EXPECT_NONFATAL_FAILURE(
        EXPECT_THROW_MSG(ThrowsRange("Step 2 is out of range."), std::invalid_argument, "Step 2 is out of range."),
        "another exception: Step 2 is out of range.");
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MSG(ThrowsAnInt(), std::range_error, "Step 2 is out of range."),
                            "not a std::exception");
}

}  // namespace
