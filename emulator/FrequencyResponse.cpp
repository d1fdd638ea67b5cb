// The "response" line of the wiring.
#include "emulator/FrequencyResponse.h"

#include "emulator/Wiring.h"

#include <cmath>
#include <istream>
#include <string>
#include <utility>
#include <vector>

// Reads a source, a meter and then pairs of frequency and gain, and hands the curve to the wiring
// only once the whole line is accepted, so a bad line changes nothing.
bool CFrequencyResponse::Parse(std::istream& in, CWiring& wiring)
{
    std::string source, meter;
    if (!(in >> source >> meter))
        return false;
    const int s = CWiring::SourceOf(source), m = CWiring::MeterOf(meter);
    if (s < 0 || m < 0)
        return false;
    std::vector<std::pair<double, double>> points;
    for (double frequency, gain; in >> frequency;) {
        if (!(in >> gain) || !std::isfinite(frequency) || !std::isfinite(gain) || frequency < 0)
            return false;
        points.emplace_back(frequency, gain);
    }
    // The loop also ends on an unreadable word; eof tells that the pairs simply ran out.
    if (!in.eof() || points.empty())
        return false;
    wiring.SetGainCurve(CWiring::Source(s), CWiring::Meter(m), std::move(points));
    return true;
}
