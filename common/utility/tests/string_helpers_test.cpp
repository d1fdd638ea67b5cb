// Numbers in text, backslashes, fixed-column lines and word search.
#include "StringHelpers.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaprim;

// Fixed inputs go through the string helpers and come out against literal results, mostly from
// tables walked in a loop that prints the failing input. The tests share no state and can run in
// any order. Helpers that edit the string they are given get a fresh copy for each case, so one
// case cannot disturb the next.
TEST(StringHelpers, NumbersReadFromText)
{
    struct LongCase { const char* text; long expected; };
    // The search takes the first digits in the text with a minus directly before them and stops at
    // the decimal point. Values out of range clamp to the 32-bit limits even where long is wider.
    const LongCase longs[] = {
        {"U=-12.5 V", -12}, {"без цифр", 0}, {"N 007", 7}, {"", 0}, {"-", 0},
        {"x99999999999", 2147483647}, {"x-99999999999", -2147483647 - 1},
    };
    for (const LongCase& c : longs)
        EXPECT_EQ(LAtStr(c.text), c.expected) << c.text;
    // Leading blanks and a plus sign are accepted. Text without a number gives 0, so a caller
    // cannot tell it from a real zero.
    EXPECT_EQ(StrL("  +42abc"), 42);
    EXPECT_EQ(StrL("abc"), 0);
    EXPECT_DOUBLE_EQ(StrD("  -1.5e2x"), -150.0);
    EXPECT_DOUBLE_EQ(StrD("abc"), 0.0);

    struct DoubleCase { const char* text; double expected; };
    // An exponent belongs to the number: 1.5e3 is read as 1500, and the unit after it is ignored.
    const DoubleCase doubles[] = {
        {"x0.25", 0.25}, {"0", 0.0}, {"f=1.5e3 Гц", 1500.0}, {"U=-0.75", -0.75},
        {"0050.5", 50.5}, {"нет", 0.0}, {"-", 0.0},
    };
    for (const DoubleCase& c : doubles)
        EXPECT_DOUBLE_EQ(EAtStr(c.text), c.expected) << c.text;
}

TEST(StringHelpers, NumbersWrittenWithTrailingZerosTrimmed)
{
    EXPECT_EQ(EStr(3.14159, 2, 7), "   3.14");
    EXPECT_EQ(EStr(2.0, 3, 0), "2.0");
    EXPECT_EQ(EStr(10.0, 0, 0), "10");
    // Padding comes before trimming: " -0.5000" is 8 wide and loses three zeros, so the result is
    // 5 characters, shorter than the width asked for.
    EXPECT_EQ(EStr(-0.5, 4, 8), " -0.5");
    EXPECT_EQ(LStr(-123), "-123");

    struct Case { const char* text, *expected; };
    // One zero stays after a decimal point, and text without a point keeps its zeros, otherwise
    // 100 would turn into 1.
    const Case cases[] = {
        {"12.500", "12.5"}, {"12.000", "12.0"}, {"100", "100"}, {"0.000", "0.0"},
        {"  1.10", "  1.1"}, {"1.25", "1.25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TruncNullEndStr(c.text), c.expected) << c.text;
}

TEST(StringHelpers, BackslashesDoubledAndUndone)
{
    EXPECT_EQ(DoubleSlash("c:\\auto_cfg\\a.cfg"), "c:\\\\auto_cfg\\\\a.cfg");
    EXPECT_EQ(SingleSlash("c:\\\\auto_cfg\\\\a.cfg"), "c:\\auto_cfg\\a.cfg");
    // Doubled backslashes are undone only up to the first single one.
    EXPECT_EQ(SingleSlash("a\\\\b\\c\\\\d"), "a\\b\\c\\\\d");
    // A last backslash has no partner to merge with and stays.
    EXPECT_EQ(SingleSlash("end\\"), "end\\");
    EXPECT_EQ(SingleSlash(""), "");
}

TEST(StringHelpers, FixedColumnLines)
{
    struct Case { const char* line; const char* text; int column; unsigned mode; const char* expected; };
    // Columns count from 0. A minus moves the start one column left so that the digits line up,
    // but at column 0 there is no room and the text starts there. With mode 2, "12" at column 6
    // fills columns 4 and 5; a start that falls below 0 is moved to 0.
    const Case cases[] = {
        {"", "12", 3, 0, "   12"},
        {"", "-12", 3, 0, "  -12"},        // the minus stands before the column
        {"abcdefgh", "XY", 2, 0, "abXYefgh"},
        {"abcdefgh", "-X", 0, 0, "-Xcdefgh"},
        {"", "12", 6, 2, "    12"},        // right-aligned, ending before the column
        {"abcdefgh", "XY", 5, 2, "abcXYfgh"},
        {"abcdefgh", "XY", 2, 1, "abXYefgh"},
        {"Ток", "Uвых", 4, 0, "Ток Uвых"},  // Russian letters take one column each
        {"Напряжение", "12", 3, 0, "Нап12жение"},
        // Lines and columns the text does not fit are padded, never written past.
        {"ab", "XYZ", 4, 1, "ab  XYZ"},
        {"", "12345", 3, 2, "12345"},
        {"abc", "X", -2, 0, "Xbc"},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        EXPECT_EQ(SetAtSStr(line, c.text, c.column, c.mode), c.expected) << c.line << " " << c.text;
        EXPECT_EQ(line, c.expected);
    }

    struct InsCase { const char* line; const char* text; int column; const char* expected; };
    // The rest of the line moves right instead of being overwritten. The minus rule holds here
    // too: "-1" at column 3 starts at column 2.
    const InsCase inserts[] = {
        {"abcd", "XY", 2, "abXYcd"}, {"abcd", "XY", 0, "XYabcd"}, {"ab", "XY", 4, "ab  XY"},
        {"ab", "-1", 3, "ab-1"}, {"Ёлка", "и", 1, "Ёилка"},
    };
    for (const InsCase& c : inserts) {
        std::string line = c.line;
        EXPECT_EQ(InsAtSStr(line, c.text, c.column), c.expected) << c.line << " " << c.text;
    }
}

TEST(StringHelpers, FindTextWholeWords)
{
    struct Case { const char* text; const char* word; int whole; int expected; };
    const Case cases[] = {
        {"Uвх", "Uвх", 1, 1},
        {"abc def", "xyz", 0, 0},
        {"abcdef", "cd", 0, 1},
        {"abcdef", "cd", 1, 0},
        {"ab cd ef", "cd", 1, 1},
        {"ab/cd/ef", "cd", 1, 1},
        {"ab (cd) ef", "cd", 1, 1},
        {"ab cd", "cd", 1, 1},          // the occurrence reaches the end
        {"ab cdx", "cd", 1, 0},
        {"cd ef", "cd", 1, 1},          // at the start, the first space right after it
        {"cd/ef", "cd", 1, 1},
        {"cdx ef", "cd", 1, 0},
        {"ab xcd cd", "cd", 1, 0},      // only the first occurrence counts
        {"Cd ef", "cd", 1, 0},          // case-sensitive
        {"(cd) ef", "(cd", 1, 1},       // at the start, its own first character counts as before
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindTextA(c.text, c.word, c.whole), c.expected) << c.text << " / " << c.word;
}

TEST(StringHelpers, LPStringCutsAtTheFirstZero)
{
    // The explicit length keeps the characters after the embedded zero, which a plain literal
    // would lose.
    std::string text("abc\0def", 7);
    EXPECT_STREQ(GetLPString(text), "abc");
    EXPECT_EQ(text.size(), 3u);
    // Filled with x so that the terminator after "12" has to come from the call.
    char destination[8] = "xxxxxxx";
    std::string other("12\0", 3);
    EXPECT_EQ(GetLPString(destination, other), destination);
    EXPECT_STREQ(destination, "12");
}

}  // namespace
