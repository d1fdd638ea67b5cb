// A stand-in for the host's frame in the measurement dialogs' tests: a frame window and its
// child "ZemilHF Control Window" that record every message in one log with the waits of the
// shared clock, and answer the meters' reads from a function of the frequency (the generator's,
// or the selective voltmeter's tuning) or of the generator's level as the host does (the reading
// in the frame's field before the send returns, a range command kept in the meters' records).
#pragma once

#include "CommandValue.h"
#include "EventWait.h"
#include "HostInterface.h"
#include "MainFrameBase.h"
#include "MeasureDialog.h"
#include "RecordsApp.h"
#include "SweepPoint.h"
#include "ZemilMessages.h"
#include "platform/clock.h"
#include "platform/window.h"

#include <QCoreApplication>
#include <QWidget>

#include <atomic>
#include <functional>
#include <mutex>
#include <ostream>
#include <vector>

namespace measurement::testhost {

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

// What the meters read at a frequency (Hz): selective voltmeter, HF voltage, HF current, and the
// selective voltmeter's wide-band channel.
struct Readings {
    double selV = 0.0, hfU = 0.0, hfI = 0.0, selVPoll = 0.0;
};

// The events flow until the dialog's run has ended, 30 s of real time at the most; whether it
// ended.
inline bool WaitUntilRunEnds(const CMeasureDialog& dialog)
{
    return ServeEventsUntil([&dialog] { return !dialog.m_bRunning; }, 30000);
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
    std::function<Readings(double hz)> m_readings = [](double) { return Readings{}; };
    // When set, every read of a voltage or a current (the selective voltmeter, either multimeter)
    // is answered by this instead: the reading (meter message, read code) at the generator's
    // level in volts.
    std::function<double(plat::UINT meter, int code, double volts)> m_readingAtLevel;
    // Called with every message the control window gets, after it is logged.
    std::function<void(const Sent&)> m_onMessage;
    // Called on the waiting thread with every wait, before it passes.
    std::function<void(int64_t ms)> m_onWait;
    halvorsk::tagSELV_W m_requestAtSelVOn;  // the request record when the voltmeter came on
    double m_dFrequency = 0.0;              // the generator's or the tuning, Hz
    std::atomic<double> m_dLevel{0.0};      // the generator's, V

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
        halvorsk::tagVirtualPribor& vp = m_app.m_pribor;
        if ((message == UM_HFGEN || message == UM_SELV) && code == CMD_SET_FREQ_HF)
            m_dFrequency = double(lParam) / 100.0;
        if (code == CMD_SET_LEVEL_HF || code == CMD_SET_LEVEL_LF)
            m_dLevel = LevelOfParam(lParam);
        if (message == UM_SELV && code == CMD_ON)
            m_requestAtSelVOn = m_app.m_selVW;
        if (message == UM_SELV && code == CMD_SET_RANGE_U && lParam > 0)
            vp.m_SelV.m_nRange = int(lParam);
        if (message == UM_HFMULT && code == CMD_SET_RANGE_U && lParam > 0)
            vp.m_HMult.m_nRangeU = int(lParam);
        if (message == UM_HFMULT && code == CMD_SET_RANGE_I && lParam > 0)
            vp.m_HMult.m_nRangeI = int(lParam);
        if (m_readingAtLevel) {
            AnswerAtLevel(message, code);
            return;
        }
        const Readings r = m_readings(m_dFrequency);
        if (message == UM_SELV && code == CMD_READ_U)
            m_frame.m_dSelVLevel = r.selV;
        if (message == UM_SELV && code == CMD_POLL)
            m_frame.m_dSelVPoll = r.selVPoll;
        if (message == UM_HFMULT && code == CMD_READ_U)
            m_frame.m_dHfU = r.hfU;
        if (message == UM_HFMULT && code == CMD_READ_I)
            m_frame.m_dHfI = r.hfI;
    }
    void AnswerAtLevel(plat::UINT message, plat::WPARAM code)
    {
        const bool read = code == CMD_READ_U || code == CMD_READ_I;
        if (!read || (message != UM_SELV && message != UM_HFMULT && message != UM_LFMULT))
            return;
        const double r = m_readingAtLevel(message, int(code), m_dLevel);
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

}  // namespace measurement::testhost
