// The slow level ramp of the DC source and of the LF generator: a change of more than one step
// moves a step at a time, on the frame's 250 ms timer in normal mode and synchronously with
// 250 ms sleeps in remote mode; a new level while a ramp runs is ignored.
#pragma once

#include <functional>

class CLevelRamp {
public:
    // What a ramp does to its instrument: apply the current value, start or kill its frame
    // timer, lock or unlock the window's level input, and switch the output off at the end.
    struct Actions {
        std::function<void()> apply;
        std::function<void(bool start)> timer;
        std::function<void(int enable)> enableInput;
        std::function<void()> finalOff;
    };

    static constexpr unsigned kStepMs = 250;

    // `running` is the frame's flag of this ramp (the close rule reads it).
    CLevelRamp(int& running, Actions actions);

    // A new level T for `level` (the level last asked for); ignored while a ramp runs.
    // stepwise is false on the wide-band model, which always jumps.
    void Start(double& level, double T, double step, bool remote, bool stepwise);
    // One tick of the frame timer.
    void Step();
    bool IsRunning() const { return m_bRunning != 0; }
    // Ends a ramp whose timer was taken away, where it stands.
    void Abandon() { m_bRunning = 0; }

    double m_dStart = 0.0;
    double m_dTarget = 0.0;
    double m_dRamp = 0.0;  // the value applied now
    double m_dStep = 0.0;
    int m_bOffPending = 0;

private:
    double Direction() const { return m_dStart > m_dTarget ? -1.0 : 1.0; }
    void Finish();

    int& m_bRunning;
    Actions m_actions;
};
