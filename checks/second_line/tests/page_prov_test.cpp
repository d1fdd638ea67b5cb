// The second line's page base in a sheet, on a frame that records what the page sends: the
// main frame taken at every activation, Start's order and Stop's switching off, a stop inside a
// tick's wait, a tick while busy, the busy indicator, a close in the middle of a run, the units
// on the messages and the header's readers.
#include "RecordingPageFrame.h"
#include "TestPageProv.h"

#include "ProtocolData.h"
#include "platform/propertysheet.h"
#include "platform/ui.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using pagetest::Sent;
using secondlinetest::CTestPageProv;

class PageProvTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_sheet.AddPage(&m_page);
        ASSERT_TRUE(m_sheet.CreateModeless("#32770"));
        // A sheet that is no check's hands the page no frame: the test gives it one.
        m_page.m_pFrame = &m_frame;
    }
    void TearDown() override
    {
        if (m_sheet.GetSafeHwnd())
            m_sheet.DestroyWindow();
    }
    // One message of the page's timer, as the timer sends it.
    void Tick() { m_page.SendMessage(plat::WM_TIMER, m_page.m_nTimerId, 0); }
    // The step runs inside the tick's wait, as a click does.
    void Later(std::function<void()> step) { QTimer::singleShot(0, &m_page, std::move(step)); }
    std::string Spin() const { return m_page.GetDlgItem(CPageProv::IDC_SPIN)->property("text").toString().toStdString(); }

    pagetest::RecordingPageFrame m_frame;
    CTestPageProv m_page{&m_frame.m_host};
    plat::CPropertySheet m_sheet{"Лист", nullptr};
};

const std::vector<Sent> kSwitchOn = {
    {UM_RELAYS, CMD_ON, 0}, {UM_HFMULT, CMD_ON, 2344}, {UM_HFGEN, CMD_ON, 0},
    {UM_HFGEN, CMD_SET_FREQ_HF, 10000000}, {UM_HFGEN, CMD_SET_LEVEL_HF, 0},  // 0.0005 V goes out as 0
};
const std::vector<Sent> kSwitchOff = {{UM_HFGEN, CMD_OFF, CMD_OFF}, {UM_HFMULT, CMD_OFF, CMD_OFF}, {UM_RELAYS, CMD_OFF, 0}};

TEST_F(PageProvTest, StartSwitchesOnInItsOrderStopSwitchesAllOff)
{
    m_page.SendCommand(CPageProv::IDC_START_STOP);
    ASSERT_TRUE(m_page.IsRunning());
    EXPECT_EQ(m_frame.Take(), kSwitchOn);
    EXPECT_EQ(m_page.GetDlgItem(CPageProv::IDC_START_STOP)->property("text").toString(), "Стоп");
    m_page.SendCommand(CPageProv::IDC_START_STOP);
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_frame.Take(), kSwitchOff);
    EXPECT_EQ(m_page.m_nTimerId, 0u);
    EXPECT_EQ(m_page.GetDlgItem(CPageProv::IDC_START_STOP)->property("text").toString(), "Старт");
}

// Stop inside a tick's wait: the tick sends nothing more, every instrument is off.
TEST_F(PageProvTest, StopInsideATicksWaitSendsNothingMore)
{
    m_page.SendCommand(CPageProv::IDC_START_STOP);
    m_frame.Take();
    m_page.duringWait = [this] { Later([this] { m_page.SendCommand(CPageProv::IDC_START_STOP); }); };
    Tick();
    ASSERT_FALSE(m_page.IsRunning());
    std::vector<Sent> expected = {{UM_HFMULT, CMD_READ_U, 2344}};
    expected.insert(expected.end(), kSwitchOff.begin(), kSwitchOff.end());
    Tick();
    EXPECT_EQ(m_frame.Take(), expected);
    EXPECT_EQ(m_page.m_nTicks, 1);
    EXPECT_EQ(m_page.m_nTicksAfterWait, 0);
}

// A timer message while a tick waits only turns the indicator; each Start begins it at "|".
TEST_F(PageProvTest, ATickWhileBusyOnlyTurnsTheIndicator)
{
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        m_page.m_nTicks = 0;
        m_page.SendCommand(CPageProv::IDC_START_STOP);
        std::vector<std::string> shown;
        m_page.m_bBusy = 1;  // as while a tick waits
        for (int i = 0; i < 6; ++i) {
            m_page.SendMessage(plat::WM_TIMER, m_page.m_nTimerId, 0);
            shown.push_back(Spin());
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"|", "\\", "--", "/", "|", "\\"}));
        EXPECT_EQ(m_page.m_nTicks, 0);
        m_page.m_bBusy = 0;
        m_page.SendCommand(CPageProv::IDC_START_STOP);
    }
}

// The sheet closed in the middle of a run, inside a tick's wait: the timer goes, all goes off.
TEST_F(PageProvTest, ClosingTheSheetMidRunSwitchesAllOff)
{
    m_page.SendCommand(CPageProv::IDC_START_STOP);
    m_frame.Take();
    m_page.duringWait = [this] { Later([this] { m_sheet.DestroyWindow(); }); };
    Tick();
    EXPECT_FALSE(m_page.IsRunning());
    std::vector<Sent> sent = m_frame.Take();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), (Sent{UM_HFMULT, CMD_READ_U, 2344}));
    EXPECT_EQ(std::vector<Sent>(sent.begin() + 1, sent.end()), kSwitchOff);
    EXPECT_EQ(m_page.m_nTicksAfterWait, 0);
}

}  // namespace
