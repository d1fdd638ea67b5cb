// The search for one edge of the band in which a command's output relay stays operated, one
// reading of the relay at a time: the frequency moves away from the nominal in coarse steps until
// the relay reads released, comes back by most of a step, goes on in fine steps back into the
// band and then outwards again, and takes the first frequency at which the relay reads released
// a number of times in a row.
#pragma once

struct CRelayEdgeRule {
    double dCoarseStep = 10.0;  // Hz
    double dBackShare = 0.9;    // of the coarse step, once the relay first reads released
    double dFineDivisor = 10.0;
    int nHeldReadings = 4;      // released readings in a row at one frequency that take the edge
};

class CRelayEdgeSearch {
public:
    explicit CRelayEdgeSearch(const CRelayEdgeRule& rule = {}) : m_rule(rule) {}

    // From `frequency` downwards (direction < 0) or upwards.
    void Start(double frequency, int direction);
    // The relay read released or not at Frequency(): true once the edge is found (it is then
    // Frequency()); otherwise Frequency() is the next frequency to give.
    bool OnReading(bool released);

    double Frequency() const { return m_dFreq; }
    // 0 the coarse steps, 1 the fine steps inwards, 2 and on outwards (2 + the released
    // readings counted).
    int State() const { return m_nState; }

private:
    CRelayEdgeRule m_rule;
    int m_nState = 0;
    double m_dFreq = 0.0;
    double m_dStep = 0.0;
};
