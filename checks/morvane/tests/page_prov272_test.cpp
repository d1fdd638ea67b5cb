// The HF cable and coupling filter attenuation page: the two prompted stages with the typed
// load values, the results of each, the load power alone without a transmitter, and pictures
// of the page during and after a run.
#include "PageProv272.h"

#include "ChannelPageTestKit.h"

namespace {

using pagetest::Sent;

// No generator command is among these: the signal measured here comes from the transmitter.
const std::vector<Sent> kHfStart = {{UM_HFMULT, CMD_ON, 4688},        {UM_HFMULT, CMD_SET_RANGE_U, 4},
                                    {UM_HFMULT, CMD_ON, PART_VOLTMETER}, {UM_HFMULT, CMD_SET_RANGE_I, 2},
                                    {UM_HFMULT, CMD_ON, PART_AMMETER}};
// A tick reads the current first and then the voltage.
const std::vector<Sent> kHfRead = {{UM_HFMULT, CMD_READ_I, 0}, {UM_HFMULT, CMD_READ_U, 0}};

using PageProv272Test = ChannelPageTest<morvane::CPageProv272>;

TEST_F(PageProv272Test, BothStagesPromptTakeTheTypedLoadAndWorkOutTheAttenuation)
{
    Open("CSheetProv27");
    // Fills the results of both stages, seven cells each, so that the reset at the start can be
    // seen.
    for (int i = 0; i < 14; ++i)
        Page().m_strCell[size_t(i)] = "5";
    Page().UpdateDataGuarded(plat::FALSE);
    Page().SendCommand(1059);
    EXPECT_EQ(m_frame.Take(), kHfStart);
    EXPECT_TRUE(Shows(std::vector<std::string>(14, "не изм.")));
    EXPECT_FALSE(Enabled(1003));

    // The answer is set up before the tick because the prompt appears inside it.
    m_answerer.Answer(plat::IDOK, "Внимание!!! Соберите схему без ФП и Сэ");
    Tick();
    EXPECT_EQ(m_frame.Take(), kHfRead);
    EXPECT_TRUE(Page().Stages().Paused());
    EXPECT_TRUE(Enabled(1056) && Enabled(1003) && Enabled(1004));
    EXPECT_FALSE(Enabled(1010));
    Tick();
    EXPECT_TRUE(m_frame.Take().empty()) << "the ticks wait for the user";
    Type(1003, "5");
    Type(1004, "75");
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page272_running.png"));
    Page().SendCommand(1056);

    Tick();  // the meter settles
    EXPECT_EQ(Cell(0), "не изм.");
    Tick();
    // 2 A at 10 V is 20 W. The typed 5 V on 75 Ω make 25 / 75 = 0.33 W, and the attenuation is
    // 10·lg(20 / 0.333) = 17.78 dB.
    EXPECT_TRUE(Shows({"2000.00", "10.00", "20.00", "0.33", "17.78", "5", "75"}));
    EXPECT_FALSE(Enabled(1003) || Enabled(1004));

    Tick();
    m_answerer.Answer(plat::IDOK, "Внимание!!! Соберите схему с  ФП и Сэ");
    Tick();
    EXPECT_TRUE(Page().Stages().Paused());
    EXPECT_TRUE(Enabled(1010) && Enabled(1011));
    Type(1010, "4");
    Type(1011, "0");
    Page().SendCommand(1056);
    // Changed only after the first stage has its results, so the two stages can be told apart.
    m_voltage = 8.0;
    m_current = 1.0;
    Tick();  // right after "Дальше"
    // The second stage starts at cell 7. With a load of 0 Ω the load power U² / R has no value,
    // nor has the attenuation built on it, while the input power is still shown.
    EXPECT_TRUE(Shows({"1000.00", "8.00", "8.00", "не опр.", "не опр.", "4", "0"}, 7));
    EXPECT_TRUE(Page().IsRunning());
    m_frame.Take();
    Tick();
    EXPECT_FALSE(Page().IsRunning());
    EXPECT_EQ(m_frame.Take(),
              (std::vector<Sent>{{UM_HFMULT, CMD_READ_I, 0}, {UM_HFMULT, CMD_READ_U, 0}, {UM_HFMULT, CMD_OFF, CMD_OFF}}));
    EXPECT_EQ(Page().GetDlgItemText(1059), "Старт");
    EXPECT_FALSE(Enabled(1056));
    // The second stage leaves the first one's results in place.
    EXPECT_TRUE(Shows({"2000.00", "10.00", "20.00", "0.33", "17.78"}));
    EXPECT_EQ(m_answerer.Texts().size(), 2u);
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page272_done.png"));
}

TEST_F(PageProv272Test, WithoutTheTransmitterOnlyTheLoadPowerIsWrittenAndStopKeepsIt)
{
    // Zero readings stand for a transmitter that is off.
    m_voltage = 0.0;
    m_current = 0.0;
    Open("CSheetProv27");
    Page().SendCommand(1059);
    m_frame.m_pribor.m_HMult.m_nRangeU = 2;  // the lowest: nothing to step
    m_answerer.Answer(plat::IDOK);
    Tick();
    Type(1003, "3");
    Type(1004, "50");
    Page().SendCommand(1056);
    Tick(2);
    // The load power needs just the typed values, 3² / 50 = 0.18 W; the attenuation also needs the
    // input power and stays unmeasured.
    EXPECT_TRUE(Shows({"не изм.", "не изм.", "не изм.", "0.18", "не изм.", "3", "50"}));
    Page().SendCommand(1059);
    EXPECT_FALSE(Page().IsRunning());
    EXPECT_EQ(Cell(3), "0.18");
    // Takes the commands of the stop, so that the check after the next tick sees what that tick
    // sends.
    m_frame.Take();
    Tick();
    EXPECT_TRUE(m_frame.Take().empty());
}

}  // namespace
