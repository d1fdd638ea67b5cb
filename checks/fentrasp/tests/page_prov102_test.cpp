// Check 140's page in its sheet on a recording frame that answers the LF multimeter's reads:
// only the ticked commands are prompted and measured, the control frequency without the relay,
// a frequency off its nominal read again up to ten times, negative voltages given up as "----",
// each source switched on and set as its variant asks, the level's range box, and the source and
// relay 0 off at every exit.
#include "CheckSheet.h"
#include "CommandDialogs.h"
#include "FentraspChecks.h"
#include "PageProtocolView.h"
#include "PageProv102.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace page_prov102_test {

using fentrasp::CPageProv102;
using pagetest::Sent;

constexpr int kStartStop = CCheckPageIds::Dastrel().nStartStop;

std::string Prompt(int command)
{
    return std::to_string(command) + " команда. Подключитесь к соответсвующему входу управления.";
}

class Page102 : public testing::Test {
protected:
    // The page of a sheet on the frame, with the DC source limited to `dcLimit` V.
    CPageProv102& Open(double dcLimit, double generatorLimit = 10.0)
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // the LF multimeter: 100 ms
        m_frame.m_setup.m_dOperTokUMax = dcLimit;
        m_frame.m_setup.m_dLGenUMax = generatorLimit;
        m_frame.onMessage = [this](const Sent& sent) {
            if (sent.message != UM_LFMULT)
                return;
            if (sent.code == CMD_READ_U) {
                m_frame.m_pribor.m_LMult.m_dU = m_volts.empty() ? 0.775 : m_volts.front();
                if (!m_volts.empty())
                    m_volts.pop_front();
            } else if (sent.code == CMD_READ_F_U) {
                m_frame.m_pribor.m_LMult.m_dFreqU = m_dFrequency;
            }
        };
        m_pSheet = std::make_unique<CCheckSheet>(*fentrasp::FentraspCheckTable().FindSheet(140),
                                                 fentrasp::FentraspCheckTable().scheme, &m_frame, false,
                                                 CPageContext{m_frame.m_host, m_view});
        EXPECT_TRUE(m_pSheet->CreateModeless("#32770"));
        for (auto& page : m_pSheet->Pages())
            if (auto* made = dynamic_cast<CPageProv102*>(page.get()))
                m_pPage = made;
        m_pSheet->SetActivePage(m_pPage);
        m_frame.Take();
        return *m_pPage;
    }
    ~Page102() override
    {
        if (m_pSheet && m_pSheet->GetSafeHwnd())
            m_pSheet->DestroyWindow();
    }
    // The command's box ticked, as the user clicks it.
    void Tick(int command)
    {
        m_pPage->CheckDlgButton(fentrasp::kFirstCommandBox + command - 1, 1);
        m_pPage->SendCommand(unsigned(fentrasp::kFirstCommandBox + command - 1));
    }
    void Start() { m_pPage->SendCommand(unsigned(kStartStop)); }
    // Ticks until the page stops (at most `limit`).
    void RunToEnd(int limit = 400)
    {
        for (int i = 0; i < limit && m_pPage->IsRunning(); ++i)
            m_pPage->SendMessage(plat::WM_TIMER, m_pPage->m_nTimerId, 0);
        EXPECT_FALSE(m_pPage->IsRunning());
    }
    size_t Count(const Sent& sent) const
    {
        return size_t(std::count(m_frame.Sent_().begin(), m_frame.Sent_().end(), sent));
    }
    bool SentAfter(const Sent& first, const Sent& then) const
    {
        const auto& sent = m_frame.Sent_();
        const auto at = std::find(sent.begin(), sent.end(), first);
        return at != sent.end() && std::find(at, sent.end(), then) != sent.end();
    }

    pagetest::RecordingPageFrame m_frame;
    CCheckProfile m_profile;
    ProtocolData m_table{m_profile};
    CPageProtocolView m_view{m_table, {}};
    std::unique_ptr<CCheckSheet> m_pSheet;
    CPageProv102* m_pPage = nullptr;
    plat::TestAnswerer m_answerer;
    std::deque<double> m_volts;  // the voltage reads' answers in turn, then 0.775 V
    double m_dFrequency = 0.0;
};

// Commands 2 and 5 from the LF generator: only their prompts, their cells, the generator's 50 Hz
// and 3 V, and the stop after command 5 with the source and the relay off.
TEST_F(Page102, OnlyTheTickedCommandsArePromptedAndMeasured)
{
    CPageProv102& page = Open(15.0);
    EXPECT_TRUE(page.Source().IsGenerator());
    EXPECT_FALSE(page.GetDlgItem(kStartStop)->isEnabled()) << "nothing ticked";
    Tick(2);
    Tick(5);
    EXPECT_TRUE(page.GetDlgItem(kStartStop)->isEnabled());
    EXPECT_EQ(page.NextSelected(1), 3);
    m_answerer.Answer(plat::IDOK, Prompt(2));
    m_answerer.Answer(plat::IDOK, Prompt(5));
    m_dFrequency = 1500.0 + 2.0;
    Start();
    EXPECT_TRUE(page.GetDlgItem(1261)->isVisible());
    EXPECT_EQ(page.GetDlgItemText(1283), "Выдаем через НЧ Генератор");
    EXPECT_TRUE(SentAfter({UM_LFGEN, CMD_SWITCH_OPTION, CMD_ON}, {UM_LFGEN, CMD_SET_FREQ_LF, 5000}));
    for (int i = 0; i < 60 && page.m_strCell[2] == "не изм."; ++i)
        page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    EXPECT_EQ(page.m_strCell[2], "1502.00");
    m_dFrequency = 1860.0 + 2.0;
    RunToEnd();
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{Prompt(2), Prompt(5)}));
    for (int cell = 0; cell < 30; ++cell) {
        const bool measured = cell == 2 || cell == 3 || cell == 8 || cell == 9;
        EXPECT_EQ(page.m_strCell[size_t(cell)] != "не изм.", measured) << cell;
    }
    EXPECT_EQ(page.m_strCell[3], "0.775");
    EXPECT_EQ(page.m_strCell[8], "1862.00");
    EXPECT_EQ(Count({UM_LFGEN, CMD_SET_LEVEL_LF, 3000}), 2u);
    EXPECT_EQ(Count({UM_RELAYS, CMD_OUTPUT_ON, 0}), 2u);
    const std::vector<Sent> off = {{UM_LFMULT, CMD_OFF, CMD_OFF},     {UM_DCSOURCE, CMD_OFF, CMD_OFF},
                                   {UM_LFGEN, CMD_OFF, CMD_OFF},      {UM_LFGEN, CMD_SWITCH_OPTION, CMD_OFF},
                                   {UM_RELAYS, CMD_OUTPUT_OFF, 0}};
    const std::vector<Sent>& sent = m_frame.Sent_();
    EXPECT_TRUE(std::search(sent.begin(), sent.end(), off.begin(), off.end()) != sent.end());
    EXPECT_EQ(page.GetDlgItemText(fentrasp::kStepCaption), "");
}

TEST_F(Page102, TheControlFrequencyIsMeasuredWithoutTheRelay)
{
    CPageProv102& page = Open(15.0);
    Tick(15);
    m_answerer.Answer(plat::IDOK, "Измерение контрольной частоты");
    m_dFrequency = 3120.0;
    Start();
    EXPECT_EQ(page.GetDlgItemText(fentrasp::kStepCaption), "Внимание!!! Идет измерение  контрольной частоты (3120 Гц)");
    RunToEnd();
    EXPECT_EQ(Count({UM_RELAYS, CMD_OUTPUT_ON, 0}), 0u);
    EXPECT_EQ(page.m_strCell[28], "3120.00");
    EXPECT_EQ(page.m_strCell[29], "0.775");
    EXPECT_EQ(m_answerer.Texts(), std::vector<std::string>{"Измерение контрольной частоты"});
}

// A frequency 12 Hz off is read again: ten times after the discarded first reading, then
// recorded as read. Five negative voltages in a row give "----".
TEST_F(Page102, OffFrequenciesAreReadTenTimesAndNegativeVoltagesGiveUp)
{
    CPageProv102& page = Open(15.0);
    Tick(1);
    m_answerer.Answer(plat::IDOK, Prompt(1));
    m_dFrequency = 1380.0 + 12.0;
    m_volts = {-1.0, -1.0, -1.0, -1.0, -1.0};
    Start();
    RunToEnd();
    EXPECT_EQ(Count({UM_LFMULT, CMD_READ_U, 2344}), 5u);
    EXPECT_EQ(Count({UM_LFMULT, CMD_READ_F_U, 2344}), 10u) << "the voltage's tries took the discard";
    EXPECT_EQ(page.m_strCell[1], "----");
    EXPECT_EQ(page.m_strCell[0], "1392.00");

    m_frame.Take();
    m_answerer.Answer(plat::IDOK, Prompt(1));
    Start();
    RunToEnd();
    EXPECT_EQ(Count({UM_LFMULT, CMD_READ_F_U, 2344}), 11u) << "one discarded, ten off";
    EXPECT_EQ(page.m_strCell[1], "0.775");
}

// The DC source at 150 V; past its bound the range box: Ignore passes one command over, Abort
// stops the check.
TEST_F(Page102, TheDcSourcesLevelAndItsRangeBox)
{
    CPageProv102& page = Open(150.5);
    EXPECT_FALSE(page.Source().IsGenerator());
    EXPECT_EQ(page.GetDlgItemText(1283), "Выдаем через ист.опертока");
    EXPECT_FALSE(page.GetDlgItem(1187)->isVisible());
    for (int command : {1, 2, 3})
        Tick(command);
    m_answerer.Answer(plat::IDOK, Prompt(1));
    m_answerer.Answer(plat::IDIGNORE, "Выдаваемое напряжение вышло за разрешенные границы");
    m_answerer.Answer(plat::IDOK, Prompt(3));
    m_answerer.Answer(plat::IDABORT, "Выдаваемое напряжение вышло за разрешенные границы");
    m_dFrequency = 1380.0 + 2.0;
    Start();
    EXPECT_TRUE(SentAfter({UM_DCSOURCE, CMD_ON, 2344}, {UM_DCSOURCE, CMD_SET_LEVEL_DC, 0}));
    RunToEnd();
    EXPECT_EQ(Count({UM_DCSOURCE, CMD_SET_LEVEL_DC, 150000}), 2u);
    EXPECT_EQ(page.m_strCell[1], "0.775");
    EXPECT_EQ(page.m_strCell[3], "не изм.");
    EXPECT_EQ(page.m_strCell[5], "0.775");
    EXPECT_EQ(m_answerer.Texts().size(), 4u);
    EXPECT_EQ(m_frame.Sent_().back(), (Sent{UM_RELAYS, CMD_OUTPUT_OFF, 0}));
    EXPECT_TRUE(SentAfter({UM_DCSOURCE, CMD_SET_LEVEL_DC, 150000}, {UM_LFGEN, 1197, 0}));
}

// The sheet closed while a command is energised: the source and relay 0 off.
TEST_F(Page102, ClosingTheSheetMidRunSwitchesTheSourceAndRelayOff)
{
    CPageProv102& page = Open(15.0);
    Tick(4);
    m_answerer.Answer(plat::IDOK, Prompt(4));
    Start();
    for (int i = 0; i < 3; ++i)
        page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    EXPECT_EQ(Count({UM_RELAYS, CMD_OUTPUT_ON, 0}), 1u);
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "fentrasp_page_102_running.png"));
    m_frame.Take();
    m_pSheet->DestroyWindow();
    const std::vector<Sent> sent = m_frame.Take();
    for (const Sent& off : {Sent{UM_LFGEN, CMD_OFF, CMD_OFF}, Sent{UM_DCSOURCE, CMD_OFF, CMD_OFF},
                            Sent{UM_RELAYS, CMD_OFF, 0}, Sent{UM_LFMULT, CMD_OFF, CMD_OFF}})
        EXPECT_NE(std::find(sent.begin(), sent.end(), off), sent.end()) << off;
}

}  // namespace page_prov102_test
