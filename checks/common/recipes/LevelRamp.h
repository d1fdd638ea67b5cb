// A source level stepped until an input leaves the state it had when the ramp started: coarse
// steps, one step back at the first change and fine steps on, until the input changes again
// (coarse steps alone when the steps have no fine one). The level moves on one tick of every
// `settleTicks`, so the device has time to answer; a change counts once it has held for
// `confirmTicks` more ticks, the level kept meanwhile. With a back-off the step back at the
// first change is followed by further steps back of that size while the input stays changed,
// and the fine steps start once it has come back. A page watches the input, then steps, in
// every tick, and gives its own steps and bounds.
#pragma once

class CLevelRamp {
public:
    struct Steps {
        double coarse;   // V, positive
        double fine;     // V, positive
        int settleTicks;  // the level moves on every this-many ticks
        int confirmTicks = 0;
        double backOff = 0.0;  // V, positive; 0: none
    };
    // A change being confirmed holds the level; a step back is the level to output at once,
    // without a step in that tick.
    enum class Watch { unchanged, confirming, firstChange, backedOff, found };
    enum class Step { held, moved, outOfRange };

    explicit CLevelRamp(Steps steps) : m_steps(steps) {}

    // Up (+1) or down (-1) from `level`; the next watched state is the initial one.
    void Start(double level, int direction);
    // The same with other steps from now on.
    void Start(double level, int direction, Steps steps);
    void Stop();
    Watch OnInput(int state);
    // The level moved by the step in use; out of range when it left lower .. upper (it is
    // then not to be output).
    Step OnStep(double lower, double upper);

    double Level() const { return m_dLevel; }

private:
    // The confirmed change: the coarse search's first, a back-off's, or the one sought.
    Watch OnConfirmedChange();

    Steps m_steps;
    double m_dLevel = 0.0;
    double m_dStep = 0.0;
    int m_nDirection = 1;
    bool m_bRamp = false;
    int m_nSettle = 0;
    bool m_bFound = false;
    bool m_bHolding = false;
    bool m_bBackingOff = false;
    int m_nConfirm = 0;
    bool m_bTakeInitial = false;
    int m_nInitial = 0;
};
