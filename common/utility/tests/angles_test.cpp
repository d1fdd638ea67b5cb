// Angle conversions and reduction to one turn.
#include "Angles.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaprim;

TEST(Angles, DegreesAndRadians)
{
    EXPECT_DOUBLE_EQ(GtoR(180.0), PI);
    EXPECT_DOUBLE_EQ(RtoG(PI2_3), 120.0);
    EXPECT_DOUBLE_EQ(RtoG(GtoR(-37.5)), -37.5);
}

TEST(Angles, IntegerDegreesReduced)
{
    struct Case { int degrees, norm, abs; };
    // 725 is two turns and 5 degrees. NormIAngle keeps the sign, so -725 gives -5, while AbsIAngle
    // adds a turn to a negative rest: -5 + 360 = 355. Whole turns give 0, not 360.
    const Case cases[] = {{725, 5, 5}, {-725, -5, 355}, {360, 0, 0}, {-360, 0, 0}, {-1, -1, 359}};
    for (const Case& c : cases) {
        EXPECT_EQ(NormIAngle(c.degrees), c.norm) << c.degrees;
        EXPECT_EQ(AbsIAngle(c.degrees), c.abs) << c.degrees;
    }
}

TEST(Angles, RadiansReduced)
{
    struct Case { double radians, norm; };
    // Beyond one turn the nearest whole turn is taken off: 10.0 - 6.283 leaves 3.717, more than
    // PI, so a second turn goes and -2.566 remains. Within one turn nothing changes, even for 5.0.
    const Case cases[] = {
        {7.0, 7.0 - PI2}, {10.0, 10.0 - 2 * PI2}, {-10.0, -10.0 + 2 * PI2}, {PI2, 0.0},
        {-PI2, 0.0}, {5.0, 5.0}, {-5.0, -5.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(NormAngle(c.radians), c.norm, 1e-3) << c.radians;
    EXPECT_NEAR(NormAngle(7.0), 0.7168, 1e-4);
    EXPECT_NEAR(NormAngle(10.0), -2.566, 1e-3);
    EXPECT_NEAR(AbsAngle(-1.0), 5.2832, 1e-4);
    EXPECT_NEAR(AbsAngle(-10.0), -10.0 + 2 * PI2, 1e-12);
    EXPECT_LT(std::abs(NormAngle(1e12)), PI);  // far beyond 2^31 turns, still reduced
}

}  // namespace
