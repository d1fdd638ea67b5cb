// A table measured row by row: one row a tick; once the tick has recorded (or given up) its row
// the walk moves on to the next, the page retunes its instruments to it and they settle before
// the next tick reads; past the last row the walk is over and the page stops. The walk counts
// in the page kit's point, from the page's own first value (0 or 1); 0 is "stopped" either way.
#pragma once

#include <functional>

class CCheckPageKit;

struct CRowWalkRule {
    int nRows = 10;
    int nFirstPoint = 0;  // the kit's point at the first row
    // The rows walked (none: every row); the others are passed over.
    std::function<bool(int row)> walked;
};

class CRowWalk {
public:
    enum class Next {
        retuned,   // the next row is set up; the tick ends
        pastLast,  // that was the last row: the page stops
        stopped,   // a stop came while the instruments settled
    };

    CRowWalk(CCheckPageKit& kit, CRowWalkRule rule) : m_kit(kit), m_rule(rule) {}

    // From the first row walked; false when there is none.
    bool Start();
    int Row() const;
    int Rows() const { return m_rule.nRows; }
    // The next row: `retune` sets the instruments to it, then they settle for `settleSeconds`.
    Next Advance(const std::function<void(int row)>& retune, double settleSeconds);

private:
    bool Walked(int row) const;

    CCheckPageKit& m_kit;
    CRowWalkRule m_rule;
};
