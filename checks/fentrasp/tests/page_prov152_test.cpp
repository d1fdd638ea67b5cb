// Check 145's page in its sheet on a recording frame that answers the HF multimeter's reads: the
// pairs the boxes choose and their prompts, the live readings one tick late, "Дальше" into the
// pair's cells with the level and frequency norms, a stored result judged at the first
// activation, and the meter off at the stop.
#include "CheckSheetTest.h"
#include "FentraspChecks.h"
#include "FentraspProfile.h"
#include "MeasurementHelpers.h"
#include "PageProtocolView.h"
#include "PageProv152.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace page_prov152_test {

using fentrasp::CPageProv152;
using pagetest::Sent;

constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();
constexpr int kNext = 1166;
constexpr int kPairBox = 1244;

std::string Prompt(const char* sockets) { return std::string("Подключите ВЧ мультиметр к плате НЕС ") + sockets; }

class Page152 : public CheckSheetTest<CPageProv152> {
protected:
    Page152() : CheckSheetTest(fentrasp::FentraspCheckTable(), fentrasp::FentraspProfile()) {}
    // The page of a sheet on the frame, its cells as `cells` give them before it first shows.
    CPageProv152& Open(const std::vector<std::string>& cells = {})
    {
        m_frame.m_setup.m_nTizm[2] = 2344;
        m_frame.onMessage = [this](const Sent& sent) {
            if (sent.message == UM_HFMULT && sent.code == CMD_READ_U)
                m_frame.m_pribor.m_HMult.m_dU = m_dVolts;
            else if (sent.message == UM_HFMULT && sent.code == CMD_READ_F_U)
                m_frame.m_pribor.m_HMult.m_dFreqU = m_dHertz;
        };
        return OpenSheet(145, cells);
    }
    void Click(int id) { m_pPage->SendCommand(unsigned(id)); }
    void Tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            m_pPage->SendMessage(plat::WM_TIMER, m_pPage->m_nTimerId, 0);
    }
    // The meter reading `millivolts` and `hertz`, the page ticked twice (one tick requests, the
    // next shows), then "Дальше".
    void Measure(double millivolts, double hertz)
    {
        m_dVolts = millivolts / 1000.0;
        m_dHertz = hertz;
        Tick(2);
        Click(kNext);
    }
    bool IsRed(int cell) const
    {
        return m_pPage->GetDlgItem(kIds.Cell(cell))->palette().color(QPalette::Base) == QColor(255, 0, 0);
    }

    plat::TestAnswerer m_answerer;
    double m_dVolts = 0.0;
    double m_dHertz = 0.0;
};

// Both pairs in turn: the meter switched on as the page measures with it, each prompt, the
// readings of the previous tick live, the cells of each pair, the meter off after the second.
TEST_F(Page152, BothPairsAreMeasuredInTurnAndTheMeterIsOffAfter)
{
    CPageProv152& page = Open({"128000", "132000"});
    m_answerer.Answer(plat::IDOK, Prompt("3-4"));
    m_answerer.Answer(plat::IDOK, Prompt("6-7"));
    Click(kIds.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_ON, halvorsk::GetkoefMetrLimit(3)},
                                                 {UM_HFMULT, CMD_SET_RANGE_U, 2},
                                                 {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_HFMULT, CMD_ON, PART_FREQ_U},
                                                 {UM_HFMULT, CMD_SET_FREQ_SOURCE, 0}}));
    EXPECT_EQ(page.SocketPair(), 1);
    EXPECT_FALSE(page.GetDlgItem(kPairBox)->isEnabled());
    EXPECT_TRUE(page.GetDlgItem(kIds.Cell(2))->isEnabled());
    EXPECT_FALSE(page.GetDlgItem(kIds.Cell(3))->isEnabled());
    m_dVolts = 0.1104;
    m_dHertz = 128000.0;
    Tick();
    EXPECT_EQ(page.GetDlgItemText(1006), "0.0") << "the first tick shows what was read before it";
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_READ_U, 2344}, {UM_HFMULT, CMD_READ_F_U, 2344}}));
    Tick();
    EXPECT_EQ(page.GetDlgItemText(1006), "110.4");
    EXPECT_EQ(page.GetDlgItemText(1007), "128000");
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "fentrasp_page_152_running.png"));
    Click(kNext);
    EXPECT_EQ(page.SocketPair(), 2);
    EXPECT_FALSE(page.GetDlgItem(kIds.Cell(2))->isEnabled());
    EXPECT_TRUE(page.GetDlgItem(kIds.Cell(3))->isEnabled());
    Measure(108.7, 132001.0);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{Prompt("3-4"), Prompt("6-7")}));
    EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin(), page.m_strCell.begin() + 6),
              (std::vector<std::string>{"128000", "132000", "110.4", "108.7", "128000", "132001"}));
    const std::vector<Sent> sent = m_frame.Take();
    EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{UM_HFMULT, CMD_OFF, CMD_OFF}), sent.end());
    EXPECT_TRUE(page.GetDlgItem(kPairBox)->isEnabled());
    EXPECT_FALSE(page.GetDlgItem(kNext)->isEnabled());
    EXPECT_EQ(page.GetDlgItemText(1006), "");
    for (int cell = 2; cell < 6; ++cell)
        EXPECT_FALSE(IsRed(cell)) << cell;
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "fentrasp_page_152_done.png"));
}

// The norms' bounds: the level within 90 … 130 mV, the frequency within 1 Hz of the typed nominal.
TEST_F(Page152, TheLevelAndFrequencyNormsHoldTheirBounds)
{
    struct Case {
        double millivolts, hertz;
        bool levelInside, frequencyInside;
    };
    const Case cases[] = {
        {90.0, 127999.0, true, true},  {130.0, 128001.0, true, true},  {89.9, 128000.0, false, true},
        {130.1, 128000.0, false, true}, {100.0, 128001.1, true, false}, {100.0, 127998.9, true, false},
    };
    CPageProv152& page = Open({"128000", "132000"});
    page.CheckDlgButton(kPairBox + 1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.millivolts << " mV " << c.hertz << " Hz");
        m_answerer.Answer(plat::IDOK, Prompt("3-4"));
        Click(kIds.nStartStop);
        Measure(c.millivolts, c.hertz);
        ASSERT_FALSE(page.IsRunning());
        EXPECT_EQ(page.NormOk(2), c.levelInside);
        EXPECT_EQ(page.NormOk(4), c.frequencyInside);
        EXPECT_EQ(IsRed(2), !c.levelInside);
        EXPECT_EQ(IsRed(4), !c.frequencyInside);
    }
}

// Only "Гнезда 6-7": its prompt first and one "Дальше" ends the check; neither box: no start.
TEST_F(Page152, TheBoxesChooseThePairs)
{
    CPageProv152& page = Open({"128000", "132000"});
    page.CheckDlgButton(kPairBox, 0);
    Click(kPairBox);
    EXPECT_TRUE(page.GetDlgItem(kIds.nStartStop)->isEnabled());
    page.CheckDlgButton(kPairBox + 1, 0);
    Click(kPairBox + 1);
    EXPECT_FALSE(page.GetDlgItem(kIds.nStartStop)->isEnabled());
    page.CheckDlgButton(kPairBox + 1, 1);
    Click(kPairBox + 1);
    EXPECT_TRUE(page.GetDlgItem(kIds.nStartStop)->isEnabled());
    const std::string before = page.m_strCell[2];
    m_answerer.Answer(plat::IDOK, Prompt("6-7"));
    Click(kIds.nStartStop);
    EXPECT_EQ(page.SocketPair(), 2);
    Measure(110.0, 132000.0);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_answerer.Texts(), std::vector<std::string>{Prompt("6-7")});
    EXPECT_EQ(page.m_strCell[3], "110.0");
    EXPECT_EQ(page.m_strCell[5], "132000");
    EXPECT_EQ(page.m_strCell[2], before) << "pair 3-4 untouched";
}

// A stored level outside its norm, and a stored frequency off a nominal that is no number, are
// red before anything is measured; stored results inside stay plain.
TEST_F(Page152, StoredResultsAreJudgedAtTheFirstActivation)
{
    Open({"128000", "abc", "150.0", "100.0", "128000", "132000"});
    EXPECT_TRUE(IsRed(2));
    EXPECT_FALSE(IsRed(3));
    EXPECT_FALSE(IsRed(4));
    EXPECT_TRUE(IsRed(5)) << "a nominal that is no number reads as 0";
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "fentrasp_page_152_stored.png"));
}

}  // namespace page_prov152_test
