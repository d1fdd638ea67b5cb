// Quilbrex's main window against the real host, on the emulator's instrument and without one:
// the link indicator after the announcement and after the relayed commands the host answers or
// does not, the DC-source variant's tips, the host's stop-watch keeping the program open, and
// pictures of the window with a composed page, with the instrument and in demo mode.
#include "QuilbrexOnHostSetup.h"

#include "TestPicture.h"
#include "ZemilMessages.h"
#include "host/include/HostInterface.h"

#include <QAction>
#include <QLabel>

namespace {

void ShowCheck(CCheckFrame& frame, unsigned checkId)
{
    CLeftView& tree = *frame.TreeView();
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if (tree.GetItemData(*it) == checkId)
            tree.SelectItem(*it);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// An instrument whose LF generator gives 5 V: the host reports the DC source's low-voltage
// variant.
class QuilbrexOnHost : public RorOnHost {
protected:
    void SetUp() override
    {
        CModelVariant variant;
        variant.m_nOptions2 = 0x0D;
        ASSERT_EQ(StartEmulator("COM71", Device::none, variant), "");
        WriteRecentProtocol();
        StartHost();
    }
};

TEST_F(QuilbrexOnHost, TheIndicatorFollowsTheHostsAnswersAndTheDcVariantNamesTheSource)
{
    ASSERT_EQ(StartProgram(), "");
    const quilbrex::CQuilbrexApp& app = m_app;
    const plat::TestAnswerer& answerer = m_answerer;
    CCheckFrame& frame = *app.MainFrame();
    const plat::HWND window = frame.GetSafeHwnd();
    EXPECT_EQ(frame.LinkIndicator()->text(), ":)") << "the host answered the announcement";
    plat::SendMessage(window, UM_HFGEN, CMD_SET_FREQ_HF, 10000000);
    EXPECT_EQ(frame.LinkIndicator()->text(), ":(") << "the host answers no generator command";
    plat::SendMessage(window, UM_HFMULT, CMD_READ_U, 0);
    EXPECT_EQ(frame.LinkIndicator()->text(), ":)");
    plat::SendMessage(window, UM_HFGEN, CMD_OFF, CMD_OFF);

    ASSERT_TRUE(WaitFor([&] { return app.m_pVirtualPribor->m_OperTok.m_nAux5.Get() != 0; }));
    plat::SendMessage(window, UM_HFMULT, CMD_READ_U, 0);
    EXPECT_EQ(frame.BarButton(32780)->toolTip(), "U огр");
    EXPECT_EQ(frame.BarButton(32780)->statusTip(), "U огр");
    for (unsigned id : {32785u, 32783u, 32788u, 32789u, 32791u, 32792u, 32790u})
        EXPECT_EQ(frame.BarButton(id)->toolTip(), "") << id;

    EXPECT_FALSE(frame.TreeView()->HasBackground()) << "no demo picture with an instrument";
    frame.resize(1000, 640);
    ShowCheck(frame, 158);
    const QString page = frame.View()->toPlainText();
    EXPECT_NE(page.indexOf("500\\1450\nПрошла"), -1) << page.toStdString();
    EXPECT_EQ(page.indexOf("\n9\n"), -1) << "commands 9 to 32 are hidden";
    EXPECT_TRUE(zemiltest::SavePicture(frame, "quilbrex_main_instrument.png"));
    EXPECT_TRUE(answerer.Shown().empty());
}

// The host's stop-watch runs while no window of it is open: the close is refused with 32821
// until it is stopped.
TEST_F(QuilbrexOnHost, TheRunningStopwatchRefusesTheClose)
{
    ASSERT_EQ(StartProgram(), "");
    const quilbrex::CQuilbrexApp& app = m_app;
    plat::TestAnswerer& answerer = m_answerer;
    CCheckFrame& frame = *app.MainFrame();
    frame.show();
    plat::SendMessage(frame.GetSafeHwnd(), UM_STOPWATCH, CMD_ON, 0);
    ASSERT_EQ(app.m_pVirtualPribor->m_MSec.m_nAux1.Get(), 1);
    answerer.Answer(plat::IDOK);
    EXPECT_FALSE(frame.close());
    ASSERT_EQ(answerer.Texts().size(), 1u);
    EXPECT_EQ(answerer.Texts()[0], plat::LoadString(32821));
    plat::SendMessage(frame.GetSafeHwnd(), UM_STOPWATCH, CMD_OFF, 0);
    EXPECT_EQ(app.m_pVirtualPribor->m_MSec.m_nAux1.Get(), 0);
}

using QuilbrexWithoutInstrument = RorOnHost;

TEST_F(QuilbrexWithoutInstrument, DemoPictureBehindTheTreeBesideACheckPage)
{
    WriteRecentProtocol();
    StartHost();
    quilbrex::CQuilbrexApp& app = m_app;
    const plat::TestAnswerer& answerer = m_answerer;
    ASSERT_TRUE(app.InitInstance());
    CCheckFrame& frame = *app.MainFrame();
    frame.resize(1000, 640);
    EXPECT_TRUE(frame.TreeView()->HasBackground());
    EXPECT_EQ(frame.View()->GetCurrentCheckId(true), 130u);
    ShowCheck(frame, 132);
    EXPECT_NE(frame.View()->toPlainText().indexOf("ПС Озерная"), -1);
    EXPECT_TRUE(zemiltest::SavePicture(frame, "quilbrex_main_demo.png"));
    EXPECT_TRUE(answerer.Shown().empty());
}

// Without the instrument Старт on a measuring sheet says that the check needs it and leaves the
// sheet open, the page stopped, for the values the user types.
TEST_F(QuilbrexWithoutInstrument, StartOnAMeasuringSheetLeavesItOpen)
{
    WriteRecentProtocol([](ProtocolData& table) { SetProtocolValue(table, 2, 10, "100"); });
    StartHost();
    ASSERT_TRUE(m_app.InitInstance());
    AnswerBox("Без подключенного прибора измерения не выполняются. Значения можно ввести вручную.");
    bool played = false;
    RunCheck<CPageProv>(140, [&](CPageProv& page, plat::CPropertySheet& sheet) {
        page.SendCommand(CPageProv::IDC_START_STOP);
        EXPECT_FALSE(page.IsRunning());
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            plat::RealSleep(10);
        }
        EXPECT_TRUE(sheet.isVisible()) << "the sheet stays open";
        EXPECT_EQ(page.GetDlgItemText(CPageProv::IDC_START_STOP).toStdString(), "Старт");
        played = true;
    });
    EXPECT_TRUE(played);
    int boxes = 0;
    for (const plat::ShownBox& shown : m_answerer.Shown())
        boxes += shown.kind == plat::ShownBox::messageBox;
    EXPECT_EQ(boxes, 1) << "the one box, and no word of a lost link";
}

}  // namespace
