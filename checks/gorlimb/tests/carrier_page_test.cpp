// Check 145's page in its sheet on a recording frame that answers the HF multimeter: the pair
// boxes 1254 and 1255, the level norm of 90 … 110 mV and the frequency within 1 Hz of the typed
// nominal, read as a signed number.
#include "GorlimbSheetOnFrame.h"

#include "MeasurementHelpers.h"
#include "PageProv152.h"
#include "TestPicture.h"
#include "ZemilMessages.h"

namespace carrier_page_test {

using gorlimb::CPageProv152;
using pagetest::Sent;
using P = CPageProv152;

constexpr int kStart = 1179;

std::string Prompt(const char* sockets) { return std::string("Подключите ВЧ мультиметр к плате НЕС ") + sockets; }

class Carrier : public GorlimbSheetOnFrame<CPageProv152> {
protected:
    Carrier()
    {
        m_frame.onMessage = [this](const Sent& sent) {
            if (sent.message == UM_HFMULT && sent.code == CMD_READ_U)
                m_frame.m_pribor.m_HMult.m_dU = m_dVolts;
            else if (sent.message == UM_HFMULT && sent.code == CMD_READ_F_U)
                m_frame.m_pribor.m_HMult.m_dFreqU = m_dHertz;
        };
    }
    // The meter reading `millivolts` and `hertz`, two ticks (one requests, the next shows), then
    // "Дальше".
    void Measure(double millivolts, double hertz)
    {
        m_dVolts = millivolts / 1000.0;
        m_dHertz = hertz;
        Tick(2);
        Click(P::IDC_NEXT);
    }

    double m_dVolts = 0.0, m_dHertz = 0.0;
};

// Each case one run of the first pair against its nominal.
TEST_F(Carrier, TheLevelAndFrequencyNormsHoldTheirBounds)
{
    const struct {
        const char* nominal;
        double millivolts, hertz;
        bool levelInside, frequencyInside;
    } cases[] = {
        {"1000", 90.0, 1001.0, true, true},   {"1000", 110.0, 999.0, true, true}, {"1000", 89.9, 1000.0, false, true},
        {"1000", 110.1, 1001.5, false, false}, {"-5", 100.0, -5.0, true, true},
    };
    CPageProv152& page = Open(145);
    page.CheckDlgButton(P::IDC_FIRST_PAIR + 1, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nominal << ": " << c.millivolts << " mV " << c.hertz << " Hz");
        page.SetDlgItemText(1000, c.nominal);
        m_answerer.Answer(plat::IDOK, Prompt("3-4"));
        Click(kStart);
        ASSERT_EQ(page.SocketPair(), 1);
        Measure(c.millivolts, c.hertz);
        ASSERT_FALSE(page.IsRunning());
        EXPECT_EQ(page.NormOk(2), c.levelInside);
        EXPECT_EQ(page.NormOk(4), c.frequencyInside);
        EXPECT_EQ(Red(1002), !c.levelInside);
        EXPECT_EQ(Red(1004), !c.frequencyInside);
    }
}

// Only "Гнезда 6-7": its prompt, then one "Дальше" stores cells 3 and 5 and ends the check with
// the meter off; the first pair's cells stay.
TEST_F(Carrier, OnlyTheSecondPairIsStoredAndTheMeterIsOffAfter)
{
    CPageProv152& page = Open(145, {"128000", "132000", "T3", "T4", "T5", "T6"});
    page.CheckDlgButton(P::IDC_FIRST_PAIR, 0);
    Click(P::IDC_FIRST_PAIR);
    m_answerer.Answer(plat::IDOK, Prompt("6-7"));
    Click(kStart);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_ON, halvorsk::GetkoefMetrLimit(3)},
                                                 {UM_HFMULT, CMD_SET_RANGE_U, 2},
                                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_HFMULT, CMD_ON, PART_FREQ_U},
                                                 {UM_HFMULT, CMD_SET_FREQ_SOURCE, 0}}));
    EXPECT_EQ(page.SocketPair(), 2);
    m_dVolts = 0.104;
    m_dHertz = 132001.0;
    Tick(2);
    EXPECT_EQ(page.GetDlgItemText(1006), "104.0");
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "gorlimb_page_152_running.png"));
    Click(P::IDC_NEXT);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin(), page.m_strCell.begin() + 6),
              (std::vector<std::string>{"128000", "132000", "T3", "104.0", "T5", "132001"}));
    EXPECT_EQ(m_frame.Sent_().back(), (Sent{UM_HFMULT, CMD_OFF, CMD_OFF}));
    EXPECT_EQ(m_answerer.Texts(), std::vector<std::string>{Prompt("6-7")});
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "gorlimb_page_152_done.png"));
}

}  // namespace carrier_page_test
