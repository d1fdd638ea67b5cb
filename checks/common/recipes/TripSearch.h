// The search for the level at which a binary input of the device trips: the level climbs by a
// coarse step; at the first trip it goes one step back (coarse or fine, as the page's rule says)
// and the step becomes fine; while the
// input stays tripped the level drops one fine step per tick; after the release it climbs one
// fine step again; when the input trips again the level is held, and the trip counts once it
// lasted a number of ticks in a row. The pages that search a trip pass their rule as data.
#pragma once

#include <cstdint>

struct CTripSearchRule {
    // The level climbs on every second tick, or on every tick.
    bool bEveryOtherTick = true;
    // The fine step is the coarse step divided by this, never below dMinStep.
    double dFineDivisor = 10.0;
    double dMinStep = 0.001;
    // Tripped ticks in a row at a held level that confirm the trip.
    int nHeldTicks = 5;
    // The initial states of the inputs are the expected ones the page sets (its radio
    // buttons), or the states read at the first tick.
    bool bInitialFromFirstTick = false;
    // The inputs the first tick checks: D1 and D2, or D1 alone.
    int nCheckedInputs = 2;
    // The first trip steps back by the coarse step, or by the fine one.
    bool bCoarseStepBack = true;
    // The level stepping back stops at the lower bound, or leaves the bounds there.
    bool bStopAtLowerBound = true;
};

class CTripSearch {
public:
    // What the tick asks of the page.
    enum class Action {
        lowered,     // the level moved down: set the generator
        held,        // the level stays: nothing to send
        measure,     // the trip is confirmed: take the reading
        raised,      // the level moved up: set the generator
        waited,      // the level waits for the next tick
        outOfRange,  // the level left the bounds: the run must stop
    };

    explicit CTripSearch(const CTripSearchRule& rule) : m_rule(rule) {}

    // A new run from `level` with the coarse step (at least the minimum step) within the bounds.
    void Start(double level, double coarseStep, double lowerBound, double upperBound);
    // The first tick's check of the inputs: false when they differ from the expected states
    // (the states are taken instead when the rule says so). Only the first call checks.
    bool CheckInitial(uint32_t inputs);
    // Whether `input` (1 = D1, counted from 1 as GetBit counts) has left its initial state.
    bool IsTripped(uint32_t inputs, int input) const;
    // The tick with the input tripped or not; `measure` resets the search to the coarse step.
    Action OnTick(bool tripped);
    // The climb of the tick after a measurement that did not end the run.
    Action StepUp();

    int m_nInit[2] = {0, 0};  // expected initial states of D1 and D2
    double m_dLevel = 0.0;
    double m_dStartStep = 0.0;
    double m_dStep = 0.1;
    double m_dLower = 0.0;
    double m_dUpper = 0.0;
    int m_bStepping = 1;
    int m_bOddTick = 0;
    int m_bCheckInitial = 0;
    bool m_bRefined = false;
    bool m_bConfirming = false;
    int m_nConfirm = 0;

private:
    double CoarseStep() const;
    Action Lower(double step);

    CTripSearchRule m_rule;
};
