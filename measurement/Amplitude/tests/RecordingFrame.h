// A stand-in for the host's frame in the amplitude measurement's tests: a frame window and its
// child "ZemilHF Control Window" that record every message in one log with the waits of the
// shared clock, and answer each meter read from a function of the generator's level, the
// reading in the frame's field before the send returns, as the host does.
#pragma once

#include "AmplitudeTestHost.h"
#include "CommandValue.h"
#include "HostInterface.h"
#include "ZemilMessages.h"
#include "platform/clock.h"
#include "platform/window.h"

#include <QWidget>

#include <atomic>
#include <functional>
#include <mutex>
#include <ostream>
#include <vector>

namespace lumbrecht {

// One entry of the log: a message (0 for a wait of w milliseconds).
struct Sent {
    plat::UINT message;
    plat::WPARAM w;
    plat::LPARAM l;
    bool operator==(const Sent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Sent& s)
{
    return out << "{" << s.message << ", " << s.w << ", " << s.l << "}";
}

class RecordingFrame {
public:
    // A clock whose sleeps go into the log and pass at once.
    class Clock : public plat::Clock {
    public:
        explicit Clock(RecordingFrame& frame) : m_frame(frame) {}
        int64_t Now() override { return m_now; }
        void Sleep(int64_t ms) override
        {
            m_frame.Log({0, plat::WPARAM(ms), 0});
            if (m_frame.m_onWait)
                m_frame.m_onWait(ms);
            m_now += ms;
        }

    private:
        RecordingFrame& m_frame;
        std::atomic<int64_t> m_now{0};
    };

    RecordingFrame() : m_frameWindow(*this), m_control(*this)
    {
        m_frameWindow.Create("CMainFrame", "Hollcarn");
        m_control.Create("CControlWnd", CONTROL_WINDOW_NAME, m_frameWindow.GetSafeHwnd());
        plat::InstallClock(&m_clock);
    }
    ~RecordingFrame() { plat::InstallClock(nullptr); }

    CPluginHost Host() { return CPluginHost(m_app, m_frame, &m_widget, m_frameWindow.GetSafeHwnd()); }

    void Log(const Sent& s)
    {
        std::lock_guard lock(m_mutex);
        m_log.push_back(s);
    }
    std::vector<Sent> TakeLog()
    {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_log, {});
    }

    RecordsApp m_app;
    CMainFrameBase m_frame;
    QWidget m_widget;
    // The reading of a read (meter message, read code) at the generator's level in volts.
    std::function<double(plat::UINT meter, int code, double volts)> m_reading = [](plat::UINT, int, double v) {
        return v;
    };
    // Called with every message the control window gets, after it is answered.
    std::function<void(const Sent&)> m_onMessage;
    // Called on the waiting thread with every wait, before it passes.
    std::function<void(int64_t ms)> m_onWait;
    std::atomic<double> m_dLevel{0.0};  // the generator's, V

private:
    struct FrameWindow : plat::Window {
        explicit FrameWindow(RecordingFrame& f) : frame(f) {}
        plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
        {
            if (message == UM_REMOTE_MODE)
                frame.Log({message, wParam, lParam});
            return plat::Window::WindowProc(message, wParam, lParam);
        }
        RecordingFrame& frame;
    };
    struct ControlWindow : plat::Window {
        explicit ControlWindow(RecordingFrame& f) : frame(f) {}
        plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
        {
            if (message < UM_HFGEN)
                return plat::Window::WindowProc(message, wParam, lParam);
            frame.Log({message, wParam, lParam});
            frame.Answer(message, wParam, lParam);
            if (frame.m_onMessage)
                frame.m_onMessage({message, wParam, lParam});
            return 0;
        }
        RecordingFrame& frame;
    };

    void Answer(plat::UINT message, plat::WPARAM code, plat::LPARAM lParam)
    {
        if (code == CMD_SET_LEVEL_HF || code == CMD_SET_LEVEL_LF)
            m_dLevel = LevelOfParam(lParam);
        const bool read = code == CMD_READ_U || code == CMD_READ_I;
        if (!read || (message != UM_SELV && message != UM_HFMULT && message != UM_LFMULT))
            return;
        const double r = m_reading(message, int(code), m_dLevel);
        double* field = message == UM_SELV       ? &m_frame.m_dSelVLevel
                        : message == UM_HFMULT   ? (code == CMD_READ_U ? &m_frame.m_dHfU : &m_frame.m_dHfI)
                                                 : (code == CMD_READ_U ? &m_frame.m_dLfU : &m_frame.m_dLfI);
        *field = r;
    }

    FrameWindow m_frameWindow;
    ControlWindow m_control;
    Clock m_clock{*this};
    std::mutex m_mutex;
    std::vector<Sent> m_log;
};

}  // namespace lumbrecht
