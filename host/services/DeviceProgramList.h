// The device check programs the host tells of the instrument's state: the one running now,
// found among every process's top-level windows by a ping, each told with a bounded send that
// skips a hung one; and the close of them all when the host goes.
#pragma once

#include "include/DevicePrograms.h"
#include "platform/window.h"

#include <cstdint>
#include <vector>

class CHollcarnAppBase;
class CMainFrameBase;

class CDeviceProgramList : public CDevicePrograms {
public:
    // `frame` gives the link and the remote mode that are told; `app` the debug option.
    CDeviceProgramList(const CMainFrameBase& frame, const CHollcarnAppBase& app);

    plat::LRESULT NotifyDevicePrograms() override;
    plat::HWND FindDeviceProgramWindow() override;
    plat::BOOL IsDeviceProgramRunning(int bAlways) override;
    void ForgetDeviceProgramWindow() override { m_hDeviceProgramWnd = 0; }
    // A program said it is there (CMD_INSTRUMENT_OPENED): it is looked for again and told.
    void OnProgramAnnounced();
    void BroadcastCloseToDevicePrograms();
    // A device program closing for the host stops its running check first, switching the
    // instruments off through the host: the host serves it until no program runs, for a while.
    void ServeClosingDevicePrograms();

    plat::HWND m_hDeviceProgramWnd = 0;

private:
    plat::SendResult SendToDeviceProgram(plat::HWND hwnd, plat::WPARAM code, plat::LPARAM lParam,
                                         plat::LRESULT* answer = nullptr);
    void SendToEveryTopLevelWindow(plat::WPARAM code, plat::LPARAM lParam);
    // Every process's top-level windows, read from the published list only when it changed (a
    // copy: the sends to them may come back here).
    std::vector<plat::HWND> TopLevelWindows();

    const CMainFrameBase& m_frame;
    const CHollcarnAppBase& m_app;
    std::vector<plat::HWND> m_topLevelWindows;
    uint64_t m_nTopLevelStamp = 0;   // the window list's stamp when m_topLevelWindows was read
    uint64_t m_nNoProgramStamp = 0;  // the list's stamp when no device program answered in it
};
