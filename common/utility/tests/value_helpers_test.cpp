// Values shown to or typed by the user: comparison, decimals, scaling and the range check.
#include "StringHelpers.h"
#include "ValueHelpers.h"

#include "platform/resources.h"
#include "platform/ui.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace tessaprim;

// Number helpers run over tables of values, then the range check is tried with its message box.
// The scaling functions change their arguments in place, so the variables are checked after the
// call as well as the return value. A plat::TestAnswerer holds the answers to the boxes and
// records what was shown. The prompt text comes from the string resources, and the last test
// registers one of its own.
TEST(ValueHelpers, IsEqualComparesTruncatedDecimals)
{
    struct Case { double a, b; int n; int expected; };
    // Digits past n are cut, not rounded: 0.19 and 0.11 both give 1 at one decimal, and -0.5 and
    // 0.5 both give 0 at none. 2.5 and 2.5625 agree as 25 but differ as 250 and 256.
    const Case cases[] = {
        {2.5, 2.5625, 1, 1}, {2.5, 2.5625, 2, 0}, {0.19, 0.11, 1, 1}, {2.9, 2.1, 0, 1},
        {2.9, 2.1, 10, 1}, {2.9, 3.1, 0, 0}, {-0.5, 0.5, 0, 1}, {1.0000001, 1.0, 9, 0},
        {1e300, 2e300, 3, 1},  // both beyond the integer range
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsEqual(c.a, c.b, c.n), c.expected) << c.a << " " << c.b << " " << c.n;
}

TEST(ValueHelpers, DecimalsToShow)
{
    struct Case { double v; int decimals; };
    // The place of the first significant digit decides, with 5 as the limit. Zero takes the limit,
    // the sign is ignored, and from 1 upwards no decimals are given even if there is a fraction,
    // as for -7.5.
    const Case cases[] = {
        {0, 5}, {0.00005, 5}, {0.0001, 4}, {0.0005, 4}, {0.005, 3}, {-0.05, 2}, {0.5, 1},
        {1, 0}, {12345, 0}, {-7.5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Getprecision(c.v), c.decimals) << c.v;
}

TEST(ValueHelpers, ScalingByThousands)
{
    double v = 1000;
    // Starts at a value the function does not give, so the 1 below must have been written by the
    // call.
    int scaled = -1;
    CheckVariableOnExcess1000(v, scaled);
    EXPECT_EQ(v, 1.0);
    EXPECT_EQ(scaled, 1);
    v = -5000;
    CheckVariableOnExcess1000(v, scaled);
    // The sign counts: a large negative value is not scaled.
    EXPECT_EQ(v, -5000);
    EXPECT_EQ(scaled, 0);

    struct Case { double v; int exponent, unit; double expected; };
    // The exponent counts steps of a thousand, and unit 3 adds one step: -1 with unit 3 makes 0
    // and leaves 2.5, 1 with unit 3 makes 2 and gives 2.5e6. A sum of 3 leaves the value alone,
    // though the exponent is still reset.
    const Case cases[] = {
        {2.5, -1, 1, 0.0025}, {2.5, -1, 3, 2.5}, {2.5, -2, 1, 2.5e-6}, {2.5, 0, 1, 2.5},
        {2.5, 1, 1, 2500.0}, {2.5, 2, 1, 2.5e6}, {2.5, 1, 3, 2.5e6}, {2.5, 3, 1, 2.5},
        {2.5, -3, 3, 2.5e-6},
    };
    for (const Case& c : cases) {
        double value = c.v;
        int exponent = c.exponent;
        EXPECT_DOUBLE_EQ(NormalizeValue(value, exponent, c.unit), c.expected)
            << c.exponent << " unit " << c.unit;
        EXPECT_DOUBLE_EQ(value, c.expected);
        EXPECT_EQ(exponent, 0);
    }
}

TEST(ValueHelpers, NumbersAsTheRangePromptShowsThem)
{
    struct Case { double value; const char* text; };
    // Whole numbers keep a bare point. The exponent form starts below 0.1 and where 15 digits are
    // not enough: 1e15 has 16. A number that uses all 15 digits has no point.
    const Case cases[] = {
        {0.0, "0."}, {100.0, "100."}, {-314150.0, "-314150."}, {0.5, "0.5"}, {2.25, "2.25"},
        {0.05, "5.e-002"}, {1e20, "1.e+020"}, {-1.5e-7, "-1.5e-007"}, {1e15, "1.e+015"},
        {123456789012345.0, "123456789012345"}, {1.0 / 3, "0.333333333333333"},
        {std::numeric_limits<double>::max(), "1.79769313486232e+308"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gcvt(c.value, 15), c.text) << c.value;
}

TEST(ValueHelpers, RangeCheckPassesTheLimitsSilently)
{
    // No answers are prepared, because no box may appear.
    plat::TestAnswerer answerer;
    EXPECT_EQ(CheckVariableOnEntryInARange(0.0, 0.0, 100.0, "Частота", nullptr), 1);
    EXPECT_EQ(CheckVariableOnEntryInARange(100.0, 0.0, 100.0, "Частота", nullptr), 1);
    EXPECT_EQ(CheckVariableOnEntryInARange(-2.5, -2.5, -2.5, "", nullptr), 1);
    EXPECT_TRUE(answerer.Shown().empty());
}

TEST(ValueHelpers, RangeCheckTellsTheUserAndMovesTheFocus)
{
    QWidget window;
    auto* typed = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    window.show();
    // A widget has the focus only in the active window. Starting from the other field makes the
    // move to the typed one visible.
    QApplication::setActiveWindow(&window);
    other->setFocus();

    plat::TestAnswerer answerer({plat::IDOK, plat::IDOK});
    EXPECT_EQ(CheckVariableOnEntryInARange(100.5, 0.0, 100.0, "Частота. ", typed), 0);
    EXPECT_EQ(CheckVariableOnEntryInARange(-1e-3, 0.25, 1e20, "", nullptr), 0);
    std::vector<plat::ShownBox> shown = answerer.Shown();
    ASSERT_EQ(shown.size(), 2u);
    // The double point is the one that ends the number 100. and the one that ends the sentence.
    EXPECT_EQ(shown[0].text, "Частота. Пожалуйста, введите число между 0. и 100..");
    EXPECT_EQ(shown[0].type, plat::MB_ICONEXCLAMATION | plat::MB_OK);
    EXPECT_EQ(shown[0].helpContext, 61715u) << "F1 in the box asks for the range prompt's help";
    EXPECT_EQ(shown[1].text, "Пожалуйста, введите число между 0.25 и 1.e+020.");
    // Still true after the second call, whose null widget moves no focus.
    EXPECT_TRUE(typed->hasFocus());
}

TEST(ValueHelpers, RangePromptOfTheRunningProgramComesFirst)
{
    // Asked before the registration below, so this is the default prompt; an unknown id gives an
    // empty string.
    EXPECT_EQ(LS(61715), "Пожалуйста, введите число между %1 и %2.");
    EXPECT_EQ(LS(61999), "");
    plat::ResourceRegistration program("range_program", plat::ModuleKind::program,
                                       [](plat::ResourceModule& resources) {
                                           resources.Strings(plat::Language::russian,
                                                             {{61715, "Значение должно быть между %1 и %2."}});
                                       });
    plat::TestAnswerer answerer({plat::IDOK});
    EXPECT_EQ(CheckVariableOnEntryInARange(7.0, 1.0, 5.0, "U: ", nullptr), 0);
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"U: Значение должно быть между 1. и 5.."});
}

}  // namespace
