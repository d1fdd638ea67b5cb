// What a page does when its meter has no reading (a negative value): the tick ends and a later
// tick tries again, up to a number of misses in a row; after that the point is skipped, taken
// as 0, or the page goes on without it. Each page gives its rule.
#pragma once

struct CNoValueRule {
    enum class Then { retry, skip, zero, goOn };
    int nMisses = 0;  // misses in a row before `then`; 0 retries for ever
    Then then = Then::retry;
};

class CNoValueCount {
public:
    explicit CNoValueCount(const CNoValueRule& rule) : m_rule(rule) {}

    // A miss: retry while the rule allows, else what the rule says (the count starts again).
    CNoValueRule::Then Miss();
    void Hit() { m_nMisses = 0; }

private:
    CNoValueRule m_rule;
    int m_nMisses = 0;
};
