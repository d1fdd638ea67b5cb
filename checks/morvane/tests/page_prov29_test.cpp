// The HF channel attenuation pages, with the own transmitter and with the far-end one: the
// prompt, the typed far-end values, the results, Zк by default, "Дальше" pressed twice, the
// selective voltmeter's request and a zero reading, and pictures of both pages during and
// after a run.
#include "PageProv292.h"
#include "PageProv293.h"

#include "ChannelPageTestKit.h"

namespace {

using pagetest::Sent;

using PageProv292Test = ChannelPageTest<morvane::CPageProv292>;
using PageProv293Test = ChannelPageTest<morvane::CPageProv293>;

// Control id is 998 plus the cell index, so the typed 1003 is cell 5 and 1005 is cell 7. The "T8"
// in cell 7 marks a value never recorded, and opening the page replaces it with 75.
TEST_F(PageProv292Test, TheTypedFarEndValuesGiveTheAttenuationAndThePageStopsAfterIt)
{
    m_current = 0.5;
    Page().m_strCell[7] = "T8";
    Open("CSheetProv29");
    EXPECT_EQ(Page().GetDlgItemText(1005), "75");
    Page().SendCommand(1059);
    EXPECT_TRUE(Shows({"не изм.", "не изм.", "не изм.", "не изм.", "не изм.", "не изм."}));
    EXPECT_EQ(Cell(7), "75");
    // The answer is arranged before the tick, because it is that tick, not the press of 1059, that
    // brings the prompt up and then unlocks the edits.
    m_answerer.Answer(plat::IDOK, "Измерьте и занесите в соответствующее поля Uпрм и Zк на другом конце линии");
    Tick();
    EXPECT_TRUE(Enabled(1003) && Enabled(1005) && Enabled(1056));
    Type(1003, "1");
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page292_running.png"));
    Page().SendCommand(1056);
    Tick(2);
    // 0.5 A is shown as 500.00 mA, and with 10 V it gives 5.00 W. The far end has 1 V² / 75 Ω =
    // 0.0133 W, shown as 0.01. The attenuation is 10·lg(5 / 0.0133) = 25.74, so it comes from the
    // unrounded power; the shown 0.01 would give 26.99. Cell 5 keeps the "1" as typed.
    EXPECT_TRUE(Shows({"500.00", "10.00", "5.00", "0.01", "25.74", "1"}));
    EXPECT_FALSE(Enabled(1003) || Enabled(1005));
    EXPECT_TRUE(Page().IsRunning());
    Tick();
    EXPECT_FALSE(Page().IsRunning());
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_HFMULT, CMD_OFF, CMD_OFF}));
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page292_done.png"));
}

TEST_F(PageProv292Test, NextPressedTwiceStopsWithoutComputingAndAZeroZkIsNoPower)
{
    Page().m_strCell[7] = "50";
    Open("CSheetProv29");
    EXPECT_EQ(Page().GetDlgItemText(1005), "50");
    Page().SendCommand(1059);
    m_answerer.Answer(plat::IDOK);
    Tick();
    Type(1003, "1");
    Page().SendCommand(1056);
    // The second press comes before any tick, so the next tick stops the run and cell 3 is still
    // unmeasured.
    Page().SendCommand(1056);
    Tick();
    EXPECT_FALSE(Page().IsRunning());
    EXPECT_EQ(Cell(3), "не изм.");

    Page().SendCommand(1059);
    m_answerer.Answer(plat::IDOK);
    Tick();
    Type(1003, "1");
    // U² / Zк has no value at zero, so the received power and the attenuation that depends on it
    // both read "не опр.", while the transmitter's own 20.00 W is still worked out.
    Type(1005, "0");
    Page().SendCommand(1056);
    Tick(2);
    EXPECT_TRUE(Shows({"2000.00", "10.00", "20.00", "не опр.", "не опр."}));
}

TEST_F(PageProv293Test, TheSelectiveVoltmetersReadingAndTheTypedTransmitterGiveTheAttenuation)
{
    Page().m_strCell[7] = "Т8";  // the Cyrillic letter
    Open("CSheetProv29");
    EXPECT_EQ(Cell(7), "75");
    Page().SendCommand(1059);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_SELV, CMD_ON, 0}}));
    // The start message carries 0; the range and the frequency travel in the frame's m_selv, so
    // they are checked there.
    EXPECT_EQ(m_frame.m_selv.m_nRange.Get(), 4);
    EXPECT_EQ(m_frame.m_selv.m_nAux1.Get(), 0);
    EXPECT_DOUBLE_EQ(m_frame.m_selv.m_dFreq.Get(), 455000.0);
    EXPECT_EQ(m_frame.m_selv.m_nAux4.Get(), 11719);
    m_answerer.Answer(plat::IDOK, "Измерьте и занесите в соответствующие поля Uпрд, Iпрд и Zк на другом конце линии");
    Tick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_SELV, CMD_READ_U, 0}}));
    EXPECT_TRUE(Enabled(998) && Enabled(999) && Enabled(1005) && Enabled(1056));
    Type(998, "500");
    Type(999, "10");
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page293_running.png"));
    Page().SendCommand(1056);
    Tick(2);
    // The same numbers as on the other page with the roles swapped: 500 mA and 10 V are kept as
    // typed, and the measured 1 V is written with two decimals.
    EXPECT_TRUE(Shows({"500", "10", "5.00", "0.01", "25.74", "1.00"}));
    EXPECT_FALSE(Enabled(998) || Enabled(999) || Enabled(1005));
    EXPECT_TRUE(Page().IsRunning());
    Tick();
    EXPECT_FALSE(Page().IsRunning());
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_SELV, CMD_OFF, CMD_OFF}));
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page293_done.png"));
}

TEST_F(PageProv293Test, AZeroReadingOnTheComputeTickLeavesTheResults)
{
    Open("CSheetProv29");
    Page().SendCommand(1059);
    m_answerer.Answer(plat::IDOK);
    Tick();
    Type(998, "500");
    Type(999, "10");
    Page().SendCommand(1056);
    // The level drops only after the prompt's tick has read the voltmeter, so this also shows that
    // the earlier reading is not used for the results.
    m_level = 0.0;
    m_frame.m_pribor.m_SelV.m_nRange = 1;  // the lowest: nothing to step
    Tick(2);
    EXPECT_TRUE(Shows({"500", "10", "не изм.", "не изм.", "не изм.", "не изм."}));
    Tick();
    EXPECT_FALSE(Page().IsRunning());
}

}  // namespace
