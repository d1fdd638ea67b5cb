// The test check program's frame: host search, records, notifications, log.
#include "TestCheckFrame.h"

#include "ZemilMessages.h"
#include "host/include/HostInterface.h"
#include "platform/clock.h"
#include "platform/ipc.h"
#include "platform/text.h"
#include "platform/thread.h"

#include <cstdio>
#include <fstream>

namespace {

constexpr char kControlWindowName[] = "ZemilHF Control Window";
// Counted on plat::RealMilliseconds, the clock PollStopwatch takes its deadline from.
constexpr int64_t kStopwatchPollMs = 5000;

}  // namespace

CTestCheckFrame::CTestCheckFrame(std::string logPath, bool answerPing)
    : m_strLogPath(std::move(logPath)),
      m_bAnswerPing(answerPing),
      m_uFindChild(plat::RegisterWindowMessage(HOLLCARN_FIND_CHILD_MESSAGE))
{
}

// The file is opened for appending and closed again for each line, so a reader can follow the log
// while the program is still running.
void CTestCheckFrame::Log(const std::string& line) const
{
    if (!m_strLogPath.empty())
        std::ofstream(m_strLogPath, std::ios::app) << line << std::endl;
}

// Stops at the first failure, and main then ends with 1. SendToControlWindow, PollStopwatch and
// WriteStopwatchRequest use the record pointers of m_host directly, so they need a true result
// from here first.
bool CTestCheckFrame::ConnectToHost()
{
    if (!m_host.FindHost()) {
        Log("no host");
        return false;
    }
    m_host.AskInstance();
    Log(plat::Format("instance %d", m_host.m_nHostInstance));
    if (!m_host.OpenRecords()) {
        Log("records missing");
        return false;
    }
    Log(plat::Format("records tizm=%d hgen=%g sizes=%zu,%zu,%zu,%zu", m_host.m_pSetup->m_nTizm[1].Get(),
                     m_host.m_pSetup->m_dHGenUMax.Get(), m_host.m_hMapSetup.Size(), m_host.m_hMapVirtualPribor.Size(),
                     m_host.m_hMapMSec.Size(), m_host.m_hMapSelV.Size()));
    return true;
}

void CTestCheckFrame::ReportInstrumentOpened()
{
    // A CMD_SETUP_CHANGED that arrives while the send below is still waiting is logged by
    // OnHostNotification as nested=1, and one at any other time as nested=0.
    m_bInSend = true;
    const plat::UINT findHost = m_host.FindHostMessage();
    plat::LRESULT answer = plat::SendMessage(m_host.m_hHostWnd, findHost, CMD_INSTRUMENT_OPENED, 0);
    m_bInSend = false;
    Log(plat::Format("opened answer=%s", answer == static_cast<plat::LRESULT>(findHost) ? "host" : "other"));
}

void CTestCheckFrame::SendToControlWindow(const std::string& command)
{
    // Looked up at the first command and kept; after a failed search the handle is still 0, so the
    // next command searches again.
    if (!m_hControlWnd)
        m_hControlWnd = plat::FindWindowEx(m_host.m_hHostWnd, 0, nullptr, kControlWindowName);
    unsigned message = 0;
    long code = 0, value = 0;
    // All three numbers must convert: "1024:5:-3" gives message 1024, code 5 and value -3, while
    // "1024:5" converts only two and is logged without being sent.
    if (!m_hControlWnd || std::sscanf(command.c_str(), "%u:%ld:%ld", &message, &code, &value) != 3) {
        Log("no control window or command " + command);
        return;
    }
    const plat::LRESULT result = plat::SendMessage(m_hControlWnd, message, plat::WPARAM(code), value);
    const halvorsk::tagVirtualPribor* vp = m_host.m_pVirtualPribor;
    Log(plat::Format("sent %s = %ld hfU=%.6f selvU=%.6f inputs=%d watch=%d", command.c_str(), long(result),
                     vp->m_HMult.m_dU.Get(), vp->m_SelV.m_dU.Get(), vp->m_DigInOut.m_nInputs.Get(),
                     vp->m_MSec.m_nAux18.Get()));
}

void CTestCheckFrame::PollStopwatch()
{
    const halvorsk::tagVirtualPribor* vp = m_host.m_pVirtualPribor;
    const int64_t deadline = plat::RealMilliseconds() + kStopwatchPollMs;
    // The record is tested before the first send, so a count that is already set sends nothing.
    // The window handle is the one SendToControlWindow found, so a send has to come earlier. The
    // log line below is written whether the count came or the time ran out.
    while (vp->m_MSec.m_nAux18 == 0 && plat::RealMilliseconds() < deadline) {
        plat::SendMessage(m_hControlWnd, UM_STOPWATCH, CMD_POLL_START_STOP, 0);
        plat::Sleep(1);
    }
    Log(plat::Format("stopwatch started=%d count=%d", vp->m_MSec.m_nAux12.Get(), vp->m_MSec.m_nAux18.Get()));
}

void CTestCheckFrame::WriteStopwatchRequest(const std::string& request)
{
    int mode = 0, start = 0, startKind = 0, stop = 0, stopKind = 0;
    // Parsed into locals first, so that a malformed request leaves the record as it was.
    if (std::sscanf(request.c_str(), "%d:%d:%d:%d:%d", &mode, &start, &startKind, &stop, &stopKind) != 5)
        return Log("bad request " + request);
    halvorsk::tagMSEC_W* msec = m_host.m_pMSecRequest;
    // The fields are not in the order of the text: "1:2:3:4:5" puts 1 in m_nAux3, 2 in m_nAux7, 3
    // in m_nAux10, 4 in m_nAux6 and 5 in m_nAux11.
    msec->m_nAux3 = mode;
    msec->m_nAux7 = start;
    msec->m_nAux10 = startKind;
    msec->m_nAux6 = stop;
    msec->m_nAux11 = stopKind;
}

// Posted rather than sent, so main does not wait for the host to close and goes on to its message
// loop.
void CTestCheckFrame::CloseHost() { plat::PostMessage(m_host.m_hHostWnd, plat::WM_CLOSE); }

void CTestCheckFrame::MinimizeHost() { plat::ShowWindow(m_host.m_hHostWnd, plat::SW_MINIMIZE); }

void CTestCheckFrame::LogHostIconic() const
{
    Log(plat::Format("host iconic=%d", plat::IsIconic(m_host.m_hHostWnd) ? 1 : 0));
}

plat::LRESULT CTestCheckFrame::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    // The number of a registered message is known only at run time, so it cannot be a case label.
    if (message == m_uFindChild)
        return OnHostNotification(wParam, lParam);
    if (message == plat::WM_CLOSE) {
        DestroyWindow();
        // Ends the message loop that main returns from.
        plat::PostQuitMessage(0);
        return 0;
    }
    return plat::Window::WindowProc(message, wParam, lParam);
}

plat::LRESULT CTestCheckFrame::OnHostNotification(plat::WPARAM code, plat::LPARAM lParam)
{
    switch (code) {
    case CMD_PING:
        // Without the echo the host gets 0, the same answer as for an unknown code.
        return m_bAnswerPing ? CMD_PING : 0;
    case CMD_SETUP_CHANGED:
        Log(plat::Format("setup-changed link=%ld nested=%d", static_cast<long>(lParam), m_bInSend ? 1 : 0));
        return 0;
    case CMD_CLOSE_PROGRAM:
        Log("close");
        // Posted, so that this call returns its 0 before the window is destroyed.
        PostMessage(plat::WM_CLOSE);
        return 0;
    default:
        return 0;
    }
}
