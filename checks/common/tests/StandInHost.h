// The host's main window as the check program's tests stand it in: it records every message
// it receives, lets a test act inside the send (as the host answers with its set-up
// notification there) and answers 7.
#pragma once

#include "instruments/Skeleton/tests/InstrumentTestKit.h"

#include <functional>
#include <utility>
#include <vector>

class CStandInHost : public plat::Window {
public:
    CStandInHost() { Create("StandInHost", "host"); }
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        m_received.push_back({message, long(wParam), long(lParam)});
        if (onMessage)
            onMessage(message, wParam);
        return 7;
    }
    // What arrived since the last call, posted messages delivered first.
    std::vector<instrtest::Posted> Take()
    {
        instrtest::Pump();
        return std::exchange(m_received, {});
    }
    std::function<void(plat::UINT message, plat::WPARAM wParam)> onMessage;

private:
    std::vector<instrtest::Posted> m_received;
};
