// The main frame of the test check program: a device check program as the host sees one. It
// answers "Hollcarn_FIND_CHILD2" and writes what it received to its log, one line each.
#pragma once

#include "HostConnection.h"
#include "platform/ipc.h"
#include "platform/window.h"
#include "platform/wintypes.h"

#include "tagMSEC_W.h"
#include "tagSELV_W.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"

#include <string>

class CTestCheckFrame : public plat::Window {
public:
    CTestCheckFrame(std::string logPath, bool answerPing);

    void Log(const std::string& line) const;
    // Finds the host, asks its instance number and opens its four records, as the device check
    // programs do.
    bool ConnectToHost();
    // Reports an opened instrument window to the host and waits for its answer.
    void ReportInstrumentOpened();
    // Sends "message:code:value" through the host's control window and logs the result with
    // the readings in tagVirtualPribor as they are when the send returns.
    void SendToControlWindow(const std::string& command);
    // Polls the stop-watch through the control window until it reports its stop time.
    void PollStopwatch();
    // "MODE:START:KIND:STOP:KIND" into the stop-watch request record.
    void WriteStopwatchRequest(const std::string& request);
    void CloseHost();
    void MinimizeHost();
    void LogHostIconic() const;
    // The host's notifications are the one message this window takes from outside.
    void AcceptHostNews() { plat::AcceptFromOtherProcesses(GetSafeHwnd(), {m_uFindChild}); }

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

private:
    plat::LRESULT OnHostNotification(plat::WPARAM code, plat::LPARAM lParam);

    std::string m_strLogPath;
    bool m_bAnswerPing;
    bool m_bInSend = false;  // inside the send of CMD_INSTRUMENT_OPENED
    plat::UINT m_uFindChild;

public:
    CHostConnection m_host;
    plat::HWND m_hControlWnd = 0;
};
