// The main frame in the test process: without an instrument, against the emulator on a
// pseudo-terminal (probe, scanning, a lost link), the close rule, the DC source model from the
// profile, and the picture of the main window as a user sees it.
#include "HostAppFixture.h"

#include "DeviceProgramWindow.h"

#include "coefficients/CoefficientFile.h"
#include "dialogs/Attention.h"
#include "DCGen.h"
#include "DigInOut.h"
#include "EmulatorOnCom.h"
#include "dialogs/DlgOnOff.h"
#include "FACGen.h"
#include "frame/HollcarnApp.h"
#include "commands/SourceCommands.h"
#include "frame/MainFrame.h"
#include "frame/StatusPane.h"
#include "MSec.h"
#include "Multimetr.h"
#include "MultimetrN.h"
#include "NGen.h"
#include "SelectV.h"
#include "ZemilMessages.h"
#include "common/link/ZHFLink.h"
#include "include/HostInterface.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/serial.h"
#include "platform/thread.h"
#include "platform/ui.h"
#include "TestPicture.h"

#include <QAction>
#include <QBackingStore>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace {

constexpr char kLinkError[] = "Ошибка связи или Земил ВЧ не подключен !";


// A device program on a thread of its own that can be held busy, as a program is while its own
// first send to the host crosses the host's ping.
class BusyDeviceProgram {
public:
    // Returns when the thread has made its window, so the other methods can use the pointer at
    // once. The window is made on that thread because its messages are then served by that
    // thread's loop.
    BusyDeviceProgram()
    {
        m_thread.Start();
        plat::WaitForSingleObject(m_made, plat::INFINITE);
    }
    ~BusyDeviceProgram()
    {
        // Released first: a thread still held in its handler would not get to the quit message,
        // and the join below would wait for good.
        Release();
        plat::PostMessage(m_window->GetSafeHwnd(), plat::WM_QUIT);
        m_thread.Join();
    }
    // Keeps the program from its messages until Release.
    void Hold()
    {
        // Posted, not sent: a send would wait for the handler to return, which happens after
        // Release, and Release is called by this same thread.
        plat::PostMessage(m_window->GetSafeHwnd(), Window::kHold);
        // Waits until the handler has really been entered; otherwise the program could still
        // answer a ping that comes right after Hold.
        plat::WaitForSingleObject(m_window->m_held, plat::INFINITE);
    }
    void Release() { m_window->m_released.SetEvent(); }

private:
    struct Window : DeviceProgramWindow {
        static constexpr plat::UINT kHold = plat::WM_USER + 1;
        plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
        {
            // Messages other than the hold go to the base class, so between holds this window
            // answers as any device program's window does.
            if (message != kHold)
                return DeviceProgramWindow::WindowProc(message, wParam, lParam);
            m_held.SetEvent();
            plat::WaitForSingleObject(m_released, plat::INFINITE);
            return 0;
        }
        plat::Event m_held{true, false};
        plat::Event m_released{true, false};
    };

    std::unique_ptr<Window> m_window;
    plat::Event m_made{true, false};
    // Declared last, so the window pointer and the event its body uses exist before the thread can
    // start.
    plat::Thread m_thread{[this] {
        m_window = std::make_unique<Window>();
        m_made.SetEvent();
        plat::RunMessageLoop();
        // The window is destroyed on the thread that made it, after its loop has ended and before
        // the join in the destructor returns.
        m_window.reset();
    }};
};

class MainFrame : public HostApp {
protected:
    // Without an instrument the link says why first; the coefficient file is then missing, its
    // choice cancelled and the host goes on without one.
    void Start(const std::string& port, bool linkMessage = false)
    {
        // The port and the answers must be in place before InitInstance, because the link is tried
        // and the start messages are shown inside it.
        SetLinkPort(port);
        AnswerStartWithoutFile(m_answerer, linkMessage);
        ASSERT_EQ(m_app.InitInstance(), plat::TRUE);
        m_frame = m_app.MainFrame();
        ASSERT_NE(m_frame, nullptr);
    }
    // The emulator on a pseudo-terminal named com, and the host against it.
    void StartOnEmulator(const char* com)
    {
        // The emulator must be listening before the host starts, since the host opens the link
        // during its own start.
        ASSERT_TRUE(m_emulator.StartOn(com));
        Start(com);
        ASSERT_EQ(m_frame->m_bLinkOn, 1);
    }
    void TearDown() override
    {
        // The frame's close can be refused while a part is on, so the multimeter's voltage flag is
        // cleared first. The pointer is tested because a frame that a test has already closed has
        // given up its windows.
        m_emulator.Stop();
        // Null when the start failed, or when a test closed the frame itself and cleared the
        // pointer.
        if (m_frame) {
            if (m_frame->m_windows.m_pMultimetr)
                m_frame->m_windows.m_pMultimetr->m_bOnU = 0;
            m_frame->close();
        }
        m_app.ExitInstance();
    }
    std::string PaneText() const
    {
        return m_frame->statusBar()->findChild<CStatusPane*>()->text().toStdString();
    }

    EmulatorOnCom m_emulator;
    plat::TestAnswerer m_answerer;
    // Declared after the emulator and the answerer, so it is destroyed before them and both are
    // still there while it goes.
    CHollcarnApp m_app;
    CMainFrame* m_frame = nullptr;
};

TEST_F(MainFrame, WithoutAnInstrumentTheHostRunsIdle)
{
    Start("COM97", true);
    EXPECT_EQ(m_frame->m_bLinkOn, 0);
    EXPECT_EQ(m_frame->m_link.m_pLink, nullptr);
    EXPECT_EQ(m_frame->m_nComPort, 97);
    EXPECT_EQ(m_frame->m_nScanTimer, 101u);
    // Ticks are called directly with the scan timer's number, so the tests decide when a tick
    // comes and need not wait for real time.
    m_frame->OnTimer(101);
    EXPECT_EQ(PaneText(), "Работаем без ЗЕМИЛ ВЧ");
    // The status pane is no QLabel, so its text is put first by hand and the labels found below
    // follow it; the list would otherwise lack the status.
    std::vector<std::string> panes = {PaneText()};
    for (QLabel* pane : m_frame->statusBar()->findChildren<QLabel*>())
        panes.push_back(pane->text().toStdString());
    EXPECT_EQ(panes, (std::vector<std::string>{"Работаем без ЗЕМИЛ ВЧ", "", "", "CAP", "NUM", "SCRL"}))
        << "the status, two separators and the lock keys";
    // Hosts of tests running beside this one may make it a numbered copy.
    EXPECT_TRUE(m_frame->windowTitle().endsWith("ЗЕМИЛ ВЧ (прибор-не подкл. на СОМ97, файл коэф - отсутствует) - Гормедин  "))
        << m_frame->windowTitle().toStdString();
    EXPECT_EQ(m_frame->m_scan.m_nTickCount, 0u) << "no scanning without a link";
    EXPECT_EQ(m_frame->m_pDlgOnOff->m_nState, 0);

    // A file loaded now shows in the title at the next tick, the link left as it is.
    plat::Archive file;
    // An empty coefficient file is written in the current format version, so the load has a valid
    // file whose name, Z5, can be looked for in the title.
    CCoefficientFile().Store(file, kCoefficientFileVersion);
    std::string path = (m_folder / "Z5.cfg").string();
    plat::SaveArchiveFile(file, path);
    ASSERT_EQ(m_app.LoadCoefficientFile(path, 0, 0), 1);
    m_frame->OnTimer(101);
    EXPECT_TRUE(m_frame->windowTitle().endsWith("СОМ97, файл коэф - Z5) - Гормедин  "))
        << m_frame->windowTitle().toStdString();

    // Counted before the toggle so that the check proves two new messages came, not just that the
    // last text matches one left from the start.
    size_t shown = m_answerer.Texts().size();
    m_answerer.Answer(plat::IDOK, "Открытие COM-порта");
    m_answerer.Answer(plat::IDOK, kLinkError);
    m_frame->m_link.OnToggleLink();
    ASSERT_EQ(m_answerer.Texts().size(), shown + 2) << "the link's own message, then the host's";
    EXPECT_EQ(m_answerer.Texts().back(), kLinkError);
}

// The frame opens as the last run left it, and keeps its state for the next one.
TEST_F(MainFrame, ShowStateOfTheLastRunIsAppliedAtStart)
{
    // The key and profile name must be chosen before the value is written, and all of it before
    // Start, which reads the state while it makes the frame.
    plat::SetRegistryKey("Talvirex\\Zemil KLD");
    plat::SetProfileName("Hollcarn");
    plat::WriteProfileInt("Window POS", "State window", 3);
    Start("COM96", true);
    EXPECT_TRUE(m_frame->windowState() & Qt::WindowMaximized);
    // Back to normal size before closing, so the state written on close has to change from 3 to 1;
    // a value simply left in the profile would fail the check.
    m_frame->showNormal();
    m_frame->close();
    EXPECT_EQ(plat::GetProfileInt("Window POS", "State window", 0), 1u);
    // Already closed here; the null pointer keeps TearDown from closing the frame a second time.
    m_frame = nullptr;
}

TEST_F(MainFrame, EmulatorIsProbedScannedAndALostLinkIsReportedOnce)
{
    StartOnEmulator("COM23");
    EXPECT_EQ(m_frame->m_nComPort, 23);
    EXPECT_FALSE(m_emulator.Model().Log().empty()) << "the probe went out";
    // The HF multimeter's window switches itself off at each refresh and says so.
    int windowOffs = 0;
    // This handler stands in place of the multimeter's own and counts the switch-off codes, which
    // is how the test sees that the open window was told about the link.
    m_frame->SetInstrumentHandler(UM_HFMULT, [&windowOffs](plat::WPARAM code, plat::LPARAM) {
        windowOffs += code == CMD_OFF;
        return plat::LRESULT(0);
    });
    m_frame->SendMessage(plat::WM_COMMAND, 32783, 0);
    ASSERT_TRUE(m_frame->m_windows.IsInstrumentWindowOpen(2));
    // Made after the start; it records the link states that the host reports to device programs.
    DeviceProgramWindow device;

    for (int tick = 1; tick <= 3; ++tick) {
        m_frame->OnTimer(101);
        EXPECT_EQ(m_emulator.CountCommands(27), size_t(tick)) << "every tick reads the status";
    }
    EXPECT_EQ(m_frame->m_scan.m_nTickCount, 3u);
    EXPECT_NE(m_frame->windowTitle().indexOf(", подкл. на СОМ23, файл коэф - "), -1) << m_frame->windowTitle().toStdString();
    EXPECT_EQ(PaneText().rfind("Работаем с ЗЕМИЛ ВЧ , LMFU - ", 0), 0u) << PaneText();

    // Emptied so that the list holds the states reported while the link is being lost, without
    // those of the three good ticks.
    device.m_states.clear();
    // From now on the instrument does not answer at all, so the next status read fails and the
    // tick has to take the link down itself.
    m_emulator.Faults().Set(CWireFaults::silence, CWireFaults::always);
    m_answerer.Answer(plat::IDOK, kLinkError);
    m_frame->OnTimer(101);
    EXPECT_EQ(device.m_states, (std::vector<int>{1, 1, 0})) << "told before the switch, by it, and after";
    EXPECT_EQ(m_frame->m_bLinkOn, 0);
    EXPECT_EQ(m_frame->m_link.m_pLink, nullptr);
    std::vector<std::string> texts = m_answerer.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), kLinkError), 1);
    // Compared by total log size, not by the status command alone, so that a new probe from a
    // later tick would show as well.
    size_t traffic = m_emulator.Model().Log().size();
    m_frame->OnTimer(101);
    m_frame->OnTimer(101);
    EXPECT_EQ(m_emulator.Model().Log().size(), traffic) << "no traffic once the link is down";
    EXPECT_EQ(m_frame->m_pDlgOnOff->m_nState, 0);
    // Reset here, so what is counted next comes from messages that were posted to the queue and
    // wait there until events are processed.
    windowOffs = 0;
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    EXPECT_GE(windowOffs, 2) << "the windows were told before and after the switch";
}

TEST_F(MainFrame, OverheatSwitchesTheLinkOffWithItsText)
{
    StartOnEmulator("COM25");
    // A good tick first shows that the link holds, so the switch-off below can come from the
    // overheat and nothing else.
    m_frame->OnTimer(101);
    EXPECT_EQ(m_frame->m_bLinkOn, 1);
    // The fault is set in the instrument's model; the host learns of it from the status it reads
    // on the next tick, and that same tick takes the link down.
    m_emulator.Model().SetFault(CInstrumentModel::overheat, true);
    m_answerer.Answer(plat::IDOK, "Перегрев по температуре");
    m_frame->OnTimer(101);
    EXPECT_EQ(m_frame->m_bLinkOn, 0);
    EXPECT_EQ(m_frame->m_link.m_pLink, nullptr);
    // The queued answer gives part of the text; this compares the whole of it, with its trailing
    // space and line break.
    EXPECT_EQ(m_answerer.Texts().back(), "Перегрев по температуре \n");
}

TEST_F(MainFrame, TicksAreSkippedInRemoteModeAndWhileTheKernelIsTaken)
{
    StartOnEmulator("COM24");
    // Entering remote mode already stops the scan: the tick that follows sends no status command,
    // and neither does the one after code 1130, which leaves the mode on.
    m_frame->SendMessage(UM_REMOTE_MODE, CMD_ON, 0);
    m_frame->OnTimer(101);
    m_frame->SendMessage(UM_REMOTE_MODE, 1130, 0);
    EXPECT_EQ(m_frame->m_bRemoteMode, 1);
    m_frame->OnTimer(101);
    m_frame->SendMessage(UM_REMOTE_MODE, CMD_OFF, 0);
    {
        // Remote mode is over, so now the lock alone must stop the tick. The lock is held by this
        // very thread, so the tick has to give up at once; waiting for it would hang.
        std::lock_guard taken(m_frame->m_link.Lock());
        m_frame->OnTimer(101);
    }
    // Command 27 is the one a normal tick sends once. Three skipped ticks leave the count at 0,
    // and the next free tick brings it to 1, so skipped ticks are not made up for later.
    EXPECT_EQ(m_emulator.CountCommands(27), 0u);
    m_frame->OnTimer(101);
    EXPECT_EQ(m_emulator.CountCommands(27), 1u);
}

TEST_F(MainFrame, CloseIsRefusedWhileAnInstrumentPartIsOn)
{
    Start("COM97", true);
    // Each window's command and one of the flags its close rule reads.
    const std::pair<unsigned, int*> parts[] = {
        {32780, &m_frame->m_windows.m_pDCGen->m_bOnUDC},      {32785, &m_frame->m_windows.m_pFACGen->m_bOnFAC2},
        {32788, &m_frame->m_windows.m_pNGen->m_bOnNF},
        {32783, &m_frame->m_windows.m_pMultimetr->m_bOnF2},   {32789, &m_frame->m_windows.m_pMultimetrN->m_bFreq2On},
        {32790, &m_frame->m_windows.m_pDigInOut->m_bOn},      {32791, &m_frame->m_windows.m_pMSec->m_bOn},
        {32792, &m_frame->m_windows.m_pSelectV->m_bOnGen},
    };
    for (auto [command, flag] : parts) {
        // The same command opens the window here and closes it below, as a toggle, so each round
        // starts and ends with the window closed.
        m_frame->SendMessage(plat::WM_COMMAND, command, 0);
        *flag = 1;
        // The answer is queued before CanClose because the warning is shown, and must be answered,
        // inside that call.
        m_answerer.Answer(plat::IDOK, "Перед закрытием программы необходимо");
        EXPECT_EQ(m_frame->CanClose(), plat::FALSE) << command;
        EXPECT_EQ(m_answerer.Texts().back().rfind("Перед закрытием программы необходимо\n", 0), 0u);
        // The window is closed and its flag set again, so the only difference from the refusal
        // above is that the window is no longer open.
        m_frame->SendMessage(plat::WM_COMMAND, command, 0);
        *flag = 1;
        EXPECT_EQ(m_frame->CanClose(), plat::TRUE) << command << ": a closed window's flags are not asked";
        *flag = 0;
    }
    m_frame->SendMessage(plat::WM_COMMAND, 32792, 0);
    // A second flag of the selective voltmeter, this time through the real close: the refusal has
    // to reach close() as false and leave the frame alive for the next try.
    m_frame->m_windows.m_pSelectV->m_bOnV = 1;
    m_answerer.Answer(plat::IDOK, "Перед закрытием программы необходимо");
    EXPECT_FALSE(m_frame->close());
    m_frame->m_windows.m_pSelectV->m_bOnV = 0;
    EXPECT_TRUE(m_frame->close());
    EXPECT_EQ(m_frame->GetSafeHwnd(), 0u);
    EXPECT_EQ(m_frame->m_windows.m_pSelectV, nullptr) << "the windows went with the frame";
}

// "Файл → Выход" is the close box: refused with its warning while a part is on, then the end.
TEST_F(MainFrame, FileExitClosesAsTheCloseBoxDoes)
{
    // The menu item is triggered twice: with the part on, the frame keeps its handle and stays
    // visible; with it off, both are gone.
    Start("COM97", true);
    QAction* exit = m_frame->MenuAction(57665);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text(), QString("В&ыход"));
    m_frame->SendMessage(plat::WM_COMMAND, 32792, 0);
    m_frame->m_windows.m_pSelectV->m_bOnV = 1;
    m_answerer.Answer(plat::IDOK, "Перед закрытием программы необходимо");
    exit->trigger();
    EXPECT_NE(m_frame->GetSafeHwnd(), 0u);
    EXPECT_TRUE(m_frame->isVisible());
    m_frame->m_windows.m_pSelectV->m_bOnV = 0;
    exit->trigger();
    EXPECT_EQ(m_frame->GetSafeHwnd(), 0u);
    EXPECT_FALSE(m_frame->isVisible());
}

TEST_F(MainFrame, InstrumentWindowsOpenFromTheMenuWithTheRecordsState)
{
    Start("COM97", true);
    halvorsk::tagVirtualPribor& vp = *m_app.m_pVirtualPribor;
    // The record is filled before the windows open, since opening is when a window takes its state
    // from it. The prefilter is set to 1 on purpose, to show that opening puts it back to 0.
    vp.m_nOutInfo = 1;
    vp.m_SelV.m_nAux2 = 1;
    vp.m_HMult.m_bScan[2] = 1;
    m_frame->SendMessage(plat::WM_COMMAND, 32792, 0);
    ASSERT_TRUE(m_frame->m_windows.IsInstrumentWindowOpen(7));
    EXPECT_EQ(vp.m_SelV.m_bWindowOn.Get(), 1);
    EXPECT_EQ(vp.m_SelV.m_nMode.Get(), 2);
    EXPECT_EQ(vp.m_SelV.m_nAux2.Get(), 0) << "the prefilter starts off";
    // The check marks are brought up to date by hand here, for the open voltmeter and the
    // multimeter that is still closed.
    m_frame->UpdateInstrumentMenu();
    EXPECT_TRUE(m_frame->MenuAction(32792)->isChecked());
    EXPECT_FALSE(m_frame->MenuAction(32783)->isChecked());

    m_frame->SendMessage(plat::WM_COMMAND, 32783, 0);
    // The part flag was set in the record as the third scan entry, and arrives as the window's own
    // member.
    EXPECT_EQ(m_frame->m_windows.m_pMultimetr->m_bOnF, 1) << "the record's part flags go into the window";
    EXPECT_EQ(vp.m_HMult.m_nModeU.Get(), 2);

    // Esc in a window asks the frame to close it, as its menu command does.
    m_frame->m_windows.m_pSelectV->close();
    // The close was a request to the frame, not yet carried out; the window is gone from the
    // frame's view after the queue has been served.
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_frame->m_windows.IsInstrumentWindowOpen(7));
    EXPECT_EQ(vp.m_SelV.m_bWindowOn.Get(), 0);
    EXPECT_FALSE(m_frame->MenuAction(32792)->isChecked());
    // Sent for a window that is already open, this code closes it: it toggles, as the menu command
    // does.
    m_frame->SendMessage(UM_HFMULT, CMD_OPEN_WINDOW, 0);
    EXPECT_FALSE(m_frame->m_windows.IsInstrumentWindowOpen(2));
    EXPECT_EQ(vp.m_HMult.m_bWindowOn.Get(), 0);
    m_frame->m_windows.m_pMultimetr->m_bOnF = 0;
}

TEST_F(MainFrame, DcSourceAndLfGeneratorGreyEachOthersCommand)
{
    Start("COM97", true);
    // Both directions are tried, since each of the two windows must block the other.
    const std::pair<unsigned, unsigned> pairs[] = {{32788, 32780}, {32780, 32788}};
    for (auto [open, greyed] : pairs) {
        m_frame->SendMessage(plat::WM_COMMAND, open, 0);
        m_frame->UpdateInstrumentMenu();
        EXPECT_TRUE(m_frame->MenuAction(open)->isChecked()) << open;
        EXPECT_FALSE(m_frame->MenuAction(greyed)->isEnabled()) << open;
        EXPECT_FALSE(m_frame->BarButton(greyed)->isEnabled()) << open;
        EXPECT_FALSE(m_frame->BarButton(open)->isChecked()) << "tool-bar buttons show no check";
        m_frame->SendMessage(plat::WM_COMMAND, open, 0);
        // There is no menu update call after closing: the close itself has to give the other
        // command back and take the check mark away.
        EXPECT_TRUE(m_frame->MenuAction(greyed)->isEnabled()) << open;
        EXPECT_FALSE(m_frame->MenuAction(open)->isChecked()) << open;
    }
}

TEST_F(MainFrame, GeneratorsTakeTheirSetUpAndGiveItBack)
{
    plat::SetRegistryKey("Talvirex\\Zemil KLD");
    plat::SetProfileName("Hollcarn");
    // Chosen before Start, since the model decides the DC source's title and limits while the host
    // starts.
    plat::WriteProfileInt("Settings", "Pribor_NEW_200", 1);
    Start("COM97", true);
    halvorsk::tagVirtualPribor& vp = *m_app.m_pVirtualPribor;
    m_frame->SendMessage(plat::WM_COMMAND, 32780, 0);
    EXPECT_EQ(m_frame->m_windows.m_pDCGen->m_bOwnTitle, 1) << "the 0...15 V model";
    EXPECT_EQ(m_frame->m_windows.m_pDCGen->m_strTitle.toStdString(), "Источник постоянного напряжения 0...15 В");
    // Closed again because the LF generator, opened later in this test, has its command disabled
    // while the DC source's window is open.
    m_frame->SendMessage(plat::WM_COMMAND, 32780, 0);

    // Values that differ from the ones expected at rest, so that the checks below prove they
    // travelled. The output-level option is the exception: it is set to 1 and must come back as 0.
    vp.m_HGen.m_nAux6 = 1;
    vp.m_HGen.m_nAux9 = 2;
    m_frame->m_pSourceCommands->m_dHfGenLevel = 1.25;
    m_frame->m_pSourceCommands->m_dHfGenFreq = 100000.0;
    vp.m_GenSetup[0].m_nAux1 = 1;
    m_frame->SendMessage(plat::WM_COMMAND, 32785, 0);
    ASSERT_TRUE(m_frame->m_windows.IsInstrumentWindowOpen(1));
    embrathil::CFACGen& hf = *m_frame->m_windows.m_pFACGen;
    EXPECT_EQ(hf.m_nManipulation, 2);
    EXPECT_EQ(hf.m_dUAC, 1.25) << "level and frequency from the frame";
    EXPECT_EQ(hf.m_dFAC, 100000.0);
    EXPECT_EQ(hf.m_GenSetup.m_nAux1.Get(), 1) << "the load from the record";
    EXPECT_EQ(vp.m_HGen.m_nAux6.Get(), 0) << "the output-level option starts off";
    // The change is made in the window's copy of the set-up; the record gets it by the save and
    // the close, and is read after both.
    hf.m_GenSetup.m_nAux4 = 2;
    hf.OnSaveRestore(true);  // as its set-up dialog keeps a change
    m_frame->SendMessage(plat::WM_COMMAND, 32785, 0);
    EXPECT_EQ(vp.m_GenSetup[0].m_nAux4.Get(), 2);
    EXPECT_EQ(vp.m_HGen.m_nAux9.Get(), 2);

    vp.m_LGen.m_nAux9 = 0;
    m_frame->SendMessage(plat::WM_COMMAND, 32788, 0);
    ASSERT_TRUE(m_frame->m_windows.IsInstrumentWindowOpen(3));
    EXPECT_EQ(m_frame->m_windows.m_pNGen->m_nRegim, 0) << "the output range from the record";
    m_frame->m_windows.m_pNGen->m_nRegim = 1;
    // Carries the member into the controls, so that a later read of the controls finds the new 1
    // and not the old 0.
    m_frame->m_windows.m_pNGen->UpdateData(plat::FALSE);
    m_frame->SendMessage(plat::WM_COMMAND, 32788, 0);
    EXPECT_EQ(vp.m_LGen.m_nAux9.Get(), 1);
}

// The output-information option of the Parameters dialog ("Вывод в дБн") shows a generator's
// level in dBn at the terminals, and in volts without it, whatever unit the record kept.
TEST_F(MainFrame, GeneratorWindowsFollowTheOutputInformationOption)
{
    struct Case {
        unsigned command;
        int index;
        int outInfo;
        const char* level;
        const char* unit;
    };
    // 1 V shown in dBn is 2.22, which agrees with 20 * log10(1 / 0.7746). The last row repeats the
    // volts after a dBn round of the same window, to catch a unit that sticks in the record.
    const Case cases[] = {
        {32785, 1, 0, "   1.00 В", " В"},
        {32785, 1, 1, "   2.22 дБн", " дБн"},
        {32788, 3, 0, "   1.00 В", " В"},
        {32788, 3, 1, "   2.22 дБн", " дБн"},
        {32788, 3, 0, "   1.00 В", " В"},  // the LF window gave its dBn set-up back to the record
    };
    Start("COM97", true);
    halvorsk::tagVirtualPribor& vp = *m_app.m_pVirtualPribor;
    m_frame->m_pSourceCommands->m_dHfGenLevel = 1.0;
    m_frame->m_pSourceCommands->m_dLfGenLevel = 1.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " option " << c.outInfo);
        // Set before the window opens, because the window picks its unit then; the closing command
        // at the end of the round makes the next one open afresh.
        vp.m_nOutInfo = c.outInfo;
        m_frame->SendMessage(plat::WM_COMMAND, c.command, 0);
        ASSERT_TRUE(m_frame->m_windows.IsInstrumentWindowOpen(c.index));
        // The two windows are different classes, so both branches are cast to their common base to
        // give the conditional one type.
        instr::CInstrumentWnd& window = c.index == 1 ? static_cast<instr::CInstrumentWnd&>(*m_frame->m_windows.m_pFACGen)
                                                     : static_cast<instr::CInstrumentWnd&>(*m_frame->m_windows.m_pNGen);
        EXPECT_EQ(window.GetDlgItemText(1017).toStdString(), c.level);
        EXPECT_EQ(window.GetDlgItemText(c.index == 1 ? 1067 : 1064).toStdString(), c.unit);
        if (c.outInfo)
            zemiltest::SavePicture(window.grab(), c.index == 1 ? "host_facgen_dbn.png" : "host_ngen_dbn.png");
        m_frame->SendMessage(plat::WM_COMMAND, c.command, 0);
    }
}

TEST_F(MainFrame, LfMultimeterAndStopwatchTakeTheirSettingsAndGiveThemBack)
{
    Start("COM97", true);
    halvorsk::tagVirtualPribor& vp = *m_app.m_pVirtualPribor;
    // Only the current input is set to DC, which is enough to put the whole window into DC; the
    // voltage input's kind is left alone.
    vp.m_LMult.m_nKindI = 1;
    vp.m_LMult.m_nAux1 = 1;
    vp.m_LMult.m_nStatusU = 0;
    m_frame->SendMessage(plat::WM_COMMAND, 32789, 0);
    ASSERT_TRUE(m_frame->m_windows.IsInstrumentWindowOpen(4));
    jovastrel::CMultimetrN& lf = *m_frame->m_windows.m_pMultimetrN;
    EXPECT_EQ(lf.m_nACDC, 1) << "DC when either input is DC";
    EXPECT_EQ(lf.m_nFilter, 1) << "the filter off";
    EXPECT_EQ(lf.m_nMethod, 0);
    EXPECT_EQ(lf.m_bSignU, 0);
    // One window setting stands for both inputs, so changing it to 0 must write 0 into the record
    // for voltage and for current when the window closes.
    lf.m_nACDC = 0;
    lf.m_nMethod = 1;
    m_frame->SendMessage(plat::WM_COMMAND, 32789, 0);
    EXPECT_FALSE(m_frame->m_windows.IsInstrumentWindowOpen(4));
    EXPECT_EQ(vp.m_LMult.m_nKindU.Get(), 0);
    EXPECT_EQ(vp.m_LMult.m_nKindI.Get(), 0);
    EXPECT_EQ(vp.m_LMult.m_nAux2.Get(), 1) << "period measurement";

    // Three settings of different kinds go from the record to the window; the number of starts is
    // then changed in the window and comes back, while the stop condition must return untouched.
    vp.m_MSec.m_nAux6 = 3;
    vp.m_MSec.m_dAux1 = 0.5;
    vp.m_MSec.m_dAux3 = 123000.0;
    m_frame->SendMessage(plat::WM_COMMAND, 32791, 0);
    ASSERT_TRUE(m_frame->m_windows.IsInstrumentWindowOpen(6));
    corvinel::CMSec& watch = *m_frame->m_windows.m_pMSec;
    EXPECT_EQ(watch.m_nStopBy, 3);
    EXPECT_EQ(watch.m_dPause, 0.5);
    EXPECT_EQ(watch.m_dGenFreq, 123000.0);
    watch.m_nStarts = 7;
    watch.UpdateData(plat::FALSE);  // as if the user had set it
    m_frame->SendMessage(plat::WM_COMMAND, 32791, 0);
    EXPECT_EQ(vp.m_MSec.m_nAux2.Get(), 7);
    EXPECT_EQ(vp.m_MSec.m_nAux6.Get(), 3);
}

TEST_F(MainFrame, RunningDeviceProgramKeepsTheWindowsClosed)
{
    Start("COM97", true);
    // While this object lives the host finds a running device program, which is what blocks the
    // windows.
    DeviceProgramWindow device;
    m_app.m_nDebugOption = 1;
    m_frame->SendMessage(plat::WM_COMMAND, 32792, 0);
    EXPECT_FALSE(m_frame->m_windows.IsInstrumentWindowOpen(7)) << "checked even in the debug option";
    m_frame->SendMessage(plat::WM_COMMAND, 32783, 0);
    EXPECT_TRUE(m_frame->m_windows.IsInstrumentWindowOpen(2)) << "the debug option skips the check";
    m_app.m_nDebugOption = 0;
    // The first command closes the multimeter, left open by the debug option; the second would
    // open it again and is refused now that the check is back.
    m_frame->SendMessage(plat::WM_COMMAND, 32783, 0);
    m_frame->SendMessage(plat::WM_COMMAND, 32783, 0);
    EXPECT_FALSE(m_frame->m_windows.IsInstrumentWindowOpen(2));
}

// The host does not ask an unchanged window list again once no window in it answered as a device
// program; a program too busy to answer in time is not taken for such an answer.
TEST_F(MainFrame, DeviceProgramTooBusyForThePingIsLookedForAgain)
{
    Start("COM97", true);
    BusyDeviceProgram program;
    plat::RealSleep(100);  // the window list's stamp is trusted only a while after a change
    // Held before the question is asked, so the ping surely goes unanswered.
    program.Hold();
    EXPECT_FALSE(m_frame->m_programs.IsDeviceProgramRunning(1));
    program.Release();
    // No window was made or destroyed between the two questions, so a host that had noted the
    // first result as a plain "none" would repeat it here and fail.
    EXPECT_TRUE(m_frame->m_programs.IsDeviceProgramRunning(1));
}

TEST_F(MainFrame, DangerWindowOpensAtItsThresholds)
{
    Start("COM97", true);
    // The limits count as dangerous themselves: 60 V for the DC source, 30 V for either generator.
    // They are judged one by one: 59.99, 29.99 and 29.99 together stay below. Shown and hidden
    // cases alternate, so the window must also close by itself.
    struct Case {
        double dc, hf, lf;
        bool shown;
    } cases[] = {
        {0, 30.0, 0, true},     {0, 29.99, 0, false}, {60.0, 0, 0, true},
        {59.99, 29.99, 29.99, false}, {0, 0, 30.0, true}, {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Copied because the call takes pointers to plain doubles and the case is const.
        double dc = c.dc, hf = c.hf, lf = c.lf;
        m_frame->m_windows.UpdateDangerVoltage(&dc, &hf, &lf);
        EXPECT_EQ(m_frame->m_windows.m_pAttention->HasWindow(), c.shown) << c.dc << " " << c.hf << " " << c.lf;
        EXPECT_EQ(m_frame->m_windows.m_bDangerShown, c.shown ? 1 : 0);
        // The same call also stores the HF level in the record, whether or not the window is
        // shown.
        EXPECT_EQ(m_app.m_pVirtualPribor->m_HGen.m_dU.Get(), c.hf);
    }
    double dc = 100.0, hf = 1.5, lf = 0.0;
    m_frame->m_windows.UpdateDangerVoltage(&dc, &hf, &lf);
    EXPECT_EQ(m_frame->m_windows.m_pAttention->GetDlgItemText(1018).toStdString(), "100.00 В");
    EXPECT_EQ(m_frame->m_windows.m_pAttention->GetDlgItemText(1019).toStdString(), "  1.50 В");
    QCoreApplication::processEvents();
    ASSERT_TRUE(zemiltest::SavePicture(*m_frame->m_windows.m_pAttention, "hollcarn_attention.png"));

    // OK closes it; it stays closed until the next level change.
    m_frame->m_windows.m_pAttention->SendCommand(plat::IDOK);
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_frame->m_windows.m_pAttention->HasWindow());
    EXPECT_EQ(m_frame->m_windows.m_bDangerShown, 0);
    // The same levels again: closing by hand is not remembered as an answer for these values, so
    // the window comes back.
    m_frame->m_windows.UpdateDangerVoltage(&dc, &hf, &lf);
    EXPECT_TRUE(m_frame->m_windows.m_pAttention->HasWindow());
}

TEST_F(MainFrame, ProfileModelsSetLimitsAndMenuTexts)
{
    plat::SetRegistryKey("Talvirex\\Zemil KLD");
    plat::SetProfileName("Hollcarn");
    plat::WriteProfileInt("Settings", "Pribor_NEW_200", 1);
    plat::WriteProfileInt("Settings", "i_HGEN_U", 1);
    plat::WriteProfileInt("Settings", "Pribor_NEW_HF25", 1);
    // The three options above are read during this start and are turned into the limits checked
    // below.
    Start("COM97", true);
    EXPECT_EQ(m_app.m_pSetup->m_dOperTokUMax.Get(), 15.0);
    EXPECT_EQ(m_app.m_pSetup->m_dLGenUMax.Get(), 5.0);
    EXPECT_EQ(m_app.m_pSetup->m_dHGenUMax.Get(), 20.0);
    EXPECT_EQ(m_app.m_pSetup->m_dSelVFreqMin.Get(), 300.0);
    EXPECT_EQ(m_app.m_pSetup->m_dHFreqMax.Get(), 2500000.0);
    EXPECT_EQ(m_frame->MenuAction(32780)->text().toStdString(), "Источник постоянного напряжения 0...15 В");
    EXPECT_EQ(m_frame->GetMessageString(32780), "Источник постоянного напряжения 0...15 В");
    EXPECT_EQ(m_frame->BarButton(32780)->toolTip().toStdString(), "Источник постоянного напряжения 0...15 В");
    // Buttons other than the DC source's keep their usual texts, so the model changes one tooltip
    // and not the bar.
    EXPECT_EQ(m_frame->BarButton(32785)->toolTip().toStdString(), "ВЧ Генератор");
    EXPECT_EQ(m_frame->BarButton(32818)->toolTip().toStdString(), "Калькулятор");

    // Overrules the profile's choice at run time: the text goes back to the usual one, the limit
    // rises from 15 to 250 and the model flag is cleared.
    m_frame->AdaptToDcSourceModel(75.0);
    EXPECT_EQ(m_frame->MenuAction(32780)->text().toStdString(), "Источник опертока");
    EXPECT_EQ(m_frame->BarButton(32780)->toolTip().toStdString(), "Источник опертока");
    EXPECT_EQ(m_app.m_pSetup->m_dOperTokUMax.Get(), 250.0);
    EXPECT_EQ(m_app.m_bPriborNew200, 0);
}

TEST_F(MainFrame, StatusPaneDotsCycleAndDebugShowsTheTickFigures)
{
    Start("COM97", true);
    // Set by hand, with no link behind it, to get the text of a working link; it is put back at
    // the end so that TearDown meets the frame in its true state.
    m_frame->m_bLinkOn = 1;
    m_app.m_nDebugOption = 1;
    m_frame->m_scan.m_nUiCounter = 44;
    // The dots are the counter's remainder by 45: 44 gives 44 dots and 45 starts again with none.
    // No tick has been counted yet, so the debug option adds no figures.
    EXPECT_EQ(m_frame->m_scan.StatusPaneText(), "Работаем с ЗЕМИЛ ВЧ " + std::string(44, '.'));
    m_frame->m_scan.m_nUiCounter = 45;
    EXPECT_EQ(m_frame->m_scan.StatusPaneText(), "Работаем с ЗЕМИЛ ВЧ ");
    // A counter of 101 is past the end of its range, so updating the pane starts it again from 0.
    m_frame->m_scan.m_nUiCounter = 101;
    m_frame->UpdateStatusPane();
    EXPECT_EQ(m_frame->m_scan.m_nUiCounter, 0u);
    // Figures are kept in seconds and shown in milliseconds: the mean is 0.010 / 2 = 5, beside a
    // maximum of 7 and a last tick of 3.
    m_frame->m_scan.m_nTickCount = 2;
    m_frame->m_scan.m_dTickSum = 0.010;
    m_frame->m_scan.m_dTickMax = 0.007;
    m_frame->m_scan.m_dTickLast = 0.003;
    EXPECT_EQ(m_frame->m_scan.StatusPaneText(), "max-7,сред-5,посл-3 mc, Работаем с ЗЕМИЛ ВЧ ");
    m_frame->m_bLinkOn = 0;
}

// Each tick paints only the dot that came, or the dots that went when they start again; what the
// pane shows then is what a whole paint of its text shows, the dots copied from the band drawn
// for their count (again when they come round, anew for a new status).
TEST(StatusPane, DotsPaintedAloneShowWhatAWholePaintShows)
{
    const QString status = QString::fromUtf8("Работаем с ЗЕМИЛ ВЧ ");
    const QString other = QString::fromUtf8("Работаем с ЗЕМИЛ ВЧ , LMFU - On, LMFI - Off, ");
    // The order matters: one dot more, a jump to a full row, the restart, counts that were drawn
    // before, then a longer status that moves the dots to a new place.
    const std::pair<const QString*, int> ticks[] = {{&status, 4},  {&status, 5}, {&status, 44}, {&status, 0},
                                                    {&status, 1},  {&status, 4}, {&status, 5},  {&other, 5},
                                                    {&other, 6},   {&other, 44}, {&other, 0},   {&other, 6}};
    // The pane is tried both as a child at an offset and as a top-level window, because its
    // position in the window's image differs.
    for (const bool inWindow : {false, true}) {
        SCOPED_TRACE(inWindow ? "in a window" : "a window itself");
        QWidget window;
        // Declared after its parent, so it is destroyed first and the parent does not try to
        // delete an object on the stack.
        CStatusPane pane(inWindow ? &window : nullptr);
        pane.setGeometry(inWindow ? 30 : 0, inWindow ? 12 : 0, 420, pane.sizeHint().height());
        window.resize(480, 60);
        QWidget& shownWindow = inWindow ? window : static_cast<QWidget&>(pane);
        pane.SetStatus(status, 3);
        shownWindow.show();
        QCoreApplication::processEvents();
        for (const auto& [text, dots] : ticks) {
            pane.SetStatus(*text, dots);
            // The screen shows what the small paints left behind, while grab() below paints
            // everything anew. The format is matched before comparing so that a difference can
            // come only from pixels.
            const QImage shown = shownWindow.screen()->grabWindow(shownWindow.winId()).toImage();
            EXPECT_TRUE(shown == shownWindow.grab().toImage().convertToFormat(shown.format())) << dots << " dots";
        }
        pane.SetStatus(status, 20);
        if (!inWindow)
            zemiltest::SavePicture(pane.screen()->grabWindow(pane.winId()), "hollcarn_status_pane_dots.png");
    }
}

// A tick puts into the window's image, and shows, no more than the dot that came: its few
// columns over the few rows a dot takes, not the pane's height; the dots going at the end of
// their round take the same rows.
TEST(StatusPane, ATickShowsOnlyTheDotThatChanged)
{
    const QString status = QString::fromUtf8("Работаем с ЗЕМИЛ ВЧ ");
    QWidget window;
    window.resize(480, 60);
    CStatusPane pane(&window);
    pane.setGeometry(10, 12, 420, pane.sizeHint().height());
    pane.SetStatus(status, 3);
    window.show();
    QCoreApplication::processEvents();
    // One tick after the window is up, so the measured ones start from a pane already drawn.
    pane.SetStatus(status, 4);
    // The window's own image is written to directly, which needs a backing store that paints into
    // a QImage; on a platform with another kind the test stops at the assertion.
    auto* image = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    ASSERT_NE(image, nullptr);
    // A colour the pane does not paint with, so a pixel that has lost it was written by a tick.
    const QRgb marker = qRgb(0, 255, 0);
    // What the ticks from `from` dots to `to` dots wrote into the image: where the marker is gone.
    auto written = [&](int from, int to) {
        image->fill(marker);
        // Counts wrap at 45 as the host's do: from 4 to 5 is a single call with 5, and from 43 to
        // 0 is a call with 44 and then one with 0.
        for (int dots = from; dots != to; dots = (dots + 1) % 45)
            pane.SetStatus(status, dots == 44 ? 0 : dots + 1);
        QRect changed;
        for (int y = 0; y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x)
                if (image->pixel(x, y) != marker)
                    changed |= QRect(x, y, 1, 1);
        return changed;
    };
    const int dot = QFontMetrics(pane.font()).horizontalAdvance(QLatin1Char('.'));
    const QRect oneDot = written(4, 5);
    ASSERT_FALSE(oneDot.isEmpty());
    // Three pixels beyond the dot's advance are allowed for the edges; repainting the whole band
    // would be far wider.
    EXPECT_LE(oneDot.width(), dot + 3);
    EXPECT_LE(oneDot.height(), pane.height() / 2);
    EXPECT_TRUE(pane.geometry().contains(oneDot));
    const QRect round = written(43, 0);  // the last dot, then all of them going
    EXPECT_EQ(round.top(), oneDot.top());
    EXPECT_EQ(round.height(), oneDot.height());
    // When the dots go, nearly the whole row of 44 must be wiped, yet in the same rows as a single
    // dot.
    EXPECT_GE(round.width(), 40 * dot);
}

// Whether the dots lie clear of other widgets is kept between ticks: a widget that comes over
// them afterwards, made there, shown there or moved there, is not painted over by the next tick.
TEST(StatusPane, AWidgetThatComesOverTheDotsLaterStaysOnTop)
{
    const QString status = QString::fromUtf8("Работаем с ЗЕМИЛ ВЧ ");
    enum class Comes { made, shown, moved };
    for (const Comes comes : {Comes::made, Comes::shown, Comes::moved}) {
        SCOPED_TRACE(int(comes));
        QWidget window;
        window.resize(480, 60);
        CStatusPane pane(&window);
        pane.setGeometry(10, 12, 420, pane.sizeHint().height());
        std::unique_ptr<QWidget> cover;
        if (comes != Comes::made) {
            // For the "shown" and "moved" cases the cover exists before the first tick. At 8 by 8
            // pixels in the corner it lies outside the pane, which starts at 10, 12; it is hidden
            // in one case and visible in the other.
            cover = std::make_unique<QWidget>(&window);
            cover->setGeometry(0, 0, 8, 8);
            cover->setVisible(comes == Comes::moved);
        }
        pane.SetStatus(status, 1);
        window.show();
        QCoreApplication::processEvents();
        pane.SetStatus(status, 2);  // copied: the band lies clear
        // The pane without the width of its status text, which is where the dots begin.
        const QRect dots = pane.geometry().adjusted(QFontMetrics(pane.font()).horizontalAdvance(status), 0, 0, 0);
        if (comes == Comes::made)
            cover = std::make_unique<QWidget>(&window);
        // An opaque red cover makes a dot painted over it plain to see in the comparison.
        cover->setAutoFillBackground(true);
        cover->setPalette(QPalette(Qt::red));
        cover->setGeometry(QRect(dots.topLeft(), QSize(60, dots.height())));
        cover->show();
        QCoreApplication::processEvents();
        // Nine more ticks run beneath the cover. Their dots belong to the part it hides, so the
        // screen must still match a full paint with the cover on top.
        for (int dots = 3; dots < 12; ++dots)
            pane.SetStatus(status, dots);
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        EXPECT_TRUE(shown == window.grab().toImage().convertToFormat(shown.format()));
    }
}

// What a tick copies into is kept between ticks: after the window grows (a new image), is
// hidden and shown again, or the pane moves within it or into another window while the first
// one goes, the dots still show what a whole paint shows.
TEST(StatusPane, DotsFollowTheWindowsImageAfterItChanges)
{
    const QString status = QString::fromUtf8("Работаем с ЗЕМИЛ ВЧ ");
    enum class Change { grown, shownAgain, paneMoved, otherWindow };
    for (const Change change : {Change::grown, Change::shownAgain, Change::paneMoved, Change::otherWindow}) {
        SCOPED_TRACE(int(change));
        // On the heap, so that the last case can destroy it while the pane lives on.
        auto first = std::make_unique<QWidget>();
        QWidget other;
        first->resize(480, 60);
        other.resize(480, 60);
        // Declared after both windows, so it is destroyed before whichever of them is its parent
        // by then.
        CStatusPane pane(first.get());
        pane.setGeometry(10, 12, 420, pane.sizeHint().height());
        pane.SetStatus(status, 1);
        first->show();
        QCoreApplication::processEvents();
        // This tick comes before the change, so the pane holds on to a target that the change then
        // makes out of date.
        pane.SetStatus(status, 2);  // the target found and kept
        QWidget* window = first.get();
        if (change == Change::grown)
            first->resize(900, 200);
        if (change == Change::shownAgain) {
            first->hide();
            QCoreApplication::processEvents();
            first->show();
        }
        if (change == Change::paneMoved)
            pane.move(40, 30);
        if (change == Change::otherWindow) {
            // The pane must leave the first window before that is destroyed, or it would be
            // deleted with it. Changing the parent hides a widget, hence the show after it.
            pane.setParent(&other);
            pane.show();
            other.show();
            first.reset();
            window = &other;
        }
        QCoreApplication::processEvents();
        // Compared after each tick and not just at the end, since a later full paint could cover
        // up a dot that went to the wrong place.
        for (int dots = 3; dots < 12; ++dots) {
            pane.SetStatus(status, dots);
            const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
            EXPECT_TRUE(shown == window->grab().toImage().convertToFormat(shown.format())) << dots << " dots";
        }
    }
}

TEST_F(MainFrame, BarsShowAndHideWithTheirCommands)
{
    Start("COM97", true);
    // Each command with the object name of its bar. They all start shown, so the first command
    // hides and the second shows again.
    const std::pair<unsigned, const char*> bars[] = {
        {59392, "ToolBar214"}, {32816, "ToolBar246"}, {205, "DlgOnOff205"}};
    for (auto [command, name] : bars) {
        QWidget* bar = m_frame->findChild<QWidget*>(name);
        ASSERT_NE(bar, nullptr) << name;
        EXPECT_TRUE(m_frame->MenuAction(command)->isChecked()) << name;
        m_frame->SendMessage(plat::WM_COMMAND, command, 0);
        // isHidden tells the bar's own state, so the result does not depend on whether the frame
        // is on the screen.
        EXPECT_TRUE(bar->isHidden()) << name;
        EXPECT_FALSE(m_frame->MenuAction(command)->isChecked()) << name;
        m_frame->SendMessage(plat::WM_COMMAND, command, 0);
        EXPECT_FALSE(bar->isHidden()) << name;
        EXPECT_TRUE(m_frame->MenuAction(command)->isChecked()) << name;
    }
    EXPECT_FALSE(m_frame->MenuAction(32774)->isCheckable()) << "a plain command has no check mark";
}

TEST_F(MainFrame, DockingStateIsSavedAndLoadedWhileEveryBarItNamesExists)
{
    Start("COM97", true);
    QToolBar* instruments = m_frame->ControlBar(246);
    // The state to be saved differs from the usual one in two ways, a bar moved to the left and
    // the main bar hidden. Both are undone after saving, so the load has something to restore.
    m_frame->addToolBar(Qt::LeftToolBarArea, instruments);
    m_frame->SendMessage(plat::WM_COMMAND, 59392, 0);
    m_frame->m_barState.SaveBarState("Test");
    m_frame->addToolBar(Qt::TopToolBarArea, instruments);
    m_frame->SendMessage(plat::WM_COMMAND, 59392, 0);
    // Checked before loading, since a state that names an unknown bar is meant to be refused as a
    // whole.
    ASSERT_TRUE(m_frame->m_barState.IsBarStateValid("Test"));
    m_frame->m_barState.LoadBarState("Test");
    EXPECT_EQ(m_frame->toolBarArea(instruments), Qt::LeftToolBarArea);
    EXPECT_TRUE(m_frame->ControlBar(0xE800)->isHidden());
    EXPECT_FALSE(m_frame->MenuAction(59392)->isChecked());
    EXPECT_FALSE(m_frame->ControlBar(205)->isHidden());

    // A state naming a bar the frame no longer has is refused, unless that bar floated.
    struct Case {
        const char* entry;
        int barId;
        int floating;
        bool valid;
    } cases[] = {
        {"Bar#0", 0x1E800, 0, true}, {"Bar#0", 999, 0, false}, {"BarID", 999, 0, false}, {"BarID", 999, 1, true},
    };
    for (const Case& c : cases) {
        // Saved afresh each round, so the two entries written next are edits to a complete,
        // current state.
        m_frame->m_barState.SaveBarState("Test");
        plat::WriteProfileInt("Test-Bar3", c.entry, c.barId);
        plat::WriteProfileInt("Test-Bar3", "Floating", c.floating);
        EXPECT_EQ(m_frame->m_barState.IsBarStateValid("Test"), c.valid ? plat::TRUE : plat::FALSE) << c.entry << " " << c.barId;
    }
    EXPECT_TRUE(m_frame->m_barState.IsBarStateValid("None")) << "nothing saved, nothing refused";
}

TEST_F(MainFrame, PictureOfTheMainWindow)
{
    Start("COM97", true);
    m_frame->resize(900, 560);
    m_frame->show();
    // Lets the layout settle at the new size before the picture is taken.
    QCoreApplication::processEvents();
    QPixmap picture = m_frame->grab();
    ASSERT_TRUE(zemiltest::SavePicture(picture, "hollcarn_main_window.png"));
    EXPECT_EQ(picture.width(), 900);
}

}  // namespace

TEST_F(MainFrame, GeneratorTablesComeFromTheDataFileSortedByLevel)
{
    Start("COM97", true);
    // References to the application's own tables, so the refill at the end is seen through the
    // same names.
    const std::vector<halvorsk::CCALIBR_K1_K2_Uout>& lf = m_app.m_arrLGenTable;
    const std::vector<halvorsk::CCALIBR_K1_K2_Uout>& hf = m_app.m_arrHGenTable;
    // 255 + 768 + 3060 = 4083 points for the LF generator and 1536 for the HF one; a line of the
    // data file lost or read twice changes the size.
    ASSERT_EQ(lf.size(), 255u + 3 * 256 + 12 * 255);
    ASSERT_EQ(hf.size(), 6u * 256);
    auto byLevel = [](const auto& a, const auto& b) { return a.m_dUout < b.m_dUout; };
    EXPECT_TRUE(std::is_sorted(lf.begin(), lf.end(), byLevel));
    EXPECT_TRUE(std::is_sorted(hf.begin(), hf.end(), byLevel));
    EXPECT_EQ(hf.front().m_dUout, 1.4);  // fine word 0: nothing out, the calibration's offset
    EXPECT_EQ(hf.front().m_nK1, 0);
    EXPECT_EQ(hf.back().m_dUout, 461.419);
    EXPECT_EQ(hf.back().m_nK2, 6);
    // Looks for one known point inside the table, to show that sorting kept both of its words with
    // the level.
    auto at = std::find_if(lf.begin(), lf.end(), [](const auto& p) { return p.m_dUout == 15.417; });
    ASSERT_NE(at, lf.end());
    EXPECT_EQ(at->m_nK1, 127);
    EXPECT_EQ(at->m_nK2, 1);

    // The tables are full at this moment, so a missing file must empty them and not leave the old
    // points in use.
    m_frame->m_settings.FillGeneratorTables((m_folder / "none.txt").string());
    EXPECT_TRUE(lf.empty() && hf.empty()) << "no data file, no tables";
}

TEST(SortCalibPoints, SortsWholeEntriesByLevel)
{
    using Point = halvorsk::CCALIBR_K1_K2_Uout;
    // Covers no points, one point, a swap, a reversed row with a negative level, and repeated
    // levels.
    const std::vector<std::vector<double>> cases = {
        {}, {1.0}, {2.0, 1.0}, {0.596, 0.79, 0.745, 1.02}, {5, 4, 3, 2, 1, 0, -1}, {3, 1, 3, 1, 2, 2, 0},
    };
    for (const std::vector<double>& levels : cases) {
        std::vector<Point> points;
        for (size_t i = 0; i < levels.size(); ++i)
            points.emplace_back(levels[i], long(i), long(100 + i));
        CRecordSettings::SortCalibPoints(points);
        std::vector<double> sorted = levels;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(points.size(), sorted.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].m_dUout, sorted[i]);
            // Looks the level up by its old index, which holds for equal levels in either order,
            // so the sort need not be stable.
            EXPECT_EQ(levels[points[i].m_nK1], points[i].m_dUout) << "K1 travels with its level";
            EXPECT_EQ(points[i].m_nK2, 100 + points[i].m_nK1) << "and K2 with both";
        }
    }
}
