// The wiring description and its text form.
#include "emulator/Wiring.h"

#include <algorithm>
#include <sstream>

namespace {

const char* const kSources[] = {"hf", "lf", "ext", "cal"};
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

CWiring::CWiring()
{
    for (auto& row : m_gain)
        for (auto& curve : row)
            curve = {{0.0, 1.0}};
    m_pickups = {{true, 0, 0, 0, 20}, {true, 1, 0, 1, 20}};
}

void CWiring::SetGainCurve(Source source, Meter meter, std::vector<std::pair<double, double>> points)
{
    if (points.empty())
        return;
    std::sort(points.begin(), points.end());
    m_gain[source][meter] = std::move(points);
}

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
    std::erase_if(m_pickups, [&](const Pickup& p) { return p.input == pickup.input; });
    m_pickups.push_back(pickup);
}

bool CWiring::Parse(const std::string& text)
{
    std::istringstream in(text);
    std::string kind, name;
    in >> kind;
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
    Pickup p{kind == "relay", 0, 0, 0, 0};
    if (kind == "relay" && !(in >> p.index))
        return false;
    if (kind == "pickup" && !(in >> name >> p.level && (p.index = Find(kSources, name)) >= 0))
        return false;
    if ((kind != "relay" && kind != "pickup") || !(in >> p.input >> p.delayMs) || p.input < 0 || p.input > 15
        || p.delayMs < 0)
        return false;
    AddPickup(p);
    return true;
}
