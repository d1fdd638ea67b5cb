// A device check program's window as the host's tests need one: it answers the host's ping and
// keeps the link state of every setup notification it is told.
#pragma once

#include "ZemilMessages.h"
#include "frame/HollcarnApp.h"
#include "include/HostInterface.h"
#include "platform/window.h"

#include <vector>

class DeviceProgramWindow : public plat::Window {
public:
    DeviceProgramWindow() { Create("TestDevice", "device"); }
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message != g_uFindChildMessage)
            return plat::Window::WindowProc(message, wParam, lParam);
        if (wParam == CMD_PING)
            return CMD_PING;
        if (wParam == CMD_SETUP_CHANGED)
            m_states.push_back(int(lParam));
        return 0;
    }
    std::vector<int> m_states;
};
