// Morvane's main frame with the real instrument plug-ins and a stand-in host: windows opened
// and closed by their buttons and by the pages' CMD_OPEN_WINDOW, announced to the host, the
// missing plug-in named, the DC source and the LF generator excluding each other, the host's
// notifications, the close guard and the closing order, and a picture of it all.
#include "BuildTree.h"
#include "MorvaneAppTestKit.h"

#include "CheckFrame.h"
#include "MorvaneProfile.h"
#include "FACGen.h"
#include "MultimetrN.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "checks/common/tests/MappedFiles.h"
#include "checks/common/tests/StandInHost.h"
#include "host/include/HostInterface.h"
#include "platform/profile.h"
#include "platform/resources.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using instrtest::Posted;

// Builds the library name the mapping checks look for. The box of the missing plug-in test names
// Embrathil.dll, while the file copied there is libembrathil.so.
std::string PluginFile(const CInstrumentInfo& info) { return "lib" + plat::ModuleName(info.file) + ".so"; }

class MorvaneInstruments : public CheckAppTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines after it work on the application and its
        // instrument record. The device number and state bits are filled in before the frame
        // exists, and the caption test later looks for this 5.
        CheckAppTest::SetUp();
        Pribor().m_nDeviceNumber = 5;
        Pribor().m_nStateBits = 0xFFFF;
        App().m_hHostWnd = m_host.GetSafeHwnd();
        m_pFrame = std::make_unique<CCheckFrame>(App());
        ASSERT_TRUE(m_pFrame->Create());
        Frame().Instruments().SetFolder(zemiltest::BinFolder());
        m_host.Take();
    }
    void TearDown() override
    {
        // The frame was built on a reference to the application, so it goes before the base class
        // tears that down.
        m_pFrame.reset();
        CheckAppTest::TearDown();
    }

    CCheckFrame& Frame() { return *m_pFrame; }
    plat::UINT FindHost() { return App().FindHostMessage(); }
    plat::LRESULT SendToFrame(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam = 0)
    {
        // SendMessage returns only after the frame has handled the message, so a test can check
        // the outcome on its next line and compare the frame's answer.
        return plat::SendMessage(Frame().GetSafeHwnd(), message, wParam, lParam);
    }
    // The host's notification, as the host sends it.
    plat::LRESULT Notify(plat::WPARAM code) { return SendToFrame(App().FindChildMessage(), code, 1); }

    CStandInHost m_host;
    std::unique_ptr<CCheckFrame> m_pFrame;
};

// Each button opens its window from its plug-in, announced to the host before the window is
// created (the selective voltmeter after); the second press closes it and the plug-in leaves.
TEST_F(MorvaneInstruments, EachButtonOpensItsWindowAnnouncedAndAgainClosesItUnloaded)
{
    for (const CInstrumentInfo& info : InstrumentTable()) {
        SCOPED_TRACE(info.file);
        // The reference is held across opening and closing: the slot stays where it is, and only
        // its window and plug-in come and go.
        const CInstrumentSlot& slot = Frame().Instruments().Slot(info.kind);
        // One entry is added per announcement, so the comparison below checks the number of
        // announcements as well as their timing. A second announcement would make the vector too
        // long, a missing one would leave it empty.
        std::vector<bool> createdWhenAnnounced;
        m_host.onMessage = [&](plat::UINT message, plat::WPARAM wParam) {
            if (message == FindHost() && wParam == CMD_INSTRUMENT_OPENED)
                createdWhenAnnounced.push_back(slot.IsCreated());
        };
        Frame().BarButton(info.command)->trigger();
        EXPECT_TRUE(slot.IsCreated());
        EXPECT_TRUE(slot.Window()->isVisible());
        EXPECT_TRUE(IsMapped(PluginFile(info)));
        // The expected vector has a single element, true for the selective voltmeter and false for
        // the other kinds.
        EXPECT_EQ(createdWhenAnnounced, std::vector<bool>{info.kind == InstrumentKind::SelectiveVoltmeter});
        Frame().BarButton(info.command)->trigger();
        EXPECT_FALSE(slot.IsLoaded());
        EXPECT_EQ(slot.Window(), nullptr);
        EXPECT_FALSE(IsMapped(PluginFile(info)));
        // The hook captures this round's locals by reference, so it is removed before they go out
        // of scope. The Take after it keeps this window's messages out of the next round.
        m_host.onMessage = nullptr;
        m_host.Take();
    }
    EXPECT_TRUE(Answerer().Shown().empty());
}

TEST_F(MorvaneInstruments, APagesOpenWindowTogglesTheWindowAndNeverReachesTheHost)
{
    EXPECT_EQ(SendToFrame(UM_LFMULT, CMD_OPEN_WINDOW), 0);
    EXPECT_TRUE(Frame().IsLfMultimeterOpen());
    EXPECT_EQ(SendToFrame(UM_LFMULT, CMD_OPEN_WINDOW), 0);
    EXPECT_FALSE(Frame().IsLfMultimeterOpen());
    // The queue covers both the opening and the closing. Other commands under UM_LFMULT are
    // allowed, but a message with a different number must be exactly the announcement, with a zero
    // last parameter.
    for (const Posted& received : m_host.Take()) {
        EXPECT_NE(received.wParam, CMD_OPEN_WINDOW);
        if (received.message != UM_LFMULT) {
            EXPECT_EQ(received, (Posted{FindHost(), CMD_INSTRUMENT_OPENED, 0}));
        }
    }
}

TEST_F(MorvaneInstruments, AMissingPluginIsNamedAndTheNextClickTriesAgain)
{
    // The trailing slash is needed because the file name is appended to this string directly when
    // the plug-in is copied in.
    const std::string folder = File("programs/");
    std::filesystem::create_directories(folder);
    Frame().Instruments().SetFolder(folder);
    Answerer().Answer(plat::IDOK, "DLL - Embrathil.dll не найдена");
    Frame().OnCommand(32785);
    EXPECT_FALSE(Frame().Instruments().IsOpen(InstrumentKind::HfGenerator));
    EXPECT_TRUE(m_host.Take().empty()) << "nothing else happens";
    // The folder is not set again after the copy, so the second click succeeds only if the earlier
    // failure was not remembered and the file is looked for afresh.
    std::filesystem::copy_file(zemiltest::BinFolder() + "libembrathil.so", folder + "libembrathil.so");
    Frame().OnCommand(32785);
    EXPECT_TRUE(Frame().Instruments().Slot(InstrumentKind::HfGenerator).IsCreated());
    // Still the one box from the first click: the successful second click added none.
    ASSERT_EQ(Answerer().Shown().size(), 1u);
    Frame().OnCommand(32785);
    EXPECT_FALSE(IsMapped("libembrathil.so"));
}

// A window that cannot be created (no set-up record to open it on) leaves at once, unloaded,
// without a message.
TEST_F(MorvaneInstruments, AWindowThatCannotBeCreatedLeavesAtOnce)
{
    // The plug-in folder is still the full one from SetUp, so it is the creation of the window
    // that fails here and not the search for its library.
    App().m_pSetup = nullptr;
    Frame().OnCommand(32783);
    EXPECT_FALSE(Frame().Instruments().IsOpen(InstrumentKind::HfMultimeter));
    EXPECT_FALSE(IsMapped("libirsellane.so"));
    EXPECT_TRUE(Answerer().Shown().empty());
}

// While either window exists the other's button is disabled and its command does nothing; a
// page still opens it.
TEST_F(MorvaneInstruments, TheDcSourceAndTheLfGeneratorExcludeEachOther)
{
    // Each round holds the command that opens a window, the command it shuts out, and the message
    // a page uses for the shut-out instrument. The second round swaps the roles, so the exclusion
    // is checked both ways.
    for (auto [open, other, otherMessage] : {std::tuple{32788u, 32780u, unsigned(UM_DCSOURCE)},
                                             std::tuple{32780u, 32788u, unsigned(UM_LFGEN)}}) {
        SCOPED_TRACE(open);
        EXPECT_TRUE(Frame().BarButton(other)->isEnabled());
        Frame().OnCommand(open);
        EXPECT_FALSE(Frame().BarButton(other)->isEnabled());
        EXPECT_TRUE(Frame().BarButton(open)->isEnabled());
        // The command is given to the frame directly, past the disabled button, so the handler
        // itself has to refuse it.
        Frame().OnCommand(other);
        const InstrumentKind otherKind = InstrumentOfCommand(other)->kind;
        EXPECT_FALSE(Frame().Instruments().IsOpen(otherKind));
        SendToFrame(otherMessage, CMD_OPEN_WINDOW);
        EXPECT_TRUE(Frame().Instruments().IsOpen(otherKind));
        Frame().CloseAllInstruments();
        SendToFrame(otherMessage, CMD_REFRESH);  // any command updates the buttons
        EXPECT_TRUE(Frame().BarButton(other)->isEnabled());
    }
}

TEST_F(MorvaneInstruments, TheHostsNotifications)
{
    EXPECT_EQ(Notify(CMD_PING), CMD_PING);
    // A code without an answer of its own gets the registered message number back, the same answer
    // as the set-up change below; the ping above is answered with its own code.
    EXPECT_EQ(Notify(4711), plat::LRESULT(App().FindChildMessage()));
    EXPECT_EQ(Frame().LinkIndicator()->text(), ":(") << "the stand-in host sent no set-up yet";
    EXPECT_EQ(Notify(CMD_SETUP_CHANGED), plat::LRESULT(App().FindChildMessage()));
    EXPECT_EQ(Frame().LinkIndicator()->text(), ":)");
    EXPECT_EQ(Frame().windowTitle().toStdString(), App().Document()->GetTitle()) << "the caption refreshed";
    EXPECT_NE(App().Document()->GetTitle().find("прибор-5"), std::string::npos);
}

// The LF multimeter shows the overload the host reports; a window object not yet created takes
// the host's state inside the announcement and is told nothing.
TEST_F(MorvaneInstruments, TheSetupNotificationReachesEveryWindowObject)
{
    Frame().OnCommand(32789);
    auto* lf = static_cast<jovastrel::CMultimetrN*>(Frame().Instruments().Slot(InstrumentKind::LfMultimeter).Window());
    // The two values are told apart: -1.0 in the host's record must end as -9999.0 in the window,
    // while the current of 0.25 arrives unchanged.
    Pribor().m_LMult.m_dU = -1.0;
    Pribor().m_LMult.m_dI = 0.25;
    const QString currentBefore = lf->m_pScreenI->GetText();
    Notify(CMD_SETUP_CHANGED);
    EXPECT_EQ(lf->m_dU, -9999.0) << "CMD_OVERLOAD, not CMD_REFRESH";
    EXPECT_EQ(lf->m_dI, 0.25);
    EXPECT_NE(lf->m_pScreenI->GetText(), currentBefore) << "the current shown";

    Pribor().m_HGen.m_dU = 2.5;
    Pribor().m_HGen.m_dFreq = 150000.0;
    const CInstrumentSlot& hf = Frame().Instruments().Slot(InstrumentKind::HfGenerator);
    bool tookItUncreated = false;
    // The notification is sent from inside the host's handling of the announcement, while the
    // frame is still opening the window. At that moment the window object exists but is not
    // created, and it must already hold the 2.5 and 150000 set above.
    m_host.onMessage = [&](plat::UINT message, plat::WPARAM wParam) {
        if (message != App().FindHostMessage() || wParam != CMD_INSTRUMENT_OPENED)
            return;
        Notify(CMD_SETUP_CHANGED);
        const auto* window = static_cast<const embrathil::CFACGen*>(hf.Window());
        tookItUncreated = !hf.IsCreated() && window->m_dUAC == 2.5 && window->m_dFAC == 150000.0;
    };
    Frame().OnCommand(32785);
    // The flag starts false and is set only in the hook, so this also fails if the announcement
    // never came.
    EXPECT_TRUE(tookItUncreated);
    EXPECT_TRUE(hf.IsCreated());
}

TEST_F(MorvaneInstruments, AWorkingInstrumentKeepsTheProgramOpenOtherwiseAllCloseInOrder)
{
    // The page messages are used instead of the buttons because the DC source and the LF generator
    // shut each other out by command; only this way are all the windows open together.
    for (const CInstrumentInfo& info : InstrumentTable())
        SendToFrame(info.message, CMD_OPEN_WINDOW);
    Frame().show();
    auto* hf = static_cast<embrathil::CFACGen*>(Frame().Instruments().Slot(InstrumentKind::HfGenerator).Window());
    // One working instrument is enough to refuse the close. The refusal is expected twice, once
    // for the frame's own close and once for the host's request, hence an answer registered before
    // each.
    hf->m_bOnUAC = 1;
    const std::string refusal = plat::LoadString(32821);
    Answerer().Answer(plat::IDOK, refusal);
    EXPECT_FALSE(Frame().close());
    Answerer().Answer(plat::IDOK, refusal);
    Notify(CMD_CLOSE_PROGRAM);
    // Pending events are run first, so a close still waiting in the queue would have taken effect
    // before the checks below.
    instrtest::Pump();
    EXPECT_EQ(Answerer().Shown().size(), 2u);
    EXPECT_TRUE(Frame().isVisible());
    for (const CInstrumentInfo& info : InstrumentTable())
        EXPECT_TRUE(Frame().Instruments().IsOpen(info.kind)) << info.file;

    // Each window, closing, switches its instrument off through the frame: the host hears it
    // in the closing order.
    hf->m_bOnUAC = 0;
    // Drops the messages of the opening and of the refused closes, so that only the closing itself
    // is recorded.
    m_host.Take();
    Frame().CloseAllInstruments();
    std::vector<unsigned> order;
    // Runs of the same message number count once, since a window may send several commands as it
    // closes. A number that came back after another one would be listed again and break the
    // comparison.
    for (const Posted& received : m_host.Take())
        if (order.empty() || order.back() != received.message)
            order.push_back(received.message);
    EXPECT_EQ(order, (std::vector<unsigned>{UM_LFMULT, UM_HFMULT, UM_HFGEN, UM_LFGEN, UM_SELV, UM_RELAYS,
                                            UM_STOPWATCH, UM_DCSOURCE}));
    // The windows are opened again so that the frame's own close, and not CloseAllInstruments
    // called by the test, has to close them and unload their plug-ins.
    for (const CInstrumentInfo& info : InstrumentTable())
        SendToFrame(info.message, CMD_OPEN_WINDOW);
    EXPECT_TRUE(Frame().close());
    for (const CInstrumentInfo& info : InstrumentTable())
        EXPECT_FALSE(IsMapped(PluginFile(info))) << info.file;
    EXPECT_TRUE(Frame().IsBarStateValid(CCheckApp::ProfileName(morvane::MorvaneProfile())));
    // The default of 0 differs from SW_SHOWNORMAL, so a missing entry fails too.
    EXPECT_EQ(plat::GetProfileInt("Window POS", "State window", 0), unsigned(plat::SW_SHOWNORMAL));
    EXPECT_FALSE(plat::GetProfileString(CCheckApp::ProfileName(morvane::MorvaneProfile()).c_str(), "Bars", "").empty());
}

TEST_F(MorvaneInstruments, ABarStateNamingABarTheFrameLacksIsRefused)
{
    Frame().SaveBarState("Bars test");
    EXPECT_TRUE(Frame().IsBarStateValid("Bars test"));
    // This frame's instrument bar is ToolBar248; ToolBar251 is the one the second-line profile
    // below asks for.
    plat::WriteProfileString("Bars test", "Bars", "ToolBar127,ToolBar251");
    EXPECT_FALSE(Frame().IsBarStateValid("Bars test"));
}

TEST_F(MorvaneInstruments, TipsAndPromptsFollowTheDcVariant)
{
    EXPECT_EQ(Frame().OnToolTipText(32785), "ВЧ Генератор");
    EXPECT_EQ(Frame().GetMessageString(32780), "Источник опертока");
    // This field switches the DC source's name. The button texts are checked after the
    // notification that follows, and a window opened later must carry the same name in its title.
    Pribor().m_OperTok.m_nAux5 = 1;
    Notify(CMD_SETUP_CHANGED);
    EXPECT_EQ(Frame().BarButton(32780)->toolTip(), "Источник постоянного напряжения 0...15 В");
    EXPECT_EQ(Frame().BarButton(32780)->statusTip(), "Источник постоянного напряжения 0...15 В");
    EXPECT_EQ(Frame().BarButton(32785)->toolTip(), "ВЧ Генератор") << "the first line keeps the others' tips";
    Frame().OnCommand(32780);
    const auto* source = Frame().Instruments().Slot(InstrumentKind::DcSource).Window();
    EXPECT_EQ(source->windowTitle(), "Источник постоянного напряжения 0...15 В");
}

// The same frame with a second-line profile: its instrument bar, the other buttons' tips gone
// while the host reports the DC-source variant, and the link state of the last relayed command.
class CSecondLineApp : public CCheckApp {
public:
    // The document is created here and not left to the base constructor, where a virtual call
    // would not reach this class's CreateDocument. The instrument record stays the fixture's; the
    // application only points to it.
    CSecondLineApp(const CCheckProfile& profile, halvorsk::tagVirtualPribor& pribor) : CCheckApp(profile)
    {
        m_pVirtualPribor = &pribor;
        m_pDocument = CreateDocument();
    }

protected:
    std::unique_ptr<CCheckDoc> CreateDocument() override { return std::make_unique<CCheckDoc>(*this); }
};

TEST_F(MorvaneInstruments, TheFrameOfASecondLineProfile)
{
    // A copy of Morvane's profile with four settings changed, so differences from the other tests
    // come from these alone.
    CCheckProfile profile = morvane::MorvaneProfile();
    profile.m_nInstrumentBarId = 251;
    profile.m_bDcVariantHidesOtherTips = true;
    profile.m_linkIndicator = CCheckProfile::LinkIndicator::lastAnswer;
    profile.m_nStateBit = 0;
    CSecondLineApp app(profile, Pribor());
    app.m_hHostWnd = m_host.GetSafeHwnd();
    CCheckFrame frame(app);
    ASSERT_TRUE(frame.Create());
    EXPECT_EQ(frame.InstrumentBar()->objectName(), "ToolBar251");
    // With no state bit set in the record and none asked for in the profile, only the device
    // number 5 from SetUp is left to let the command below through.
    Pribor().m_nStateBits = 0;
    Pribor().m_OperTok.m_nAux5 = 1;
    // Sent by hand because Notify addresses the fixture's own frame and application, not these
    // local ones.
    plat::SendMessage(frame.GetSafeHwnd(), app.FindChildMessage(), CMD_SETUP_CHANGED, 1);
    EXPECT_EQ(frame.LinkIndicator()->text(), ":)");
    EXPECT_EQ(frame.BarButton(32780)->toolTip(), "Источник постоянного напряжения 0...15 В");
    EXPECT_EQ(frame.BarButton(32785)->toolTip(), "");
    plat::SendMessage(frame.GetSafeHwnd(), UM_HFGEN, CMD_ON, 0);
    EXPECT_EQ(m_host.Take().back(), (Posted{UM_HFGEN, CMD_ON, 0})) << "the device number alone opens the gate";
    EXPECT_EQ(frame.LinkIndicator()->text(), ":(") << "the host did not answer with a set-up notification";
    frame.DestroyWindow();
}

// The main window with both tool bars, the status bar and the HF generator's window over it.
TEST_F(MorvaneInstruments, PictureOfTheFrameWithAnInstrumentWindow)
{
    Notify(CMD_SETUP_CHANGED);
    Frame().resize(900, 560);
    Frame().show();
    Frame().OnCommand(32785);
    instrtest::Pump();
    QWidget* window = Frame().Instruments().Slot(InstrumentKind::HfGenerator).Window();
    EXPECT_EQ(Frame().ToolBar()->windowTitle(), "Стандартная панель");
    EXPECT_EQ(Frame().InstrumentBar()->windowTitle(), "Виртуальные приборы");
    EXPECT_EQ(Frame().InstrumentBar()->objectName(), "ToolBar248");
    EXPECT_EQ(Frame().InstrumentBar()->actions().size(), 13) << "eight buttons, five separators";
    EXPECT_TRUE(Frame().ToolBar()->isVisible());
    EXPECT_TRUE(Frame().InstrumentBar()->isVisible());
    EXPECT_TRUE(Frame().statusBar()->isVisible());
    // The window as it stands over the frame, with a caption strip for its title bar.
    QImage picture = Frame().grab().toImage();
    QPainter painter(&picture);
    // Places the strip 40 pixels from the right edge and 80 down: in a picture 900 wide, a window
    // 300 wide starts at x = 560.
    const QRect caption(picture.width() - window->width() - 40, 80, window->width(), 22);
    painter.fillRect(caption, QColor(60, 90, 150));
    painter.setPen(Qt::white);
    painter.drawText(caption.adjusted(6, 0, 0, 0), Qt::AlignVCenter, window->windowTitle());
    // QRect's bottomLeft is the last row inside the rectangle, 80 + 22 - 1 = 101, so one more
    // pixel puts the window's picture at row 102, right under the strip.
    painter.drawPixmap(caption.bottomLeft() + QPoint(0, 1), window->grab());
    painter.setPen(QColor(60, 90, 150));
    // Frames strip and window together. The width is cut by one because drawRect draws its right
    // edge one pixel past the rectangle's width.
    painter.drawRect(caption.adjusted(0, 0, -1, window->height()));
    // Painting is ended before the image is handed on to be saved, while the painter object itself
    // still exists.
    painter.end();
    EXPECT_TRUE(zemiltest::SavePicture(picture, "morvane_instruments.png"));
}

}  // namespace
