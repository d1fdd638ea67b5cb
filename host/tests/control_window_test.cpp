// The control thread and its window against the emulator: found under the frame by its name,
// acting only in remote mode, the remote switch passed to the frame, the range rules, the input
// read before the relay handler, a worker thread driving it while the GUI thread runs a modal
// dialog, and the window gone with the frame.
#include "FrameOnEmulator.h"

#include "frame/ControlWnd.h"
#include "ZemilMessages.h"
#include "platform/clock.h"
#include "platform/ipc.h"
#include "platform/thread.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

namespace {

constexpr uint8_t kStatusCommand = 27;

class ControlWindow : public FrameOnEmulator {
protected:
    plat::HWND Find() const
    {
        return plat::FindWindowEx(m_frame->GetSafeHwnd(), 0, nullptr, CControlWnd::kWindowName);
    }
    plat::LRESULT Send(plat::UINT message, int code, plat::LPARAM value)
    {
        return plat::SendMessage(m_control, message, plat::WPARAM(code), value);
    }
    halvorsk::tagVirtualPribor& Pribor() { return *m_app->m_pVirtualPribor; }

    plat::HWND m_control = 0;
};

TEST_F(ControlWindow, ActsOnlyInRemoteModeAndGoesWithTheFrame)
{
    StartOnEmulator("COM51");
    m_control = Find();
    ASSERT_NE(m_control, 0u);
    EXPECT_NE(plat::GetWindowThreadProcessId(m_control), 0u);

    EXPECT_EQ(Send(UM_RELAYS, CMD_OUTPUT_ON, 0), 0);
    EXPECT_EQ(Pribor().m_DigInOut.m_nAux3, 0) << "outside remote mode nothing happens";

    EXPECT_EQ(Send(UM_REMOTE_MODE, CMD_ON, 0), 0);
    EXPECT_EQ(m_frame->m_bRemoteMode, 1) << "the frame was switched";
    Send(UM_REMOTE_MODE, 1130, 0);
    EXPECT_EQ(m_frame->m_bRemoteMode, 1);
    EXPECT_EQ(Send(UM_RELAYS, CMD_OUTPUT_ON, 0), 0);
    EXPECT_EQ(Pribor().m_DigInOut.m_nAux3, 1);

    plat::Sleep(100);  // the wiring closes input 0 after 20 ms
    EXPECT_EQ(Send(UM_RELAYS, CMD_READ_INPUTS, 0), 0);
    EXPECT_EQ(Pribor().m_DigInOut.m_nInputs, 0xFFFEu) << "read by the window just before: input 0 closed reads 0";

    m_emulator.Faults().Set(CWireFaults::silence, CWireFaults::always);
    EXPECT_EQ(Send(UM_RELAYS, CMD_READ_INPUTS, 0), -1) << "the failed read, and no handler";
    EXPECT_EQ(Pribor().m_DigInOut.m_nInputs, 0xFFFEu);
    m_emulator.Faults().Clear();

    EXPECT_EQ(Send(UM_REMOTE_MODE, CMD_OFF, 0), 0);
    EXPECT_EQ(m_frame->m_bRemoteMode, 0);

    m_frame->close();
    EXPECT_EQ(Find(), 0u);
    EXPECT_FALSE(plat::IsWindow(m_control));
    m_frame = nullptr;
}

TEST_F(ControlWindow, RangeZeroHandsTheRangingToTheHost)
{
    StartOnEmulator("COM52");
    m_control = Find();
    EXPECT_EQ(m_frame->m_bAutoRangeHfU, 0);
    Send(UM_REMOTE_MODE, CMD_ON, 0);
    const struct {
        plat::UINT message;
        int code;
        unsigned char CMainFrameBase::*flag;
    } cases[] = {
        {UM_HFMULT, CMD_SET_RANGE_U, &CMainFrameBase::m_bAutoRangeHfU},
        {UM_HFMULT, CMD_SET_RANGE_I, &CMainFrameBase::m_bAutoRangeHfI},
        {UM_LFMULT, CMD_SET_RANGE_U, &CMainFrameBase::m_bAutoRangeLfU},
        {UM_LFMULT, CMD_SET_RANGE_I, &CMainFrameBase::m_bAutoRangeLfI},
        {UM_SELV, CMD_SET_RANGE_U, &CMainFrameBase::m_bAutoRangeSelV},
    };
    for (const auto& c : cases) {
        Send(c.message, c.code, 0);
        EXPECT_EQ(m_frame->*c.flag, 1) << c.message << " " << c.code;
        Send(c.message, c.code, 2);
        EXPECT_EQ(m_frame->*c.flag, 0) << c.message << " " << c.code;
    }
    EXPECT_EQ(m_frame->m_bAutoRangeHfI, 0) << "the other channels' flags stay";
    Send(UM_REMOTE_MODE, CMD_OFF, 0);
}

// A plug-in's sweep: its worker thread holds the instrument through the control window while
// the GUI thread runs the plug-in's modal dialog; the frame's ticks keep off the kernel.
TEST_F(ControlWindow, WorkerDrivesTheInstrumentWhileTheGuiRunsAModalDialog)
{
    StartOnEmulator("COM53");
    m_control = Find();
    QDialog dialog;
    size_t statusBefore = 0, statusAfter = 0;
    double levelSeen = -1;
    plat::Thread worker([&] {
        plat::HWND control = plat::FindWindowEx(m_frame->GetSafeHwnd(), 0, nullptr, CControlWnd::kWindowName);
        plat::SendMessage(control, UM_REMOTE_MODE, CMD_ON, 0);
        statusBefore = m_emulator.CountCommands(kStatusCommand);
        plat::SendMessage(control, UM_HFGEN, CMD_ON, 0);
        plat::SendMessage(control, UM_HFGEN, CMD_SET_FREQ_HF, 50000 * 100);
        for (int level = 1; level <= 5; ++level) {
            plat::SendMessage(control, UM_HFGEN, CMD_SET_LEVEL_HF, level * 1000);
            plat::Sleep(80);  // a frame tick would come meanwhile
        }
        levelSeen = m_emulator.Model().SourceLevel(CWiring::hfGen);
        statusAfter = m_emulator.CountCommands(kStatusCommand);
        plat::SendMessage(control, UM_HFGEN, CMD_OFF, CMD_OFF);
        plat::SendMessage(control, UM_REMOTE_MODE, CMD_OFF, 0);
        QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
    });
    QTimer::singleShot(0, &dialog, [&] { worker.Start(); });
    QTimer::singleShot(20000, &dialog, &QDialog::reject);  // a deadlock fails, never hangs
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(worker.Join(5000));
    EXPECT_NEAR(levelSeen, 5.0, 0.05);
    EXPECT_EQ(statusAfter, statusBefore) << "no frame tick reached the kernel in remote mode";
    EXPECT_EQ(m_frame->m_bRemoteMode, 0);
    size_t idle = m_emulator.CountCommands(kStatusCommand);
    int64_t deadline = plat::RealMilliseconds() + 3000;
    while (m_emulator.CountCommands(kStatusCommand) == idle && plat::RealMilliseconds() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_GT(m_emulator.CountCommands(kStatusCommand), idle) << "the ticks scan again afterwards";
}

}  // namespace
