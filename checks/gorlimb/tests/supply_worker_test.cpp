// Check 150's page reading on its worker thread against stand-ins of the host's windows: the
// control window alone gets the instrument's commands, in the host's order (the remote mode on,
// the LF multimeter set up, the reads, the meter off, the remote mode off), and the main frame
// none; a stop that comes while the worker sits in a send to this thread's windows ends the
// worker, gives the sheet its buttons and close back, and a new start reads again.
#include "CheckSheet.h"
#include "ControlWindowStandIn.h"
#include "GorlimbChecks.h"
#include "PageProtocolView.h"
#include "PageProv.h"
#include "PageProv202.h"
#include "ProtocolData.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace supply_worker_test {

using pagetest::Sent;

constexpr long kMeterTimeCode = 2344;  // the LF multimeter's 100 ms

class GorlimbSupplyWorker : public testing::Test {
protected:
    GorlimbSupplyWorker()
    {
        m_frame.m_setup.m_nTizm[1] = kMeterTimeCode;
        m_frame.m_host.m_hHostWnd = m_hostWindow.GetSafeHwnd();
        const CCheckTable& table = gorlimb::GorlimbCheckTable();
        m_sheet = std::make_unique<CCheckSheet>(*table.FindSheet(150), table.scheme, &m_frame, false,
                                                CPageContext{m_frame.m_host, m_view});
        EXPECT_TRUE(m_sheet->CreateModeless("#32770"));
        for (auto& page : m_sheet->Pages())
            if (auto* made = dynamic_cast<gorlimb::CPageProv202*>(page.get()))
                m_pPage = made;
        EXPECT_TRUE(m_sheet->SetActivePage(m_pPage));
    }
    ~GorlimbSupplyWorker() override { m_sheet->DestroyWindow(); }

    void StartStop() { m_pPage->SendCommand(CPageProv::IDC_START_STOP); }
    // The worker's reads of `volts` until the page shows it; the clock moved on meanwhile, so
    // that every wait of the worker ends, however late it began.
    void Read(double volts)
    {
        m_control.m_dReading = volts;
        const QString shown = QString::number(volts, 'f', 2);
        ASSERT_TRUE(WaitFor([&] {
            m_frame.m_clock.Advance(60);
            return m_pPage->GetDlgItemText(CSupplyVoltagePage::IDC_READING) == shown;
        }));
    }
    static bool WaitFor(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 5000 && !condition(); ++i)
            plat::SleepWithMessages(1);
        return condition();
    }
    bool SheetOpenToTheUser() const
    {
        bool enabled = m_sheet->AreSheetButtonsEnabled();
        for (int id : {int(plat::IDOK), int(plat::IDCANCEL), int(plat::IDHELP)})
            enabled = enabled && m_sheet->GetDlgItem(id)->isEnabled();
        return enabled;
    }

    pagetest::RecordingPageFrame m_frame;
    pagetest::HostWindowStandIn m_hostWindow;
    pagetest::ControlWindowStandIn m_control{m_hostWindow, m_frame.m_pribor};
    CCheckProfile m_profile;
    ProtocolData m_table{m_profile};
    CPageProtocolView m_view{m_table, {}};
    plat::TestAnswerer m_answerer;
    std::unique_ptr<CCheckSheet> m_sheet;
    gorlimb::CPageProv202* m_pPage = nullptr;
};

TEST_F(GorlimbSupplyWorker, OnlyTheControlWindowGetsTheCommandsInTheHostsOrder)
{
    m_answerer.Answer(plat::IDOK, "Установите напряжение Uпит=220В");
    StartStop();
    ASSERT_TRUE(m_pPage->IsMeasureThreadRunning());
    Read(6.123);
    EXPECT_EQ(m_pPage->GetDlgItemText(CSupplyVoltagePage::IDC_READING), "6.12");
    Read(6.5);
    m_pPage->SendCommand(CSupplyVoltagePage::IDC_NEXT);
    EXPECT_EQ(m_pPage->m_strCell[0], "6.50");
    EXPECT_EQ(m_pPage->Norms()[0], 1);
    StartStop();
    EXPECT_FALSE(m_pPage->IsMeasureThreadRunning());
    EXPECT_TRUE(m_frame.Take().empty()) << "nothing through the main frame";

    const std::vector<Sent> sent = m_control.Received();
    const std::vector<Sent> first = {{UM_REMOTE_MODE, CMD_ON, 0},
                                     {UM_LFMULT, CMD_ON, kMeterTimeCode},
                                     {UM_LFMULT, CMD_SET_RANGE_U, 3},
                                     {UM_LFMULT, CMD_RESTART_FREQ, 1},
                                     {UM_LFMULT, CMD_ON, PART_VOLTMETER}};
    const std::vector<Sent> last = {{UM_LFMULT, CMD_OFF, CMD_OFF}, {UM_REMOTE_MODE, CMD_OFF, 0}};
    ASSERT_GE(sent.size(), first.size() + 2 + last.size());
    EXPECT_EQ(std::vector<Sent>(sent.begin(), sent.begin() + 5), first);
    EXPECT_EQ(std::vector<Sent>(sent.end() - 2, sent.end()), last);
    for (auto it = sent.begin() + 5; it != sent.end() - 2; ++it)
        EXPECT_EQ(*it, (Sent{UM_LFMULT, CMD_READ_U, 0}));
}

TEST_F(GorlimbSupplyWorker, StopInsideTheWorkersSendEndsItAndANewStartReadsAgain)
{
    m_answerer.Answer(plat::IDOK, "Установите напряжение Uпит=220В");
    m_answerer.Answer(plat::IDOK, "Установите напряжение Uпит=220В");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        StartStop();
        ASSERT_TRUE(m_pPage->IsMeasureThreadRunning());
        EXPECT_FALSE(SheetOpenToTheUser());
        Read(5.0 + run);
        // The worker's next read, while this thread serves nothing: the worker is held in its
        // send to the control window or to the page when the stop comes.
        const int reads = m_control.m_nReads;
        for (int i = 0; i < 10; ++i) {
            m_frame.m_clock.Advance(60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        StartStop();
        EXPECT_FALSE(m_pPage->IsMeasureThreadRunning());
        EXPECT_FALSE(m_pPage->IsRunning());
        EXPECT_GT(m_control.m_nReads, reads);
        EXPECT_TRUE(SheetOpenToTheUser());
        EXPECT_EQ(m_control.Received().back(), (Sent{UM_REMOTE_MODE, CMD_OFF, 0}));
    }
}

}  // namespace supply_worker_test
