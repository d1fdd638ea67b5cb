// The main frame of the test check program: a device check program as the host sees one. It
// answers "Hollcarn_FIND_CHILD2" and writes what it received to its log, one line each.
#pragma once

#include "platform/shared.h"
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
    // Finds the host, asks its instance number and opens its four records.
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

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

private:
    plat::LRESULT OnHostNotification(plat::WPARAM code, plat::LPARAM lParam);
    bool OpenRecord(plat::FileMapping& mapping, plat::SharedView& view, const char* baseName,
                    plat::ShareAccess access);

    std::string m_strLogPath;
    bool m_bAnswerPing;
    bool m_bInSend = false;  // inside the send of CMD_INSTRUMENT_OPENED
    plat::UINT m_uFindHost;
    plat::UINT m_uFindChild;
    plat::HWND m_hHostWnd = 0;
    plat::HWND m_hControlWnd = 0;
    int m_nHostInstance = -1;
    plat::FileMapping m_mapSetup, m_mapVirtualPribor, m_mapMSecW, m_mapSelVW;
    plat::SharedView m_viewSetup, m_viewVirtualPribor, m_viewMSecW, m_viewSelVW;
};
