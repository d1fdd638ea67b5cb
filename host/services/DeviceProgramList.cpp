// Finding and telling the device check programs, and serving their close.
#include "DeviceProgramList.h"

#include "HostMessages.h"
#include "include/HollcarnAppBase.h"
#include "include/HostInterface.h"
#include "include/MainFrameBase.h"
#include "platform/clock.h"
#include "platform/ipc.h"

#include <QCoreApplication>

namespace {

// Every host send to a device program waits at most this long and skips a hung one.
constexpr plat::UINT kNotifyTimeoutMs = 200;
constexpr plat::UINT kNotifyFlags = plat::SMTO_ABORTIFHUNG | plat::SMTO_BLOCK;
constexpr int64_t kProgramsCloseMs = 5000;  // real time the host's exit waits for its programs

std::vector<plat::HWND> ReadTopLevelWindows()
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

CDeviceProgramList::CDeviceProgramList(const CMainFrameBase& frame, const CHollcarnAppBase& app)
    : m_frame(frame), m_app(app)
{
}

void CDeviceProgramList::OnProgramAnnounced()
{
    m_nNoProgramStamp = 0;  // a program that says it is there is looked for again
    NotifyDevicePrograms();
}

plat::LRESULT CDeviceProgramList::NotifyDevicePrograms()
{
    if (m_frame.m_bRemoteMode)
        return 0;
    if (!m_hDeviceProgramWnd)
        m_hDeviceProgramWnd = FindDeviceProgramWindow();
    if (!m_hDeviceProgramWnd) {
        SendToEveryTopLevelWindow(CMD_SETUP_CHANGED, m_frame.m_bLinkOn ? 1 : 0);
        return 0;
    }
    if (SendToDeviceProgram(m_hDeviceProgramWnd, CMD_SETUP_CHANGED, m_frame.m_bLinkOn)
        == plat::SendResult::invalidWindow) {
        // The program has ended: look for the one running now.
        m_hDeviceProgramWnd = FindDeviceProgramWindow();
        if (m_hDeviceProgramWnd)
            SendToDeviceProgram(m_hDeviceProgramWnd, CMD_SETUP_CHANGED, m_frame.m_bLinkOn);
    }
    return 0;
}

std::vector<plat::HWND> CDeviceProgramList::TopLevelWindows()
{
    const uint64_t stamp = plat::WindowListStamp();
    if (stamp == 0 || stamp != m_nTopLevelStamp) {
        m_topLevelWindows = ReadTopLevelWindows();
        m_nTopLevelStamp = stamp;
    }
    return m_topLevelWindows;
}

// A meter read notifies the device programs: the windows of an unchanged list that answered
// as no device program are not asked again. A window too busy to answer in time may be a
// program still starting (its first send to us crossed our ping): the list is asked again.
plat::HWND CDeviceProgramList::FindDeviceProgramWindow()
{
    const uint64_t stamp = plat::WindowListStamp();
    if (stamp != 0 && stamp == m_nNoProgramStamp)
        return 0;
    bool everyOneAnswered = true;
    for (plat::HWND hwnd : TopLevelWindows()) {
        plat::LRESULT answer = 0;
        const plat::SendResult result = SendToDeviceProgram(hwnd, CMD_PING, 0, &answer);
        if (result == plat::SendResult::ok && answer == CMD_PING)
            return hwnd;
        everyOneAnswered &= result != plat::SendResult::timedOut;
    }
    m_nNoProgramStamp = everyOneAnswered ? stamp : 0;
    return 0;
}

plat::BOOL CDeviceProgramList::IsDeviceProgramRunning(int bAlways)
{
    if (!bAlways && m_app.m_nDebugOption)
        return plat::FALSE;
    return FindDeviceProgramWindow() ? plat::TRUE : plat::FALSE;
}

void CDeviceProgramList::BroadcastCloseToDevicePrograms()
{
    SendToEveryTopLevelWindow(CMD_CLOSE_PROGRAM, 0);
}

// A device program closing for the host stops its running check first, switching the
// instruments off through the host: the host serves it until no program runs, for a while.
void CDeviceProgramList::ServeClosingDevicePrograms()
{
    const int64_t giveUp = plat::RealMilliseconds() + kProgramsCloseMs;
    m_nNoProgramStamp = 0;
    while (FindDeviceProgramWindow() && plat::RealMilliseconds() < giveUp) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        plat::RealSleep(10);
    }
}

plat::SendResult CDeviceProgramList::SendToDeviceProgram(plat::HWND hwnd, plat::WPARAM code,
                                                         plat::LPARAM lParam, plat::LRESULT* answer)
{
    plat::LRESULT ignored = 0;
    return plat::SendMessageTimeout(hwnd, g_uFindChildMessage, code, lParam, kNotifyFlags,
                                    kNotifyTimeoutMs, answer ? answer : &ignored);
}

void CDeviceProgramList::SendToEveryTopLevelWindow(plat::WPARAM code, plat::LPARAM lParam)
{
    for (plat::HWND hwnd : TopLevelWindows())
        SendToDeviceProgram(hwnd, code, lParam);
}
