#include "strength/SectionProperties.h"

#include "tests/support/ExpectThrowMessage.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A flat plate of the given thickness (chords), in the order of a
// coordinates file: trailing edge, upper side, leading edge, lower side.
std::vector<SectionPoint> Plate(double thickness)
{
    const double h = 0.5 * thickness;
    return {{1.0, h}, {0.0, h}, {0.0, -h}, {1.0, -h}};
}

// An ellipse of the given thickness (chords) spanning the chord, n points.
std::vector<SectionPoint> Ellipse(double thickness, int n)
{
    std::vector<SectionPoint> points;
    for (int i = 0; i < n; ++i) {
        const double t = 2.0 * std::numbers::pi * i / n;
        points.push_back({0.5 + 0.5 * std::cos(t), 0.5 * thickness * std::sin(t)});
    }
    return points;
}

TEST(SectionProperties, PlateHasTheRectanglesClosedForms)
{
    const double t = 0.1;
    const SectionProperties s = PropertiesOfOutline(Plate(t));
    EXPECT_DOUBLE_EQ(s.area, t);
    EXPECT_DOUBLE_EQ(s.centroidX, 0.5);
    EXPECT_NEAR(s.centroidY, 0.0, 1e-16);
    EXPECT_DOUBLE_EQ(s.secondMomentU, t / 12.0);
    EXPECT_NEAR(s.secondMomentV, t * t * t / 12.0, 1e-12 * s.secondMomentV);
    EXPECT_NEAR(s.productMoment, 0.0, 1e-16);
    EXPECT_NEAR(s.principalAngle, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(s.secondMomentA, t / 12.0);
    EXPECT_NEAR(s.secondMomentB, t * t * t / 12.0, 1e-12 * s.secondMomentB);
    EXPECT_DOUBLE_EQ(s.extremeA, 0.5);
    EXPECT_DOUBLE_EQ(s.extremeB, 0.5 * t);
    EXPECT_DOUBLE_EQ(s.thickness, t);
}

TEST(SectionProperties, ClockwiseOutlineGivesTheSameProperties)
{
    std::vector<SectionPoint> outline = Plate(0.08);
    const SectionProperties forward = PropertiesOfOutline(outline);
    std::reverse(outline.begin(), outline.end());
    const SectionProperties backward = PropertiesOfOutline(outline);
    EXPECT_DOUBLE_EQ(backward.area, forward.area);
    EXPECT_DOUBLE_EQ(backward.secondMomentB, forward.secondMomentB);
    EXPECT_DOUBLE_EQ(backward.centroidX, forward.centroidX);
}

TEST(SectionProperties, FineEllipseApproachesItsClosedForms)
{
    const double t = 0.12;
    const SectionProperties s = PropertiesOfOutline(Ellipse(t, 2000));
    const double a = 0.5, b = 0.5 * t;
    EXPECT_NEAR(s.area, std::numbers::pi * a * b, 1e-5 * s.area);
    EXPECT_NEAR(s.secondMomentV, std::numbers::pi * a * b * b * b / 4.0, 1e-5 * s.secondMomentV);
    EXPECT_NEAR(s.secondMomentU, std::numbers::pi * a * a * a * b / 4.0, 1e-5 * s.secondMomentU);
    EXPECT_NEAR(s.thickness, t, 1e-6);
}

// A section turned by an angle: the principal axes and moments come back as
// the unturned section's, turned.
TEST(SectionProperties, TurnedPlateFindsItsPrincipalAxes)
{
    const double angle = 0.3;
    std::vector<SectionPoint> outline = Plate(0.1);
    for (SectionPoint& p : outline) {
        const double u = p.x - 0.5, v = p.y;
        p = {0.5 + u * std::cos(angle) - v * std::sin(angle), u * std::sin(angle) + v * std::cos(angle)};
    }
    const SectionProperties s = PropertiesOfOutline(outline);
    EXPECT_NEAR(s.principalAngle, angle, 1e-12);
    EXPECT_NEAR(s.secondMomentA, 0.1 / 12.0, 1e-15);
    EXPECT_NEAR(s.secondMomentB, 0.001 / 12.0, 1e-15);
    EXPECT_NEAR(s.extremeB, 0.05, 1e-12);
    EXPECT_NEAR(s.extremeA, 0.5, 1e-12);
}

TEST(SectionProperties, OutlinesThatEncloseNothingAreRefused)
{
    EXPECT_THROW_MSG(PropertiesOfOutline(std::vector<SectionPoint>{{1.0, 0.0}, {0.0, 0.0}}), Refusal,
                     "A section's outline needs at least three points.");
    EXPECT_THROW_MSG(
        PropertiesOfOutline(std::vector<SectionPoint>{{1.0, 0.0}, {0.5, 0.0}, {0.0, 0.0}}), Refusal,
        "The section's outline encloses no area.");
    EXPECT_THROW_MSG(
        PropertiesOfOutline(std::vector<SectionPoint>{{1.0, 0.0}, {0.5, NAN}, {0.0, 0.0}}), Refusal,
        "A point of the section's outline is not a number.");
}

}  // namespace
