// The control window "ZemilHF Control Window": a hidden child of the main frame, owned by the
// control thread. Clients in other threads and processes send it instrument command messages;
// while the frame is in remote mode it runs the frame's handlers on the control thread, so that
// a client holding the instrument never waits for the GUI thread.
#pragma once

#include "platform/window.h"

class CHollcarnApp;
class CMainFrame;

class CControlWnd : public plat::Window {
public:
    static constexpr char kWindowName[] = "ZemilHF Control Window";

    // Runs on the control thread: makes the window under the frame and clears the frame's
    // automatic ranging.
    explicit CControlWnd(CHollcarnApp* app);

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

    CHollcarnApp* m_pApp;
    CMainFrame* m_pFrame;

private:
    plat::LRESULT OnInstrument(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);
    plat::LRESULT OnMeter(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);
    plat::LRESULT ReadMeter(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);
    plat::LRESULT OnRelays(plat::WPARAM wParam, plat::LPARAM lParam);
};
