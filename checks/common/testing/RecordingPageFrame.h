// The main frame as the check pages' tests stand it in: it records every instrument message a
// page sends with the time of the manual clock it installs, and lets a test answer inside the
// send as the host does (a reading or the input bits in the records before the send returns).
#pragma once

#include "HostConnection.h"
#include "tagMSEC_W.h"
#include "tagSELV_W.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"
#include "platform/clock.h"
#include "platform/window.h"

#include <QWidget>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace pagetest {

struct Sent {
    plat::UINT message;
    plat::WPARAM code;
    plat::LPARAM value;
    bool operator==(const Sent& o) const { return message == o.message && code == o.code && value == o.value; }
};

inline std::ostream& operator<<(std::ostream& out, const Sent& s)
{
    return out << "{" << s.message << ", " << s.code << ", " << s.value << "}";
}

// A widget too, so that a sheet made with it as the parent hands it to its pages.
class RecordingPageFrame : public QWidget, public plat::Window {
public:
    RecordingPageFrame()
    {
        Create("RecordingPageFrame", "frame");
        AttachWidget(this);
        plat::InstallClock(&m_clock);
        m_setup.Init();
        m_pribor.Init();
        m_selv.Init();
        m_msec.Init();
        m_host.m_pSetup = &m_setup;
        m_host.m_pVirtualPribor = &m_pribor;
        m_host.m_pSelVRequest = &m_selv;
        m_host.m_pMSecRequest = &m_msec;
    }
    ~RecordingPageFrame() override { plat::InstallClock(nullptr); }

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message == plat::WM_TIMER)
            return plat::Window::WindowProc(message, wParam, lParam);
        m_sent.push_back({message, wParam, lParam});
        m_times.push_back(m_clock.Now());
        if (onMessage)
            onMessage(m_sent.back());
        return 0;
    }

    std::vector<Sent> Take()
    {
        m_times.clear();
        return std::exchange(m_sent, {});
    }
    const std::vector<Sent>& Sent_() const { return m_sent; }
    const std::vector<int64_t>& Times() const { return m_times; }

    plat::ManualClock m_clock;
    halvorsk::tagSetup m_setup;
    halvorsk::tagVirtualPribor m_pribor;
    halvorsk::tagSELV_W m_selv;
    halvorsk::tagMSEC_W m_msec;
    CHostConnection m_host;
    std::function<void(const Sent&)> onMessage;

private:
    std::vector<Sent> m_sent;
    std::vector<int64_t> m_times;
};

}  // namespace pagetest
