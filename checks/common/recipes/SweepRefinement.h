// A sweep (of a level or a frequency) that refines its step once around a turn of the reading:
// optionally armed first by a rise or fall against the previous reading, it turns at the next
// rise or fall by a factor, goes back some coarse steps (not below a floor), takes a fine step
// up to a mark past the turn and then the coarse step again. The pages pass what arms and turns
// it, how far it goes back, where the mark lies and the fine step.
#pragma once

#include <limits>
#include <optional>

// A reading compared with the previous one: above factor·previous (a rise) or below it (a fall).
struct CSweepChange {
    enum class Direction { rise, fall };
    Direction direction = Direction::fall;
    double dFactor = 1.0;

    bool Holds(double reading, double previous) const
    {
        return direction == Direction::rise ? reading > dFactor * previous : reading < dFactor * previous;
    }
};

struct CSweepRefinementRule {
    // What arms the refinement (none: it is armed from the start).
    std::optional<CSweepChange> arm;
    CSweepChange turn;
    // At the turn: the mark lies this many coarse steps past the turn's position, and the sweep
    // goes back this many coarse steps.
    double dMarkSteps = 1.0;
    double dBackSteps = 2.0;
    // The fine step: the coarse one over the divisor, or the fixed step when the divisor is 0.
    double dFineDivisor = 10.0;
    double dFineStep = 0.0;
};

class CSweepRefinement {
public:
    enum class State : int { waiting = -1, coarse = 0, fine = 1, after = 2 };
    // What the page does with the reading it passed.
    enum class Then { record, steppedBack };
    static constexpr double kNoPrevious = -99999.0;

    explicit CSweepRefinement(CSweepRefinementRule rule) : m_rule(rule) {}

    // A new sweep from `position` by `step`; a step back never goes below `floor`.
    void Start(double position, double step, double floor = -std::numeric_limits<double>::infinity());
    // The reading at the present position: the state moves on; at the turn the sweep has gone
    // back (the reading is not kept), otherwise the reading becomes the previous one.
    Then Take(double reading);
    void Advance() { m_dPosition += m_dStep; }
    // The sweep put at `position` (the next Advance goes on from there).
    void MoveTo(double position) { m_dPosition = position; }
    // The step from here on, whatever the state (a page's own step past its sweep).
    void SetStep(double step) { m_dStep = step; }

    State Phase() const { return m_state; }
    double Position() const { return m_dPosition; }
    double Step() const { return m_dStep; }
    double CoarseStep() const { return m_dCoarseStep; }
    double Mark() const { return m_dMark; }
    double Previous() const { return m_dPrevious; }

private:
    void TurnBack();

    CSweepRefinementRule m_rule;
    State m_state = State::waiting;
    double m_dPosition = 0.0;
    double m_dStep = 0.0;
    double m_dCoarseStep = 0.0;
    double m_dFloor = 0.0;
    double m_dMark = 0.0;
    double m_dPrevious = kNoPrevious;
};
