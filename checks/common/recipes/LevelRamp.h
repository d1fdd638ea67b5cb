// A source level stepped until an input leaves the state it had when the ramp started: coarse
// steps, one step back at the first change and fine steps on, until the input changes again.
// The level moves on one tick of every `settleTicks`, so the device has time to answer. A page
// watches the input, then steps, in every tick, and gives its own steps and bounds.
#pragma once

class CLevelRamp {
public:
    struct Steps {
        double coarse;   // V, positive
        double fine;     // V, positive
        int settleTicks;  // the level moves on every this-many ticks
    };
    enum class Watch { unchanged, firstChange, found };
    enum class Step { held, moved, outOfRange };

    explicit CLevelRamp(Steps steps) : m_steps(steps) {}

    // Up (+1) or down (-1) from `level`; the next watched state is the initial one.
    void Start(double level, int direction);
    void Stop();
    Watch OnInput(int state);
    // The level moved by the step in use; out of range when it left lower .. upper (it is
    // then not to be output).
    Step OnStep(double lower, double upper);

    double Level() const { return m_dLevel; }
    bool Ramping() const { return m_bRamp; }

private:
    Steps m_steps;
    double m_dLevel = 0.0;
    double m_dStep = 0.0;
    int m_nDirection = 1;
    bool m_bRamp = false;
    int m_nSettle = 0;
    bool m_bFound = false;
    bool m_bTakeInitial = false;
    int m_nInitial = 0;
};
