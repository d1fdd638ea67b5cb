// Check 139's page in its sheet on a recording frame whose D1 follows the LF generator's level
// as a relay would (picked up from a level, released below another): only the ticked command is
// searched, the drop-out search starts from 1.2 times the pick-up level within the generator's
// ceiling, a level past the source's bound asks to abort, retry or pass the search over, and on a
// host that answers with its last scan of the inputs the level recorded is still the one that
// moved the relay.
#include "CheckSheet.h"
#include "CommandDialogs.h"
#include "FentraspChecks.h"
#include "HostInputScans.h"
#include "PageProtocolView.h"
#include "PageProv91.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace page_prov91_test {

using fentrasp::CPageProv91;
using pagetest::Sent;

std::string Prompt(int command)
{
    return std::to_string(command) + " команда. Соберите схему от ВЧП-10 к УПР.ОБЩ_УПР." + std::to_string(command);
}

class Page91 : public testing::Test {
protected:
    CPageProv91& Open(double generatorLimit)
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // the LF multimeter: 100 ms
        m_frame.m_setup.m_dOperTokUMax = 15.0;
        m_frame.m_setup.m_dLGenUMax = generatorLimit;
        m_frame.onMessage = [this](const Sent& sent) {
            if (sent.message == UM_LFGEN && sent.code == CMD_SET_LEVEL_LF) {
                m_levels.push_back(int(sent.value));
                const double volts = double(sent.value) / 1000.0;
                if (volts >= m_dPickup)
                    m_bPicked = true;
                else if (volts < m_dDropout)
                    m_bPicked = false;
            } else if (sent.message == UM_RELAYS && sent.code == CMD_READ_INPUTS) {
                m_frame.m_pribor.m_DigInOut.m_nInputs = m_bPicked ? 0xFFFE : 0xFFFF;
            } else if (sent.message == UM_LFMULT && sent.code == CMD_READ_U) {
                m_frame.m_pribor.m_LMult.m_dU = m_bPicked ? 170.0 : 115.0;
            }
        };
        m_pSheet = std::make_unique<CCheckSheet>(*fentrasp::FentraspCheckTable().FindSheet(139),
                                                 fentrasp::FentraspCheckTable().scheme, &m_frame, false,
                                                 CPageContext{m_frame.m_host, m_view});
        EXPECT_TRUE(m_pSheet->CreateModeless("#32770"));
        for (auto& page : m_pSheet->Pages())
            if (auto* made = dynamic_cast<CPageProv91*>(page.get()))
                m_pPage = made;
        m_pSheet->SetActivePage(m_pPage);
        m_frame.Take();
        // The first box of a run, before the page's own.
        m_answerer.Answer(plat::IDOK, "Переведите команды в длительный режим передачи");
        return *m_pPage;
    }
    ~Page91() override
    {
        if (m_pSheet && m_pSheet->GetSafeHwnd())
            m_pSheet->DestroyWindow();
    }
    void Tick(int command)
    {
        m_pPage->CheckDlgButton(fentrasp::kFirstCommandBox + command - 1, 1);
        m_pPage->SendCommand(unsigned(fentrasp::kFirstCommandBox + command - 1));
    }
    void Start() { m_pPage->SendCommand(unsigned(CCheckPageIds::Dastrel().nStartStop)); }
    // Timer ticks until the condition holds or the page stops (at most `limit`).
    void RunWhile(const std::function<bool()>& condition, int limit = 2000)
    {
        for (int i = 0; i < limit && m_pPage->IsRunning() && condition(); ++i)
            m_pPage->SendMessage(plat::WM_TIMER, m_pPage->m_nTimerId, 0);
    }

    pagetest::RecordingPageFrame m_frame;
    CCheckProfile m_profile;
    ProtocolData m_table{m_profile};
    CPageProtocolView m_view{m_table, {}};
    std::unique_ptr<CCheckSheet> m_pSheet;
    CPageProv91* m_pPage = nullptr;
    plat::TestAnswerer m_answerer;
    double m_dPickup = 4.0, m_dDropout = 2.9;  // the relay as the generator's level drives it, V
    bool m_bPicked = false;
    std::vector<int> m_levels;  // the generator's levels sent, mV
};

// Only command 14: its search starts at position 27 and the run ends after 28. The pick-up at
// 4.0 V starts the drop-out search at 4.52 V (1.2 × 4.0 limited), and 4.50 V is the first level.
TEST_F(Page91, OnlyCommand14IsSearchedAndTheDropoutStartsBelowTheCeiling)
{
    CPageProv91& page = Open(10.0);
    Tick(14);
    EXPECT_EQ(page.NextSelected(1), 27);
    m_answerer.Answer(plat::IDOK, Prompt(14));
    Start();
    RunWhile([&] { return page.Index() != 28; });
    ASSERT_EQ(page.Index(), 28);
    EXPECT_EQ(page.m_strCell[26], "170.000");
    EXPECT_EQ(page.GetDlgItemText(fentrasp::kStepCaption), "Ищем напряжение возврата, В");
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "fentrasp_page_91_running.png"));
    const auto pickup = std::find(m_levels.begin(), m_levels.end(), 4000);
    ASSERT_NE(pickup, m_levels.end());
    const auto dropout = std::find_if(pickup, m_levels.end(), [](int mv) { return mv > 4000; });
    ASSERT_NE(dropout, m_levels.end());
    EXPECT_EQ(*dropout, 4500);
    RunWhile([] { return true; });
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(page.m_strCell[27], "115.000");
    EXPECT_EQ(page.m_strCell[0], "не изм.");
    ASSERT_EQ(m_answerer.Texts().size(), 2u);
    EXPECT_EQ(m_answerer.Texts()[1], Prompt(14) + "\n Срабатывание и возврат отслеживается по изменению D1");
    const std::vector<Sent>& sent = m_frame.Sent_();
    for (const Sent& off : {Sent{UM_LFGEN, CMD_OFF, CMD_OFF}, Sent{UM_RELAYS, CMD_OFF, 0}, Sent{UM_LFMULT, CMD_OFF, CMD_OFF}})
        EXPECT_NE(std::find(sent.begin(), sent.end(), off), sent.end()) << off;
}

// The generator limited to 1.1 V: the pick-up search runs out of range. Retry starts it again
// at 1 V, Ignore passes it over to the drop-out search, Abort stops the check.
TEST_F(Page91, OutOfRangeRetriesIgnoresOrAborts)
{
    CPageProv91& page = Open(1.1);
    Tick(1);
    m_answerer.Answer(plat::IDOK, Prompt(1));
    const std::string box = "Выдаваемое напряжение вышло за разрешенные границы";
    m_answerer.Answer(plat::IDRETRY, box);
    m_answerer.Answer(plat::IDIGNORE, box);
    m_answerer.Answer(plat::IDABORT, box);
    Start();
    RunWhile([&] { return m_answerer.Texts().size() < 4; });
    ASSERT_EQ(m_answerer.Texts().size(), 4u);
    // The level to 0 before the box, then Retry starts the search again at 1 V.
    const std::vector<int> retried = {1100, 0, 1000, 1020};
    EXPECT_NE(std::search(m_levels.begin(), m_levels.end(), retried.begin(), retried.end()), m_levels.end());
    EXPECT_EQ(*std::max_element(m_levels.begin(), m_levels.end()), 1100) << "nothing above the bound is sent";
    EXPECT_EQ(page.Index(), 2) << "Ignore passes the pick-up over";
    RunWhile([] { return true; });
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_answerer.Texts().size(), 5u);
    EXPECT_EQ(page.m_strCell[0], "не изм.");
    EXPECT_EQ(page.m_strCell[1], "не изм.");
}

// The host as it answers the page: the relay follows each level at once, but a read of the
// inputs gets the word of the host's last input scan (HostInputScans, the first at the phase
// given); the LF multimeter reads the level last sent. The page's timer ticks on the
// clock at its period, every 50 ms with the 100 ms LF multimeter.
class Page91OnScanningHost : public Page91 {
protected:
    static constexpr int64_t kTickMs = 50;

    void Open(int64_t firstScanMs)
    {
        Page91::Open(10.0);
        m_scans = HostInputScans(firstScanMs);
        m_frame.onMessage = [this, relay = m_frame.onMessage](const Sent& sent) {
            m_scans.CatchUp(m_frame.m_clock.Now(), m_bPicked);  // a scan due now comes first
            relay(sent);
            if (sent.message == UM_LFGEN && sent.code == CMD_SET_LEVEL_LF)
                m_nLevelMv = int(sent.value);
            else if (sent.message == UM_RELAYS && sent.code == CMD_READ_INPUTS)
                m_frame.m_pribor.m_DigInOut.m_nInputs = m_scans.Scanned() ? 0xFFFE : 0xFFFF;
            else if (sent.message == UM_LFMULT && sent.code == CMD_READ_U)
                m_frame.m_pribor.m_LMult.m_dU = m_nLevelMv / 1000.0;
        };
    }
    // The page's timer ticks on the clock until the page stops.
    void RunOnTimer()
    {
        for (int i = 0; i < 2000 && m_pPage->IsRunning(); ++i) {
            m_frame.m_clock.Advance(kTickMs - m_frame.m_clock.Now() % kTickMs);
            m_pPage->SendMessage(plat::WM_TIMER, m_pPage->m_nTimerId, 0);
        }
    }

    HostInputScans m_scans;
    int m_nLevelMv = 0;
};

// Whatever the scans' phase against the page's ticks, the level recorded is the one that moved
// the relay: each tick reads D1 from a scan made after the level of the tick before.
TEST_F(Page91OnScanningHost, TheChangeIsReadFromAScanAfterTheStepThatMadeIt)
{
    for (int64_t phase = 0; phase < HostInputScans::kScanMs; phase += 5) {
        SCOPED_TRACE("first scan at " + std::to_string(phase) + " ms");
        Open(phase);
        Tick(1);
        m_answerer.Answer(plat::IDOK, Prompt(1));
        Start();
        RunOnTimer();
        EXPECT_EQ(m_pPage->m_strCell[0], "4.000");
        EXPECT_EQ(m_pPage->m_strCell[1], "2.880");
        m_pSheet->DestroyWindow();
    }
}

}  // namespace page_prov91_test
