// A refusal reaches the user as its own sentence; anything else is a fault
// of Tavra's and says so.
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

TEST(ShownMessage, ARefusalIsShownAsItsSentenceAndAFaultAsTavrasFailure)
{
    class NamedFileRefusal : public Refusal {
    public:
        NamedFileRefusal() : Refusal("f.txt, line 3: a blade angle of 95 degrees.") {}
    };
    EXPECT_EQ(ShownMessage(Refusal("The case cannot be designed.")), "The case cannot be designed.");
    EXPECT_EQ(ShownMessage(NamedFileRefusal()), "f.txt, line 3: a blade angle of 95 degrees.");
    // A standard-library exception from a bug must never read as a verdict on the case.
    EXPECT_EQ(ShownMessage(std::invalid_argument("stod")), "Tavra failed: stod");
    EXPECT_EQ(ShownMessage(std::out_of_range("vector::_M_range_check")),
              "Tavra failed: vector::_M_range_check");
    EXPECT_EQ(ShownMessage(std::bad_alloc()), "Tavra failed: std::bad_alloc");
}

}  // namespace
