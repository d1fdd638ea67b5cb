// The main frame's window and its host notifications; the frame's instruments, bars and
// panes join it with the rest of the host.
#include "MainFrame.h"

#include "Calculator.h"
#include "HollcarnApp.h"
#include "include/HostInterface.h"
#include "platform/ipc.h"

#include <QCloseEvent>

#include <vector>

namespace {

constexpr char kFrameClassName[] = "HollcarnMainFrame";
// Every host send to a device program waits at most this long and skips a hung one.
constexpr plat::UINT kNotifyTimeoutMs = 200;
// SMTO_ABORTIFHUNG gives up at once on a hung receiver; SMTO_BLOCK keeps this thread from handling
// other sends while it waits.
constexpr plat::UINT kNotifyFlags = plat::SMTO_ABORTIFHUNG | plat::SMTO_BLOCK;

// Takes a snapshot first, so that no message is sent from inside the enumeration. A window in the
// list may be gone by the time it is used.
std::vector<plat::HWND> TopLevelWindows()
{
    std::vector<plat::HWND> windows;
    plat::EnumWindows(
        [](plat::HWND hwnd, plat::LPARAM lParam) -> plat::BOOL {
            reinterpret_cast<std::vector<plat::HWND>*>(lParam)->push_back(hwnd);
            return plat::TRUE;
        },
        reinterpret_cast<plat::LPARAM>(&windows));
    return windows;
}

}  // namespace

CMainFrame::CMainFrame(CHollcarnApp* app)
    : m_pApp(app), m_pCalibratorPort(std::make_unique<CCalibratorPort>(this))
{
    // The link is not opened here yet: the device programs learn it is off.
    NotifyDevicePrograms();
}

CMainFrame::~CMainFrame()
{
    // Calls the base version, so a frame destroyed with its window still open sends no close
    // command.
    if (GetSafeHwnd())
        plat::Window::DestroyWindow();
}

bool CMainFrame::Create(const std::string& title)
{
    setWindowTitle(QString::fromStdString(title));
    resize(800, 600);
    if (!plat::Window::Create(kFrameClassName, title))
        return false;
    AttachWidget(this);
    return true;
}

// The handle test makes a repeated call harmless: the close command goes out once for each window,
// while the window still exists.
void CMainFrame::DestroyWindow()
{
    if (!GetSafeHwnd())
        return;
    BroadcastCloseToDevicePrograms();
    plat::Window::DestroyWindow();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The port was given this frame, so it is shut down while the frame's window still exists.
    m_pCalibratorPort->Shutdown();
    DestroyWindow();
    event->accept();
}

plat::LRESULT CMainFrame::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    // The message number is held in a variable, so it cannot be a case label below.
    if (message == g_uFindHostMessage)
        return OnFindHost(wParam, lParam);
    switch (message) {
    // The mode tree takes the calibrator's answers; until the frame has it they are dropped.
    case UM_SERIAL_OPEN: return m_pCalibratorPort->OnSerialOpen(0);
    case UM_SERIAL_CLOSE: return m_pCalibratorPort->OnSerialClose();
    case UM_SERIAL_WRITE: return m_pCalibratorPort->OnSerialWrite(reinterpret_cast<const char*>(lParam));
    case plat::WM_COMMAND:
        // The command id is the low 16 bits of wParam; the high bits are masked off.
        if ((wParam & 0xFFFF) == ID_CALCULATOR) {
            StartCalculator();
            return 0;
        }
        break;
    }
    if (message == plat::WM_CLOSE) {
        // Goes through Qt, so closeEvent shuts the port down before the window is destroyed.
        close();
        return 0;
    }
    return plat::Window::WindowProc(message, wParam, lParam);
}

// Any code but CMD_GET_INSTANCE is answered with the message number itself.
plat::LRESULT CMainFrame::OnFindHost(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (wParam == CMD_GET_INSTANCE)
        return m_pApp->m_nInstance;
    if (wParam == CMD_INSTRUMENT_OPENED)
        NotifyDevicePrograms();
    return g_uFindHostMessage;
}

// With no known program the link state goes to every top-level window; with one, only to its
// remembered handle. Only invalidWindow discards that handle; a timeout keeps it.
plat::LRESULT CMainFrame::NotifyDevicePrograms()
{
    if (m_bRemoteMode)
        return 0;
    if (!m_hDeviceProgramWnd)
        m_hDeviceProgramWnd = FindDeviceProgramWindow();
    if (!m_hDeviceProgramWnd) {
        SendToEveryTopLevelWindow(CMD_SETUP_CHANGED, m_bLinkOn ? 1 : 0);
        return 0;
    }
    if (SendToDeviceProgram(m_hDeviceProgramWnd, CMD_SETUP_CHANGED, m_bLinkOn)
        == plat::SendResult::invalidWindow) {
        // The program has ended: look for the one running now.
        m_hDeviceProgramWnd = FindDeviceProgramWindow();
        if (m_hDeviceProgramWnd)
            SendToDeviceProgram(m_hDeviceProgramWnd, CMD_SETUP_CHANGED, m_bLinkOn);
    }
    return 0;
}

// The first window to echo CMD_PING wins; a delivered message with another answer is not enough.
// Each silent window can cost 200 ms, so ten of them take up to 2 s.
plat::HWND CMainFrame::FindDeviceProgramWindow()
{
    for (plat::HWND hwnd : TopLevelWindows()) {
        plat::LRESULT answer = 0;
        if (SendToDeviceProgram(hwnd, CMD_PING, 0, &answer) == plat::SendResult::ok
            && answer == CMD_PING)
            return hwnd;
    }
    return 0;
}

// Searches afresh each time instead of relying on m_hDeviceProgramWnd, which may belong to a
// program that has ended.
plat::BOOL CMainFrame::IsDeviceProgramRunning(int bAlways)
{
    if (!bAlways && m_pApp->m_nDebugOption)
        return plat::FALSE;
    return FindDeviceProgramWindow() ? plat::TRUE : plat::FALSE;
}

void CMainFrame::BroadcastCloseToDevicePrograms()
{
    SendToEveryTopLevelWindow(CMD_CLOSE_PROGRAM, 0);
}

plat::SendResult CMainFrame::SendToDeviceProgram(plat::HWND hwnd, plat::WPARAM code,
                                                 plat::LPARAM lParam, plat::LRESULT* answer)
{
    plat::LRESULT ignored = 0;
    return plat::SendMessageTimeout(hwnd, g_uFindChildMessage, code, lParam, kNotifyFlags,
                                    kNotifyTimeoutMs, answer ? answer : &ignored);
}

// Results are ignored, so one window that fails or times out does not stop the rest from being
// told.
void CMainFrame::SendToEveryTopLevelWindow(plat::WPARAM code, plat::LPARAM lParam)
{
    for (plat::HWND hwnd : TopLevelWindows())
        SendToDeviceProgram(hwnd, code, lParam);
}
