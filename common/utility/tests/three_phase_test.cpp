// Symmetrical components and loop impedances, with values worked out by hand.
#include "Angles.h"
#include "ThreePhase.h"

#include <gtest/gtest.h>

namespace tessaprim {
namespace {

// Phase values are turned into symmetrical components and back, loop impedances are formed from
// them, and the small conversion helpers follow. Complex results go through ExpectNear, part by
// part. Its tolerance tells what the result may lose: 0 for exact arithmetic, about 1e-15 for
// rounding, and 1e-8 to 1e-6 where the seven-decimal rotation operator leaves a residue. Many of
// the functions work in place, so the order of calls within a test matters.
void ExpectNear(const Complex& actual, const Complex& expected, double tolerance)
{
    EXPECT_NEAR(actual.re, expected.re, tolerance);
    EXPECT_NEAR(actual.im, expected.im, tolerance);
}

TEST(SymmetricalComponents, BalancedSetIsPurePositiveSequence)
{
    Complex set[3];
    FrmI3Ph(Complex(10, 0), set);
    ExpectNear(set[0], {10, 0}, 0);
    ExpectNear(set[1], {-5, -8.660254}, 1e-15);
    ExpectNear(set[2], {-5, 8.660254}, 1e-15);
    // The seven-decimal operator leaves 10 * (1 - 0.8660254^2 / 0.75) / 1.5 = 4.4e-8.
    ExpectNear(GetI1(set), {10, 0}, 1e-7);
    ExpectNear(GetU2(set), {0, 0}, 1e-6);
    // Here 10 - 5 - 5 and the opposite imaginary parts cancel whatever the precision of the
    // operator.
    ExpectNear(GetI0(set), {0, 0}, 1e-15);
}

TEST(SymmetricalComponents, UnbalancedSets)
{
    struct Case {
        Complex ph[3];
        Complex seq[3];  // 1, 2, 0
    } cases[] = {
        // Phase A to earth: the three components are equal.
        {{{3, 0}, {0, 0}, {0, 0}}, {{1, 0}, {1, 0}, {1, 0}}},
        // Phases B and C shorted: I1 = -I2 = j(a - a^2) * (-j) / 3 = sqrt(3) / 3, no zero sequence.
        {{{0, 0}, {0, -1}, {0, 1}}, {{0.57735027, 0}, {-0.57735027, 0}, {0, 0}}},
    };
    for (Case& c : cases) {
        Complex values[3];
        // The conversions overwrite their argument, and c.ph is needed again for the comparison
        // and for GetUI2.
        C3copytoC3(c.ph, values);
        UPhasestoSeq(values);
        for (int i = 0; i < 3; ++i)
            ExpectNear(values[i], c.seq[i], 1e-8);
        // The current version undoes the voltage version, so both use the same arithmetic and the
        // same order 1, 2, 0.
        ISeqtoPhases(values);
        for (int i = 0; i < 3; ++i)
            ExpectNear(values[i], c.ph[i], 1e-7);
        Complex u, cur;
        GetUI2(c.ph, c.ph, u, cur);
        ExpectNear(u, c.seq[1], 1e-8);
        ExpectNear(cur, c.seq[1], 1e-8);
    }
}

TEST(SymmetricalComponents, PhasesBackFromSequences)
{
    Complex seq[3] = {{1, 0}, {0, 0}, {0, 0}};
    ExpectNear(GetUA(seq), {1, 0}, 0);
    ExpectNear(GetIB(seq), {-0.5, -0.8660254}, 0);
    ExpectNear(GetIC(seq), {-0.5, 0.8660254}, 0);
    Complex U[3] = {{1, 0}, {0, 0}, {2, 0}}, I[3] = {{0, 1}, {0, 0}, {0, 0}};
    UI_SeqtoPh(U, I);
    ExpectNear(U[1], {1.5, -0.8660254}, 1e-15);  // a^2 * 1 + 2
    ExpectNear(I[2], {-0.8660254, -0.5}, 1e-15);  // a * j
    UI_PhtoSeq(U, I);
    ExpectNear(U[2], {2, 0}, 1e-7);
    ExpectNear(I[0], {0, 1}, 1e-7);
}

TEST(LoopImpedances, PhaseToEarth)
{
    Complex U[3] = {{8, 0}, {2, 2}, {0, -1}};
    Complex I[3] = {{3, 0}, {0, 0}, {0, 0}};
    Complex Z[3];
    // K = (2 - 1) + j0 against I0 = 1: the loops see 4, 1 and 1.
    GetPhZ(U, I, Complex(2, 0), Z);
    ExpectNear(Z[0], {2, 0}, 1e-15);
    ExpectNear(Z[1], {2, 2}, 1e-15);
    ExpectNear(Z[2], {0, -1}, 1e-15);

    Complex U1[3] = {{10, 0}, {10, 0}, {0, 5}}, I1[3] = {{1, -0.5}, {-1, 1.5}, {0, 0}};
    // The compensating current is passed in instead of being worked out from the phases. A sees 1
    // - j0.5 + 1 + j0.5 = 2, B sees -1 + j1.5 + 1 + j0.5 = j2.
    GetPhasesZ(U1, I1, Complex(1, 0), 2.0f, 0.5f, Z);  // K * C = 1 + j0.5
    ExpectNear(Z[0], {5, 0}, 1e-15);                   // 10 / 2
    ExpectNear(Z[1], {0, -5}, 1e-15);                  // 10 / j2
    // A ratio of 1 + j0 makes the factor zero, so the current 7 + j7 has no effect: 10 / (1 -
    // j0.5) = 8 + j4.
    GetPhasesZ(U1, I1, Complex(7, 7), 1.0f, 0.0f, Z);  // no compensation: U / I
    ExpectNear(Z[0], {8, 4}, 1e-15);
    ExpectNear(Z[2], {1e100, 0}, 1e85);  // j5 over no current saturates
}

TEST(LoopImpedances, PhaseToPhase)
{
    struct Case {
        Complex U[3], I[3], Z[3];
    } cases[] = {
        {{{5, 1}, {5, 1}, {5, 1}}, {{2, 2}, {2, 2}, {2, 2}}, {{0, 0}, {0, 0}, {0, 0}}},
        {{{10, 0}, {0, 0}, {0, 0}}, {{1, 0}, {0, 0}, {0, 0}}, {{10, 0}, {0, 0}, {10, 0}}},
        // Loops below 1e-5 in both voltage and current are scaled down by 1e-6.
        {{{1e-6, 0}, {0, 0}, {0, 0}}, {{2e-6, 0}, {0, 0}, {0, 0}},
         {{5e-7, 0}, {0, 0}, {5e-7, 0}}},
    };
    for (Case& c : cases) {
        Complex Z[3];
        GetPhasePhaseZ(c.U, c.I, Z);
        for (int i = 0; i < 3; ++i)
            ExpectNear(Z[i], c.Z[i], 1e-15);
    }
    Complex U[3] = {{1, 0}, {2, 0}, {4, 1}}, loops[3];
    GetPhPhU(U, loops);
    ExpectNear(loops[0], {-1, 0}, 0);
    ExpectNear(loops[1], {-2, -1}, 0);
    ExpectNear(loops[2], {3, 1}, 0);
    // The last loop needs the original phase A after slot 0 has been overwritten; with the new
    // value it would be 4 + j - (-1) = 5 + j.
    GetPhPhU(U, U);  // in place
    ExpectNear(U[2], {3, 1}, 0);
}

TEST(ThreePhase, ConversionsInversionAndFaultCode)
{
    Complex c[3] = {{0, 2}, {1e-8, 0}, {-3, 0}};
    Polar p[3];
    C3convertP3(c, p);
    EXPECT_DOUBLE_EQ(p[0].ang, PI_2);
    EXPECT_EQ(p[1].ang, 0);
    P3_RtoG(p);
    EXPECT_DOUBLE_EQ(p[0].ang, 90);
    EXPECT_DOUBLE_EQ(p[2].ang, 180);
    P3_GtoR(p);
    Complex back[3];
    P3convertC3(p, back);
    ExpectNear(back[2], {-3, 0}, 1e-15);

    InvertI(c);
    ExpectNear(c[2], {3, 0}, 0);
    Polar one(2, 3.0);
    InvertI(one);
    // Half a turn is added and the sum, about 6.14, is not brought back below PI.
    EXPECT_DOUBLE_EQ(one.ang, 3.0 + PI);
    EXPECT_EQ(one.mod, 2);

    EXPECT_EQ(GetNextIndex(2), 0);
    EXPECT_EQ(GetNextIndex(0), 1);
    // A code with an empty high byte gains one, 7 + 256 = 263 and 2 + 512 = 514; a code that has
    // one comes back as its low byte alone.
    EXPECT_EQ(GetTypeFaultEx(7), 263);
    EXPECT_EQ(GetTypeFaultEx(0x0105), 5);
    EXPECT_EQ(GetTypeFaultEx(2), 514);
    EXPECT_EQ(GetTypeFaultEx(0xFFFF), 255);
}

}  // namespace
}  // namespace tessaprim
