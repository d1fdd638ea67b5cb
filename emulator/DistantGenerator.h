// A generator at the far end of a line, heard at the selective voltmeter's input beside the
// instrument's own sources: "distant 24000 100 6 0.7746 5000 0.1" is a tone of 0.7746 V stepping
// from 24 kHz by 100 Hz through 6 frequencies, one every 5000 ms from its start, that arrives
// through a line of gain 0.1. Before its start and after its last frequency it is silent.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

class CDistantGenerator {
public:
    struct Tone {
        double frequency;  // Hz
        double level;      // V at the input, after the line
    };

    // The words after "distant"; nothing for a count, period or level that is not positive or
    // a number that is not finite.
    static std::optional<CDistantGenerator> Parse(std::istream& in);

    // What reaches the input `sinceStart` ms after the start (system time); nothing outside the
    // list.
    std::optional<Tone> ToneAt(int64_t sinceStart) const;

private:
    double m_dStart = 0.0, m_dStep = 0.0;
    int m_nCount = 0;
    double m_dLevel = 0.0;
    int64_t m_nPeriod = 0;
    double m_dGain = 0.0;
};
