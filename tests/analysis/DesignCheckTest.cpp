#include "analysis/DesignCheck.h"

#include "propeller/PropellerCase.h"

#include <gtest/gtest.h>

// The check sets the analysed thrust at the design point against the drag the
// design was made to overcome.
TEST(CheckDesign, SetsDesignPointThrustAgainstTheAircraftsDrag)
{
    for (double dragAreaM2 : {0.003, 0.0005, 0.02}) {
        SCOPED_TRACE(dragAreaM2);
        CPropellerCase c;
        c.m_dragArea = dragAreaM2;
        c.Compute();
        const AnalysedPropeller p = AnalysedDesign(c);
        const DesignCheck check = CheckDesign(p);
        const PerformancePoint point = Analyze(p, c.m_airspeed, c.m_engineSpeed);
        EXPECT_TRUE(check.designPoint.AllConverged());
        EXPECT_EQ(check.thrust, point.thrust);
        EXPECT_EQ(check.designPoint.airspeed, 50.0);
        EXPECT_EQ(check.designPoint.engineSpeed, 400.0);
        EXPECT_EQ(check.drag, c.m_dynamicPressure * c.m_dragArea);
        EXPECT_DOUBLE_EQ(check.thrustToDrag * check.drag, check.thrust);
        EXPECT_DOUBLE_EQ(check.thrustSurplus + check.drag, check.thrust);
    }
}
