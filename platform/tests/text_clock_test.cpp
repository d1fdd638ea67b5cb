// Code page 1251 round trips, formatting, the HTML escape, and the clocks.
#include "platform/clock.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1251, EveryDefinedByteRoundTrips)
{
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98)
            continue;  // the one byte code page 1251 leaves undefined
        std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(plat::ToCp1251(plat::FromCp1251(byte)), byte) << "byte " << b;
    }
}

TEST(Cp1251, RussianTextAndUnmappableCharacters)
{
    EXPECT_EQ(plat::ToCp1251("отсутствует"),
              "\xEE\xF2\xF1\xF3\xF2\xF1\xF2\xE2\xF3\xE5\xF2");
    EXPECT_EQ(plat::FromCp1251("\xC2\xFB\xEA\xEB"), "Выкл");
    EXPECT_EQ(plat::ToCp1251("a\xE2\x82\xACz"), "a\x88z");  // the euro sign has a 1251 form
    EXPECT_EQ(plat::ToCp1251("a\xE4\xB8\xADz"), "a?z");      // a CJK character has none
    EXPECT_EQ(plat::FromCp1251("\x98"), "\xEF\xBF\xBD");
}

TEST(Format, PrintfStyle)
{
    EXPECT_EQ(plat::Format("%s%d_%s_BAK.cfg", "ZHF", 12, "a"), "ZHF12_a_BAK.cfg");
    EXPECT_EQ(plat::Format("%10.8f", 0.5), "0.50000000");
    EXPECT_EQ(plat::Format("%s", ""), "");
    EXPECT_EQ(plat::Format("%s", std::string(1000, 'x').c_str()).size(), 1000u);
}

// The four characters that HTML gives a meaning become entities; Cyrillic, apostrophes and
// spaces pass as they are; the escape is no round trip of an already escaped text.
TEST(HtmlEscape, MarkupCharactersBecomeEntitiesAndTheRestStays)
{
    const struct {
        std::string text, escaped;
    } cases[] = {
        {"", ""},
        {"Лист 1: 0,5 В", "Лист 1: 0,5 В"},
        {"<b>\"R&D\"</b>", "&lt;b&gt;&quot;R&amp;D&quot;&lt;/b&gt;"},
        {"it's > 3", "it's &gt; 3"},
        {"&amp;", "&amp;amp;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::HtmlEscape(c.text), c.escaped) << c.text;
}

TEST(Clock, ManualClockMovesOnlyByHand)
{
    plat::ManualClock manual;
    plat::InstallClock(&manual);
    EXPECT_EQ(plat::SystemClock().Now(), 0);
    plat::SystemClock().Sleep(5000);
    manual.Advance(250);
    EXPECT_EQ(plat::GetTickCount(), 5250u);
    plat::InstallClock(nullptr);
    EXPECT_NE(&plat::SystemClock(), &manual);
}

TEST(Clock, PeriodsNeverBelowOneMillisecond)
{
    EXPECT_GE(plat::ScaledPeriod(0), 1);
    EXPECT_GE(plat::ScaledPeriod(1), 1);
}

}  // namespace
