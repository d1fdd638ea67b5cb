// A check page that measures on its worker thread in a check sheet: while the body runs the
// sheet's OK, Cancel and Help are off and closing is refused; a stop while the body has just
// set a control through the page and waits returns, and the buttons come back; with no body
// running a stop is 1; a page that closes stops its body.
#include "CheckPage.h"
#include "CheckSheet.h"
#include "PageProtocolView.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <atomic>

namespace measure_thread_page_test {

constexpr plat::UINT WM_SHOW_VALUE = plat::WM_USER + 11;
constexpr int kValueEdit = 1190;

class CMeasuringPage : public CCheckPage {
public:
    CMeasuringPage(const CPageContext& context) : CCheckPage(300, 1, CCheckPageRule{}, 10, &context.host) {}

    std::atomic<int> m_nShown{0};
    std::atomic<bool> m_bEnded{false};

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message != WM_SHOW_VALUE)
            return CCheckPage::WindowProc(message, wParam, lParam);
        SetDlgItemText(kValueEdit, QString::number(int(wParam)));
        ++m_nShown;
        return 0;
    }

protected:
    void BuildTemplate() override
    {
        const CCheckPageIds& ids = m_rule.ids;
        plat::BuildDialogTemplate(*this, {350, 230, {{plat::DialogControl::group, ids.nFrame, {4, 7, 342, 216}, ""},
                                                     {plat::DialogControl::edit, ids.Cell(0), {20, 30, 60, 12}, ""},
                                                     {plat::DialogControl::edit, kValueEdit, {20, 50, 60, 12}, ""},
                                                     {plat::DialogControl::button, ids.nStartStop, {20, 190, 50, 14}, "Старт"}}});
    }
    // One value shown, then a wait that only a stop ends (the test's clock stands still).
    int Measure() override
    {
        plat::SendMessage(GetSafeHwnd(), WM_SHOW_VALUE, 42, 0);
        while (!StopMeasureRequested())
            WaitMeasure(60000);
        m_bEnded = true;
        return 0;
    }
};

class MeasureThreadPageTest : public testing::Test {
protected:
    MeasureThreadPageTest()
    {
        m_profile.m_nCells = {3};
        m_row.nCheckId = 134;
        m_row.bScheme = false;
        m_row.pages = {{[](const CPageContext& context) { return std::make_unique<CMeasuringPage>(context); }}};
    }
    CMeasuringPage& Open()
    {
        m_pSheet = std::make_unique<CCheckSheet>(m_row, CSchemeLayout{}, &m_frame, false,
                                                 CPageContext{m_frame.m_host, m_view});
        EXPECT_TRUE(m_pSheet->CreateModeless("#32770"));
        return dynamic_cast<CMeasuringPage&>(*m_pSheet->Pages().back());
    }
    bool ButtonEnabled(int id) const { return m_pSheet->GetDlgItem(id) && m_pSheet->GetDlgItem(id)->isEnabled(); }

    pagetest::RecordingPageFrame m_frame;
    CCheckProfile m_profile;
    ProtocolData m_table{m_profile};
    CPageProtocolView m_view{m_table, {}};
    CSheetRow m_row;
    std::unique_ptr<CCheckSheet> m_pSheet;
};

TEST_F(MeasureThreadPageTest, ButtonsAreOffWhileTheBodyRunsAndStopReturns)
{
    CMeasuringPage& page = Open();
    EXPECT_EQ(page.StopMeasureThread(), 1);
    m_pSheet->EnableSheetButtons(false);
    ASSERT_EQ(page.StartMeasureThread(), 0);
    while (page.m_nShown == 0)
        plat::SleepWithMessages(1);
    for (int id : {int(plat::IDOK), int(plat::IDCANCEL), int(plat::IDHELP)})
        EXPECT_FALSE(ButtonEnabled(id)) << id;
    m_pSheet->OnCancel();
    EXPECT_TRUE(m_pSheet->isVisible());

    EXPECT_EQ(page.StopMeasureThread(), 0);
    m_pSheet->EnableSheetButtons(true);
    EXPECT_TRUE(page.m_bEnded);
    EXPECT_EQ(page.GetDlgItemText(kValueEdit), "42");
    EXPECT_FALSE(page.IsMeasureThreadRunning());
    for (int id : {int(plat::IDOK), int(plat::IDCANCEL)})
        EXPECT_TRUE(ButtonEnabled(id)) << id;
    EXPECT_EQ(page.StopMeasureThread(), 1);
}

TEST_F(MeasureThreadPageTest, ClosingPageStopsItsBody)
{
    CMeasuringPage& page = Open();
    ASSERT_EQ(page.StartMeasureThread(), 0);
    while (page.m_nShown == 0)
        plat::SleepWithMessages(1);
    m_pSheet->DestroyWindow();
    EXPECT_TRUE(page.m_bEnded);
}

}  // namespace measure_thread_page_test
