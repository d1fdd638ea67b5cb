// A window of the host process whose handle has the top bit set, so that the handle a plug-in
// passes as an int arrives as a negative lParam. A long session gets there by itself: every new
// window takes the next handle. It keeps the values of each update message it is sent.
#pragma once

#include "platform/window.h"

#include <utility>
#include <vector>

class HighHandleWindow : public plat::Window {
public:
    // Gives up after more windows than a handle has indices, leaving the handle low for the
    // caller's assertion to catch, should the platform never hand out such a handle.
    explicit HighHandleWindow(plat::UINT update) : m_update(update)
    {
        for (int tries = 0; tries < kMostTries && !(GetSafeHwnd() & 0x80000000u); ++tries) {
            DestroyWindow();
            if (!Create("HighHandle", "high handle"))
                return;
        }
    }
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message != m_update)
            return plat::Window::WindowProc(message, wParam, lParam);
        m_updates.push_back({wParam, lParam});
        return 0;
    }
    // The handle as a plug-in's int carries it.
    int AsInt() const { return int(GetSafeHwnd()); }

    std::vector<std::pair<plat::WPARAM, plat::LPARAM>> m_updates;

private:
    static constexpr int kMostTries = 1 << 12;
    plat::UINT m_update;
};
