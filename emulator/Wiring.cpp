// The wiring description and its text form.
#include "emulator/Wiring.h"

#include "emulator/FrequencyResponse.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <sstream>

namespace {

// Parse casts the index found in these lists straight to Source or Meter, so the order of the
// names has to follow the enumerators.
const char* const kSources[] = {"hf", "lf", "ext", "cal", "far"};
const char* const kClocks[] = {"hf", "lf", "meter"};
const char* const kMeters[] = {"lf-u", "lf-i", "lf-fu", "lf-fi", "hf-u", "hf-i", "hf-fu", "hf-fi", "selv-1", "selv-2"};

template <size_t N>
int Find(const char* const (&names)[N], const std::string& name)
{
    for (size_t i = 0; i < N; ++i)
        if (name == names[i])
            return int(i);
    return -1;
}

}  // namespace

int CWiring::SourceOf(const std::string& name) { return Find(kSources, name); }

int CWiring::MeterOf(const std::string& name) { return Find(kMeters, name); }

CWiring::CWiring()
{
    // Each curve starts with one point, which gives the same gain at every frequency. Gain relies
    // on no curve ever being empty.
    for (int s = 0; s < sourceCount; ++s)
        for (auto& curve : m_gain[s])
            curve = {{0.0, s == far ? 0.0 : 1.0}};
    m_pickups = {{true, 0, 0, 0, 20}, {true, 1, 0, 1, 20}};
}

void CWiring::SetGainCurve(Source source, Meter meter, std::vector<std::pair<double, double>> points)
{
    // An empty curve would leave Gain without a first and last point to read, so the old curve
    // stays.
    if (points.empty())
        return;
    std::sort(points.begin(), points.end());
    m_gain[source][meter] = std::move(points);
}

// Interpolates linearly between the points and holds the end values outside them: with (100, 1)
// and (200, 3), 150 Hz gives 2 and 500 Hz gives 3. Needs the order SetGainCurve makes. Two points
// at one frequency cause no division by zero, as that frequency is already answered at the first
// of them.
double CWiring::Gain(Source source, Meter meter, double frequency) const
{
    const std::vector<std::pair<double, double>>& curve = m_gain[source][meter];
    if (frequency <= curve.front().first)
        return curve.front().second;
    for (size_t i = 1; i < curve.size(); ++i) {
        const auto [f1, g1] = curve[i];
        if (frequency <= f1) {
            const auto [f0, g0] = curve[i - 1];
            return g0 + (g1 - g0) * (frequency - f0) / (f1 - f0);
        }
    }
    return curve.back().second;
}

void CWiring::AddPickup(const Pickup& pickup)
{
    // An input has at most one pickup: a new one replaces the old.
    std::erase_if(m_pickups, [&](const Pickup& p) { return p.input == pickup.input; });
    m_pickups.push_back(pickup);
}

void CWiring::RemovePickup(int input)
{
    std::erase_if(m_pickups, [&](const Pickup& p) { return p.input == input; });
}

// Treats the load as a series circuit of rg, rs and z, where z is r, l and c together. Gives
// nothing without a load or for a meter other than the HF and SELV ones, so the caller must be
// ready for an empty result.
std::optional<double> CWiring::LoadReading(Meter meter, double level, double frequency) const
{
    if (!m_load || (meter != hfU && meter != hfI && meter != selv1 && meter != selv2))
        return std::nullopt;
    const Load& k = *m_load;
    const double omega = 2.0 * std::numbers::pi * frequency;
    // A capacitance of 0 means no capacitor in the circuit. Its reactance is also left out at 0
    // Hz, which avoids a division by zero.
    const double capacitive = k.c > 0.0 && omega > 0.0 ? 1.0 / (omega * k.c) : 0.0;
    const std::complex<double> z(k.r, omega * k.l - capacitive);
    // With level 10, rg 40, rs 10, r 50 and no l or c, the current is 10 / 100 = 0.1. hfU then
    // reads 0.1 * 50 = 5 and the SELV meters 10 - 0.1 * 60 = 4. Parse keeps the sum of the
    // resistances above 0, so the divisor cannot vanish.
    const double current = level / std::abs(k.rg + k.rs + z);
    switch (meter) {
    case hfI: return current;
    case hfU: return current * std::abs(z);
    default: return level - current * std::abs(k.rs + z);
    }
}

double CWiring::OutputFactor(Source source, double frequency) const
{
    const OutputError& error = m_error[source];
    // An error frequency of 0 means the factor holds at every frequency. Otherwise it holds within
    // 1 %: for 1000 Hz, from 990 to 1010 Hz.
    if (error.frequency > 0 && std::fabs(frequency - error.frequency) > 0.01 * error.frequency)
        return 1.0;
    return error.factor;
}

// "error SRC FACTOR [FREQ]": a negative factor or frequency is refused.
bool CWiring::ParseError(std::istream& in)
{
    std::string name;
    OutputError error;
    if (!(in >> name >> error.factor) || !std::isfinite(error.factor) || error.factor < 0)
        return false;
    const int s = Find(kSources, name);
    if (s < 0)
        return false;
    // A failed read is fine only if the text has ended, as the frequency may be left out; 0 then
    // makes the error hold everywhere.
    if (!(in >> error.frequency)) {
        if (!in.eof())
            return false;  // something that is no frequency
        error.frequency = 0.0;
    } else if (!std::isfinite(error.frequency) || error.frequency < 0)
        return false;
    m_error[s] = error;
    return true;
}

// "line FREQ LEVEL": a negative or infinite frequency or level is refused.
bool CWiring::ParseLine(std::istream& in)
{
    SpectralLine line{};
    if (!(in >> line.frequency >> line.level) || !std::isfinite(line.frequency) || !std::isfinite(line.level)
        || line.frequency < 0 || line.level < 0)
        return false;
    std::string rest;
    if (in >> rest)
        return false;
    AddLine(line);
    return true;
}

bool CWiring::ParseClock(std::istream& in)
{
    std::string name;
    double factor = 0;
    // Skipping blanks and then testing for the end refuses anything after the factor but allows
    // trailing blanks. A factor of 0 is refused too.
    if (!(in >> name >> factor) || !std::isfinite(factor) || factor <= 0 || !(in >> std::ws).eof())
        return false;
    const int c = Find(kClocks, name);
    if (c < 0)
        return false;
    m_clock[c] = factor;
    return true;
}

// Reads the whole text through a stream of its own, so that the caller's stream still stands
// before the name when this returns false and ParseError takes over.
bool CWiring::ParseDcError(const std::string& text)
{
    std::istringstream in(text);
    std::string kind, name;
    double factor = 0;
    if (!(in >> kind >> name) || name != "dc")
        return false;
    if (!(in >> factor) || !std::isfinite(factor) || factor < 0 || !(in >> std::ws).eof())
        return false;
    m_dDcFactor = factor;
    return true;
}

// An empty list is allowed here, unlike in SetGainCurve: Transfer then passes its input through
// unchanged.
void CWiring::SetTransfer(Source source, Meter meter, std::vector<std::pair<double, double>> points)
{
    std::sort(points.begin(), points.end());
    m_transfer[source][meter] = std::move(points);
}

// The curve runs from the origin through the points, stays at the last output beyond them, and is
// mirrored for negative input. With (10, 8) and (20, 10), an input of 5 gives 4, -15 gives -9 and
// 30 gives 10.
double CWiring::Transfer(Source source, Meter meter, double input) const
{
    const std::vector<std::pair<double, double>>& curve = m_transfer[source][meter];
    if (curve.empty())
        return input;
    const double x = std::fabs(input);
    double x0 = 0.0, y0 = 0.0;
    for (const auto& [x1, y1] : curve) {
        if (x <= x1) {
            // A point at input 0 coincides with the origin in x; an input of 0 then takes that
            // point's output instead of dividing by zero.
            const double y = x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y1;
            return std::copysign(y, input);
        }
        x0 = x1, y0 = y1;
    }
    return std::copysign(curve.back().second, input);
}

// "transfer SRC METER IN OUT ...": at least one point, the levels finite and not negative.
bool CWiring::ParseTransfer(std::istream& in)
{
    std::string source, meter;
    if (!(in >> source >> meter))
        return false;
    const int s = Find(kSources, source), m = Find(kMeters, meter);
    if (s < 0 || m < 0)
        return false;
    std::vector<std::pair<double, double>> points;
    for (double input, output; in >> input;) {
        if (!(in >> output) || !std::isfinite(input) || !std::isfinite(output) || input < 0 || output < 0)
            return false;
        points.emplace_back(input, output);
    }
    // The loop ends at the first input it cannot read. Only the end of the text is a proper
    // reason; a stray word is refused.
    if (!in.eof() || points.empty())
        return false;
    SetTransfer(Source(s), Meter(m), std::move(points));
    return true;
}

bool CWiring::Parse(const std::string& text)
{
    std::istringstream in(text);
    std::string kind, name;
    in >> kind;
    if (kind == "line")
        return ParseLine(in);
    if (kind == "send" || kind == "far") {
        std::string path;
        // The path is the rest of the line, so it may contain blanks; only those around it are
        // removed.
        std::getline(in >> std::ws, path);
        // If nothing but blanks is found, npos + 1 wraps to 0 and the whole string is erased.
        path.erase(path.find_last_not_of(" \t\r") + 1);
        if (path.empty())
            return false;
        (kind == "send" ? m_sendPath : m_farPath) = path;
        return true;
    }
    if (kind == "load") {
        Load k{};
        // At least one of the three resistances must be above 0, because LoadReading divides by
        // the impedance of the whole circuit.
        if (!(in >> k.rg >> k.rs >> k.r >> k.l >> k.c) || k.rg < 0 || k.rs < 0 || k.r < 0 || k.l < 0 || k.c < 0
            || k.rg + k.rs + k.r <= 0)
            return false;
        m_load = k;
        return true;
    }
    // A bad "error dc" text goes on to ParseError as well, which refuses it since "dc" is not
    // among the source names.
    if (kind == "error")
        return ParseDcError(text) || ParseError(in);
    if (kind == "clock")
        return ParseClock(in);
    if (kind == "fine") {
        const int m = (in >> name) ? Find(kMeters, name) : -1;
        if (m < 0)
            return false;
        m_fine[m] = true;
        return true;
    }
    if (kind == "transfer")
        return ParseTransfer(in);
    if (kind == "response")
        return CFrequencyResponse::Parse(in, *this);
    if (kind == "gain") {
        std::string meter;
        double gain = 0;
        if (!(in >> name >> meter >> gain))
            return false;
        int s = Find(kSources, name), m = Find(kMeters, meter);
        if (s < 0 || m < 0)
            return false;
        // "GAIN" alone, or pairs "GAIN FREQUENCY ..."
        std::vector<std::pair<double, double>> points;
        // The first gain is already read, so each round takes its frequency and then tries for the
        // next gain. "1 100 0.5 1000" gives the points (100, 1) and (1000, 0.5). "1 100 0.5" ends
        // with a gain that has no frequency and is refused, while "1" alone leaves no points and
        // sets one gain for all frequencies.
        bool gainPending = true;
        for (double frequency; gainPending && in >> frequency;) {
            points.emplace_back(frequency, gain);
            gainPending = bool(in >> gain);
        }
        if (!in.eof() || (gainPending && !points.empty()))
            return false;
        if (points.empty())
            SetGain(Source(s), Meter(m), gain);
        else
            SetGainCurve(Source(s), Meter(m), std::move(points));
        return true;
    }
    // Both kinds end in an input and a delay: "relay 2 5 20" is relay 2 on input 5 after 20 ms,
    // while "pickup hf 10 5 20" names a source and a level instead of a relay.
    Pickup p{kind == "relay", 0, 0, 0, 0};
    if (kind == "relay" && !(in >> p.index))
        return false;
    if (kind == "pickup" && !(in >> name >> p.level && (p.index = Find(kSources, name)) >= 0))
        return false;
    // Unknown kinds fall through to here and are refused.
    if ((kind != "relay" && kind != "pickup") || !(in >> p.input >> p.delayMs) || p.input < 0 || p.input > 15
        || p.delayMs < 0)
        return false;
    std::string rest;
    // Tested before AddPickup, so that a text with something left over does not displace the
    // pickup already on that input.
    if (in >> rest)
        return false;
    AddPickup(p);
    return true;
}
