// CDistantGenerator: its words and its tone at a moment.
#include "emulator/DistantGenerator.h"

#include <cmath>
#include <istream>
#include <string>

// Builds a checked generator from its words, then works out its tone from elapsed time alone, so
// ToneAt keeps no state between calls.
std::optional<CDistantGenerator> CDistantGenerator::Parse(std::istream& in)
{
    CDistantGenerator g;
    double period = 0.0;
    if (!(in >> g.m_dStart >> g.m_dStep >> g.m_nCount >> g.m_dLevel >> period >> g.m_dGain))
        return std::nullopt;
    for (double v : {g.m_dStart, g.m_dStep, g.m_dLevel, period, g.m_dGain})
        if (!std::isfinite(v))
            return std::nullopt;
    std::string rest;
    if (in >> rest || g.m_nCount <= 0 || period < 1.0 || g.m_dLevel <= 0 || g.m_dGain < 0 || g.m_dStart < 0)
        return std::nullopt;
    // The check for at least 1 keeps the truncated period from being zero, by which ToneAt would
    // divide.
    g.m_nPeriod = int64_t(period);
    return g;
}

std::optional<CDistantGenerator::Tone> CDistantGenerator::ToneAt(int64_t sinceStart) const
{
    if (sinceStart < 0)
        return std::nullopt;
    // With a period of 5000, 12300 ms gives k = 2, two steps above the start.
    const int64_t k = sinceStart / m_nPeriod;
    if (k >= m_nCount)
        return std::nullopt;
    return Tone{m_dStart + double(k) * m_dStep, m_dLevel * m_dGain};
}
