// The host's main frame: the window the device check programs find with "Hollcarn_FIND2" and
// the notifications it sends them on "Hollcarn_FIND_CHILD2".
#pragma once

#include "CalibratorPort.h"
#include "platform/window.h"
#include "platform/wintypes.h"

#include <QMainWindow>

#include <memory>
#include <string>

class CHollcarnApp;

class CMainFrame : public QMainWindow, public plat::Window {
public:
    explicit CMainFrame(CHollcarnApp* app);
    ~CMainFrame() override;

    // Makes the frame's window, published for the other programs, titled `title`.
    bool Create(const std::string& title);
    // Tells the device programs the frame goes, then takes the window away.
    void DestroyWindow();

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

    plat::LRESULT OnFindHost(plat::WPARAM wParam, plat::LPARAM lParam);
    plat::LRESULT NotifyDevicePrograms();
    plat::HWND FindDeviceProgramWindow();
    plat::BOOL IsDeviceProgramRunning(int bAlways);
    void BroadcastCloseToDevicePrograms();

    CHollcarnApp* m_pApp;
    int m_bLinkOn = 0;
    int m_bRemoteMode = 0;
    plat::HWND m_hDeviceProgramWnd = 0;
    // The external calibrator's port and its last answer (stored by the mode tree).
    std::unique_ptr<CCalibratorPort> m_pCalibratorPort;
    std::string m_strCalibratorReply;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    plat::SendResult SendToDeviceProgram(plat::HWND hwnd, plat::WPARAM code, plat::LPARAM lParam,
                                         plat::LRESULT* answer = nullptr);
    void SendToEveryTopLevelWindow(plat::WPARAM code, plat::LPARAM lParam);
};
