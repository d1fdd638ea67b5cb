// A page on the second line's base against the real host on the emulator's instrument: what it
// switches on reaches the instrument, and a stop inside a tick's wait or the sheet closed in the
// middle of a run leaves the instrument's generator off, nothing sent after the wait.
#include "QuilbrexOnHostSetup.h"

#include "CheckSheet.h"
#include "PageProtocolView.h"
#include "TestPageProv.h"
#include "TestPicture.h"

#include <QTimer>

namespace {

using secondlinetest::CTestPageProv;

// The instrument alone, without the receiver.
class PageBaseOnHost : public RorOnHost {
protected:
    void SetUp() override
    {
        ASSERT_EQ(StartEmulator("COM73", Device::none), "");
        WriteRecentProtocol();
        StartHost();
        ASSERT_EQ(StartProgram(), "");
        m_row.nCheckId = 140;
        m_row.nPicture[0] = m_row.nPicture[1] = 250;
        m_row.pages.push_back({[this](const CPageContext& context) {
            auto page = std::make_unique<CTestPageProv>(&context.host);
            m_pPage = page.get();
            return page;
        }});
        m_pSheet = std::make_unique<CCheckSheet>(m_row, CSchemeLayout{1224}, m_app.MainFrame(), false,
                                                 CPageContext{m_app, m_protocolView});
        ASSERT_TRUE(m_pSheet->CreateModeless("#32770"));
        ASSERT_TRUE(m_pSheet->SetActivePage(1));
        m_pPage->m_dLevel = 1.0;
    }
    void TearDown() override
    {
        if (m_pSheet && m_pSheet->GetSafeHwnd())
            m_pSheet->DestroyWindow();
        m_pSheet.reset();
        RorOnHost::TearDown();
    }
    double GeneratorLevel() { return m_emulator.Model().SourceLevel(CWiring::hfGen); }
    void Start()
    {
        m_pPage->SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(m_pPage->IsRunning());
        ASSERT_TRUE(WaitFor([&] { return GeneratorLevel() > 0.5; })) << GeneratorLevel();
    }
    // One tick whose wait runs `step`, as a click or the close box does meanwhile.
    void TickRunning(std::function<void()> step)
    {
        m_pPage->duringWait = [this, step] { QTimer::singleShot(0, m_pPage, step); };
        m_pPage->SendMessage(plat::WM_TIMER, m_pPage->m_nTimerId, 0);
    }

    const CPageProtocolView m_protocolView{m_app.m_protocol, {}};
    CSheetRow m_row;
    std::unique_ptr<CCheckSheet> m_pSheet;
    CTestPageProv* m_pPage = nullptr;
};

TEST_F(PageBaseOnHost, StopInsideATicksWaitLeavesTheGeneratorOff)
{
    EXPECT_EQ(m_pPage->m_pFrame, m_app.MainFrame());
    Start();
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "quilbrex_test_page_running.png"));
    TickRunning([this] { m_pPage->SendCommand(CPageProv::IDC_START_STOP); });
    EXPECT_FALSE(m_pPage->IsRunning());
    EXPECT_EQ(m_pPage->m_nTicksAfterWait, 0);
    EXPECT_TRUE(WaitFor([&] { return GeneratorLevel() == 0.0; })) << GeneratorLevel();
    EXPECT_TRUE(m_answerer.Shown().empty());
}

TEST_F(PageBaseOnHost, ClosingTheSheetMidRunLeavesTheGeneratorOff)
{
    Start();
    TickRunning([this] { m_pSheet->DestroyWindow(); });
    EXPECT_FALSE(m_pPage->IsRunning());
    EXPECT_EQ(m_pPage->m_nTicksAfterWait, 0);
    EXPECT_TRUE(WaitFor([&] { return GeneratorLevel() == 0.0; })) << GeneratorLevel();
}

}  // namespace
