// The host's main window and its control window as a worker page's tests stand them in: the
// control window ("ZemilHF Control Window", a child of the host's window, made on the test's
// thread) records every message it gets and answers a read of the LF multimeter with the test's
// reading in the records, as the host does in its remote mode.
#pragma once

#include "RecordingPageFrame.h"
#include "ZemilMessages.h"
#include "tagVirtualPribor.h"
#include "platform/window.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace pagetest {

class HostWindowStandIn : public plat::Window {
public:
    HostWindowStandIn() { Create("HostWindowStandIn", "host"); }
};

class ControlWindowStandIn : public plat::Window {
public:
    ControlWindowStandIn(const HostWindowStandIn& host, halvorsk::tagVirtualPribor& pribor) : m_pribor(pribor)
    {
        Create("ControlWindowStandIn", "ZemilHF Control Window", host.GetSafeHwnd());
    }
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message < plat::WM_USER)
            return plat::Window::WindowProc(message, wParam, lParam);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sent.push_back({message, wParam, lParam});
        if (message == UM_LFMULT && wParam == CMD_READ_U) {
            m_pribor.m_LMult.m_dU = m_dReading.load();
            ++m_nReads;
        }
        return 0;
    }
    std::vector<Sent> Received() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sent;
    }

    std::atomic<double> m_dReading{0.0};
    std::atomic<int> m_nReads{0};

private:
    halvorsk::tagVirtualPribor& m_pribor;
    mutable std::mutex m_mutex;
    std::vector<Sent> m_sent;
};

}  // namespace pagetest
