// Complex and polar numbers: the guards at zero, saturating division, angle selection.
#include "Complex.h"
#include "FComplex.h"
#include "Polar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaprim {
namespace {

constexpr double pi = 3.141592653589793;

TEST(Complex, ArgumentIsDefinedAtZero)
{
    // A vanishing number has the argument pi / 2, not the 0 that atan2 gives. 1e-51 - 1e-51i
    // counts as zero, or its argument would be -pi / 4; 1e-49 is already an ordinary positive
    // real, so the limit lies between the two.
    struct Case {
        Complex value;
        double arg;
    } cases[] = {
        {{0, 0}, pi / 2},      {{-1, 0}, pi},         {{0, -1}, -pi / 2},
        {{1e-51, -1e-51}, pi / 2}, {{1e-49, 0}, 0},   {{1, 1}, pi / 4},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(arg(c.value), c.arg) << c.value.re << ", " << c.value.im;
}

TEST(Complex, DivisionSaturatesAtZero)
{
    // The last case multiplies by the conjugate: (1 + 2i)(3 + 4i) = -5 + 10i, divided by 25 gives
    // -0.2 + 0.4i. A zero dividend wins over a zero divisor, so 0 / 0 is 0.
    struct Case {
        Complex a, b, quotient;
    } cases[] = {
        {{1, 0}, {0, 0}, {1e100, 0}},
        {{0, 2}, {0, 0}, {1e100, 0}},  // the saturated quotient is always real
        {{0, 0}, {0, 0}, {0, 0}},
        {{3, 4}, {3, 4}, {1, 0}},      // equal operands give 1, not 0
        {{1, 2}, {3, -4}, {-0.2, 0.4}},
    };
    for (const Case& c : cases) {
        Complex q = c.a / c.b;
        // The tolerance grows with the quotient, because neighbouring doubles near 1e100 lie much
        // further apart than 1e-12.
        EXPECT_NEAR(q.re, c.quotient.re, 1e-12 * std::max(1.0, std::fabs(c.quotient.re)));
        EXPECT_NEAR(q.im, c.quotient.im, 1e-12);
        Complex inPlace = c.a;
        inPlace /= c.b;
        EXPECT_EQ(inPlace, q);
    }
    EXPECT_EQ(2.0 / Complex(0, 0), Complex(1e100, 0));
    Complex r = 10.0 / Complex(3, 4);
    EXPECT_NEAR(r.re, 1.2, 1e-15);
    EXPECT_NEAR(r.im, -1.6, 1e-15);
}

TEST(Complex, ArithmeticAndComparison)
{
    Complex a(1, 2), b(3, -4);
    EXPECT_EQ(a * b, Complex(11, 2));
    EXPECT_EQ(a + b, Complex(4, -2));
    EXPECT_EQ(a - b, Complex(-2, 6));
    EXPECT_EQ(a + 1.0, Complex(2, 2));
    EXPECT_EQ(1.0 - a, Complex(0, -2));
    EXPECT_EQ(a - 1.0, Complex(0, 2));
    EXPECT_EQ(2.0 * a, Complex(2, 4));
    EXPECT_EQ(conj(a), Complex(1, -2));
    // norm is the modulus here, the same as abs; std::norm would give its square, 25.
    EXPECT_EQ(norm(b), 5.0);
    EXPECT_EQ(abs(b), 5.0);
    // Comparison is exact, without a tolerance.
    EXPECT_FALSE(Complex(1, 2) == Complex(1, 2.0000001));
    EXPECT_TRUE(Complex(1, 2) != Complex(1, 2.0000001));

    Complex c(7, 7);
    c = 3.0;
    EXPECT_EQ(c, Complex(3, 0));
    c += 1.0;
    c -= Complex(0, 1);
    c *= Complex(0, 1);
    // Step by step: 3 + 1 = 4, then 4 - i, and (4 - i) * i = 1 + 4i.
    EXPECT_EQ(c, Complex(1, 4));

    Complex ex;
    // SetEx replaces each part smaller in magnitude than the second argument by 0; a part equal to
    // it, like 0.01 below, stays.
    ex.SetEx(Complex(0.004, -3), 0.01);
    EXPECT_EQ(ex, Complex(0, -3));
    ex.SetEx(Complex(0.01, -0.009), 0.01);
    EXPECT_EQ(ex, Complex(0.01, 0));

    // With three arguments the first two are modulus and angle. The real part is only near 0
    // because pi / 2 is rounded.
    Complex p(2, pi / 2, 0);
    EXPECT_NEAR(p.re, 0, 1e-15);
    EXPECT_EQ(p.im, 2);
    EXPECT_EQ(Complex(FComplex(1.5f, -2.5f)), Complex(1.5, -2.5));
}

TEST(Polar, AngleOfVanishingOrHugeModulusIsZero)
{
    // Outside the band the angle becomes 0 while the modulus is kept: 1e-8 lies below it and 2e35
    // above, 1e35 still inside. CtoP must apply the same limits.
    struct Case {
        Complex value;
        double mod, ang;
    } cases[] = {
        {{1e-8, 0}, 1e-8, 0},      {{0, 1e-8}, 1e-8, 0},  {{0, 1}, 1, pi / 2},
        {{0, 0}, 0, 0},            {{-1, 0}, 1, pi},      {{0, -2e35}, 2e35, 0},
        {{0, -1e35}, 1e35, -pi / 2},
    };
    for (const Case& c : cases) {
        Polar p(c.value);
        EXPECT_DOUBLE_EQ(p.Mod(), c.mod);
        EXPECT_DOUBLE_EQ(p.ang, c.ang) << c.value.re << ", " << c.value.im;
        EXPECT_EQ(CtoP(c.value.re, c.value.im).ang, p.ang);
    }
}

TEST(Polar, AngWithDigitsKeepsTheAngleOnlyInsideTheBand)
{
    // Ang(3) keeps the angle for a modulus from 10^-3 to 1e10, both ends included. With 0 or
    // negative digits the guard is off, so even modulus 0 keeps its angle.
    EXPECT_EQ(Polar(0.0005, 1.0).Ang(3), 0.0);
    EXPECT_EQ(Polar(0.001, 1.0).Ang(3), 1.0);
    EXPECT_EQ(Polar(1e10, 1.0).Ang(3), 1.0);
    EXPECT_EQ(Polar(1.1e10, 1.0).Ang(3), 0.0);
    EXPECT_EQ(Polar(0, 1.0).Ang(0), 1.0);
    EXPECT_EQ(Polar(1e20, 1.0).Ang(-2), 1.0);

    Polar p(1, 90);
    p.AngGtoR();
    EXPECT_DOUBLE_EQ(p.ang, pi / 2);
    p.AngRtoG();
    EXPECT_DOUBLE_EQ(p.ang, 90);
}

TEST(Polar, DivisionSaturates)
{
    // Moduli divide and angles subtract. A dividend of 1e-16 counts as zero and loses its angle
    // too. 1e9 is the answer for a zero divisor, but a regular quotient may exceed it: 1 / 2e-10 =
    // 5e9.
    struct Case {
        Polar a, b, quotient;
    } cases[] = {
        {{1, 0}, {0, 0}, {1e9, 0}},
        {{0, 0}, {2, 0}, {0, 0}},
        {{1e-16, 1}, {1, 0}, {0, 0}},
        {{6, pi / 2}, {2, pi / 4}, {3, pi / 4}},
        {{1, 0}, {2e-10, 0}, {5e9, 0}},  // q = 5e9, below the saturation limit
    };
    for (const Case& c : cases) {
        Polar q = c.a / c.b;
        EXPECT_NEAR(q.mod, c.quotient.mod, 1e-12 * std::max(1.0, c.quotient.mod));
        EXPECT_NEAR(q.ang, c.quotient.ang, 1e-12);
    }
}

TEST(Polar, SumAndDifferenceHaveNoAngleGuard)
{
    Polar sum = Polar(1, 0) + Polar(1, pi / 2);
    EXPECT_DOUBLE_EQ(sum.mod, std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(sum.ang, pi / 4);
    // The zero difference has the angle pi / 2, as arg gives for zero, whereas a Polar built from
    // a zero Complex has angle 0.
    Polar zero = Polar(1, 0) - Polar(1, 0);
    EXPECT_EQ(zero.mod, 0);
    EXPECT_DOUBLE_EQ(zero.ang, pi / 2);
}

}  // namespace
}  // namespace tessaprim
