// The device's signals worked out from the lines of one composition.
#include "emulator/DeviceCircuit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace device;

// Tones of one frequency add up; bands of noise stand apart, their powers adding.
void Add(CDeviceCircuit::Signal& signal, const DeviceComponent& component)
{
    // Frequencies must match exactly. Levels carry a sign, so 2 and -2 at one frequency leave a
    // component of level 0.
    for (DeviceComponent& c : signal)
        if (c.frequency == component.frequency && c.width == 0 && component.width == 0) {
            c.level += component.level;
            return;
        }
    signal.push_back(component);
}

// The share of a component's power within [low, high]: all or nothing for a tone, ends
// included, the overlap's part of its width for a band of noise.
double PowerShare(const DeviceComponent& c, double low, double high)
{
    // Limits the wrong way round mean no limits: the whole power counts.
    if (high < low)
        return 1.0;
    if (c.width <= 0)
        return c.frequency >= low && c.frequency <= high ? 1.0 : 0.0;
    // A band 200 wide around 1000 covers 900 to 1100; within 1000 to 3000 lies half of it, so the
    // share is 0.5.
    const double from = std::max(low, c.frequency - c.width / 2), to = std::min(high, c.frequency + c.width / 2);
    return to > from ? (to - from) / c.width : 0.0;
}

}  // namespace

// A relay, when one is named, decides alone; otherwise a signal's level does, and a condition with
// neither holds. A level equal to the threshold counts as not above it, and whileOn false turns
// the test round. The signal is worked out with the caller's seen, so a condition that depends on
// the point being worked out finds it silent instead of recursing.
bool CDeviceCircuit::Holds(const Condition& when, const DeviceSockets& sockets, Seen& seen) const
{
    if (when.relay >= 0)
        return bool(sockets.relays >> when.relay & 1) == when.whileOn;
    return when.signal.empty() || (Level(Of(when.signal, sockets, seen)) > when.level) == when.whileOn;
}

std::complex<double> CDeviceCircuit::Impedance(const Load& load, double frequency)
{
    // Other kinds have one value for every frequency, that of their first point, so the table may
    // not be empty. For the impedance kind the points give the magnitude and the phase table
    // degrees, with no phase table meaning a pure resistance.
    if (load.kind != Load::impedance)
        return load.points.front().second;
    const double angle = load.phase.empty() ? 0.0 : OnLogFrequency(load.phase, frequency) * std::numbers::pi / 180.0;
    return std::polar(OnLogFrequency(load.points, frequency), angle);
}

// The loads on the point in parallel; a load by level is no impedance and counts for nothing.
std::optional<std::complex<double>> CDeviceCircuit::LoadOn(const std::string& point, double frequency,
                                                           const DeviceSockets& sockets, Seen& seen) const
{
    std::complex<double> admittance = 0.0;
    bool loaded = false;
    for (const Line& line : m_lines) {
        const auto* load = std::get_if<Load>(&line.kind);
        if (!load || load->from != point || load->kind == Load::current || !Holds(load->when, sockets, seen))
            continue;
        // Admittances add, so two loads of 100 in parallel give 0.02, and 50 as the result.
        admittance += 1.0 / Impedance(*load, frequency);
        loaded = true;
    }
    // No load at all is told apart from a load of some value, so that Staged can then leave the
    // level alone.
    return loaded ? std::optional(1.0 / admittance) : std::nullopt;
}

double CDeviceCircuit::Staged(const Path& path, const std::string& target, DeviceComponent c,
                              const DeviceSockets& sockets, Seen& seen) const
{
    // The stages work in their listed order, each on the level the last one left: 0.5 through a
    // gain of 10 and a limit of 1 gives 1, the other way round 5. The limit clips each component
    // by itself, not their sum. The last branch is a divider of the stage's series value and the
    // load on the target: 50 into 50 halves the level, and without a load it stays whole.
    for (const Stage& stage : path.stages) {
        if (stage.kind == Stage::gain)
            c.level *= stage.value;
        else if (stage.kind == Stage::response)
            c.level *= OnLogFrequency(stage.points, c.frequency);
        else if (stage.kind == Stage::limit)
            c.level = std::clamp(c.level, -stage.value, stage.value);
        else if (const auto z = LoadOn(target, c.frequency, sockets, seen))
            c.level *= std::abs(*z) / std::abs(stage.value + *z);
    }
    return c.level;
}

// Straight lines over the logarithm of frequency, held flat beyond both ends. With points (100, 0)
// and (10000, 10), 1000 lies half way and gives 5. The points must be there and ascend; a
// frequency at or below the first returns before a logarithm is taken.
double CDeviceCircuit::OnLogFrequency(const Points& points, double frequency)
{
    if (frequency <= points.front().first)
        return points.front().second;
    for (size_t i = 1; i < points.size(); ++i) {
        const auto [f1, y1] = points[i];
        if (frequency <= f1) {
            const auto [f0, y0] = points[i - 1];
            return y0 + (y1 - y0) * std::log(frequency / f0) / std::log(f1 / f0);
        }
    }
    return points.back().second;
}

// Straight lines between ascending points, the end values held outside them. Two points at one x
// make a step: at that x the first one's value counts, just above it the line starts from the
// second.
double CDeviceCircuit::Linear(const Points& points, double x)
{
    if (x <= points.front().first)
        return points.front().second;
    for (size_t i = 1; i < points.size(); ++i)
        if (x <= points[i].first) {
            const auto [x0, y0] = points[i - 1];
            const auto [x1, y1] = points[i];
            return x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y1;
        }
    return points.back().second;
}

double CDeviceCircuit::ByLevel(const Points& points, double level)
{
    // The table is read by magnitude and the level's sign put on the result, so one table for
    // positive levels serves both polarities.
    return std::copysign(Linear(points, std::fabs(level)), level);
}

// The root of the summed squares: components of 3 and 4 give 5. The sign of a level is lost here.
double CDeviceCircuit::Level(const Signal& signal, double low, double high)
{
    double squares = 0;
    for (const DeviceComponent& c : signal)
        squares += c.level * c.level * PowerShare(c, low, high);
    return std::sqrt(squares);
}

// A tone switched on and off by an even square wave: half the level stays on the tone, and side
// tones stand at odd multiples of the rate with level / (pi k). For level 1 that is 0.5 in the
// middle and about 0.318 on the first pair. Side tones at or below 0 Hz are left out.
CDeviceCircuit::Signal CDeviceCircuit::Keyed(double frequency, double level, double rate)
{
    // Side tones up to the 31st keep all but half a per cent of the keyed tone's power.
    constexpr int kLastSideTone = 31;
    constexpr double kPi = 3.14159265358979323846;
    Signal keyed = {{frequency, level / 2}};
    for (int k = 1; k <= kLastSideTone; k += 2)
        for (double side : {frequency - k * rate, frequency + k * rate})
            if (side > 0)
                keyed.push_back({side, level / (kPi * k)});
    return keyed;
}

// A lone component keeps its sign, so a negative direct voltage reads negative; several read as
// their root sum of squares, and an empty signal as 0.
double CDeviceCircuit::Reading(const Signal& signal)
{
    return signal.size() == 1 ? signal.front().level : Level(signal);
}

double CDeviceCircuit::Strongest(const Signal& signal)
{
    double frequency = 0, strongest = 0;
    // Of equal levels the first wins; a band of noise answers with its middle, an empty signal
    // with 0.
    for (const DeviceComponent& c : signal)
        if (std::fabs(c.level) > strongest) {
            strongest = std::fabs(c.level);
            frequency = c.frequency;
        }
    return frequency;
}

CDeviceCircuit::Signal CDeviceCircuit::At(const std::string& name, const DeviceSockets& sockets) const
{
    // What is remembered holds for one state of the sockets only, so each question starts afresh.
    Seen seen;
    return Of(name, sockets, seen);
}

std::optional<CDeviceCircuit::Signal> CDeviceCircuit::MeterInput(const std::string& input,
                                                                 const DeviceSockets& sockets) const
{
    // No value means that no line leads to this input; an empty signal means that lines do, but
    // nothing arrives now.
    if (std::none_of(m_lines.begin(), m_lines.end(), [&](const Line& l) { return l.target == input; }))
        return std::nullopt;
    Seen seen;
    return Into(input, sockets, seen);
}

// The instrument's sources as the device sees them: the LF generator is "lf" while it has a
// frequency and "dc" while it stands still.
CDeviceCircuit::Signal CDeviceCircuit::Source(const std::string& name, const DeviceSockets& sockets) const
{
    static const struct {
        const char* name;
        CWiring::Source source;
    } kNames[] = {{"hf", CWiring::hfGen}, {"lf", CWiring::lfGen}, {"dc", CWiring::lfGen},
                  {"ext", CWiring::ext},  {"cal", CWiring::cal}, {"far", CWiring::far}};
    for (const auto& [sourceName, source] : kNames) {
        if (name != sourceName)
            continue;
        const double level = sockets.level[source], frequency = sockets.frequency[source];
        // Of the names "lf" and "dc" just one shows the generator at a time, so a circuit may have
        // paths from both without counting it twice.
        const bool shown = source != CWiring::lfGen || (name == "dc") == (frequency <= 0);
        if (!shown || level == 0)
            return {};
        // Keying applies to both HF tones alike: each gets its own set of side tones, with the
        // same level and rate.
        if (source == CWiring::hfGen && sockets.hfKeying > 0) {
            Signal keyed = Keyed(frequency, level, sockets.hfKeying);
            if (sockets.secondHf > 0)
                for (const DeviceComponent& c : Keyed(sockets.secondHf, level, sockets.hfKeying))
                    keyed.push_back(c);
            return keyed;
        }
        if (source == CWiring::hfGen && sockets.secondHf > 0)
            return {{frequency, level}, {sockets.secondHf, level}};
        return {{std::max(frequency, 0.0), level}};
    }
    return {};
}

CDeviceCircuit::Signal CDeviceCircuit::Through(const Path& path, const std::string& target, const DeviceSockets& sockets,
                                               Seen& seen) const
{
    Signal out;
    // Stages change the level only; frequency and width pass unchanged. The target goes along
    // because the loads standing on it decide the divider stage.
    for (const DeviceComponent& c : Of(path.from, sockets, seen))
        Add(out, {c.frequency, Staged(path, target, c, sockets, seen), c.width});
    return out;
}

CDeviceCircuit::Signal CDeviceCircuit::Drawn(const Load& load, const DeviceSockets& sockets, Seen& seen) const
{
    Signal out;
    for (const DeviceComponent& c : Of(load.from, sockets, seen)) {
        // A load by current looks its current up by level; the others follow Ohm's law by
        // magnitude, so 10 across 50 draws 0.2.
        const double current = load.kind == Load::current ? ByLevel(load.points, c.level)
                                                          : c.level / std::abs(Impedance(load, c.frequency));
        Add(out, {c.frequency, current, c.width});
    }
    return out;
}

CDeviceCircuit::Signal CDeviceCircuit::Discriminated(const Discriminator& discriminator, const DeviceSockets& sockets,
                                                     Seen& seen) const
{
    const Signal input = Of(discriminator.from, sockets, seen);
    // Without input there is no output at all, rather than the curve's value at 0 Hz. With one,
    // only the strongest component's frequency sets the direct voltage, not its level.
    if (Level(input) <= 0)
        return {};
    return {{0.0, Linear(discriminator.points, Strongest(input))}};
}

CDeviceCircuit::Signal CDeviceCircuit::Noisy(const Noise& noise)
{
    // One component stands for the whole band, at its middle and with its full width, so that
    // PowerShare can cut it later. The level grows with the root of the width: a density of 0.001
    // from 100 to 10100 Hz gives 0.1 at 5100 Hz.
    Signal out{{(noise.low + noise.high) / 2, noise.density * std::sqrt(noise.high - noise.low), noise.high - noise.low}};
    if (noise.toneLevel > 0)
        out.push_back({noise.toneFrequency, noise.toneLevel});
    return out;
}

// Every line into the target: paths, test points, loads, the transmitter, noise.
CDeviceCircuit::Signal CDeviceCircuit::Into(const std::string& target, const DeviceSockets& sockets, Seen& seen) const
{
    Signal out;
    for (const Line& line : m_lines) {
        if (line.target != target)
            continue;
        // Stays empty when the line's condition does not hold, so such a line adds nothing.
        Signal part;
        if (const auto* path = std::get_if<Path>(&line.kind); path && Holds(path->when, sockets, seen))
            part = Through(*path, target, sockets, seen);
        else if (const auto* point = std::get_if<Point>(&line.kind); point && Holds(point->when, sockets, seen))
            part = {{point->frequency, point->level}};
        else if (const auto* load = std::get_if<Load>(&line.kind); load && Holds(load->when, sockets, seen))
            part = Drawn(*load, sockets, seen);
        else if (const auto* tx = std::get_if<Transmitter>(&line.kind); tx && Holds(tx->when, sockets, seen) && tx->level > 0)
            part = {{tx->frequency, tx->level}};
        else if (const auto* d = std::get_if<Discriminator>(&line.kind); d && Holds(d->when, sockets, seen))
            part = Discriminated(*d, sockets, seen);
        else if (const auto* noise = std::get_if<Noise>(&line.kind); noise && Holds(noise->when, sockets, seen))
            part = Noisy(*noise);
        // Merged through Add, so equal tones arriving by different lines sum with their signs.
        for (const DeviceComponent& c : part)
            Add(out, c);
    }
    return out;
}

CDeviceCircuit::Signal CDeviceCircuit::Of(const std::string& name, const DeviceSockets& sockets, Seen& seen) const
{
    // The sources come first and are never looked up among the lines or remembered.
    if (name == "hf" || name == "lf" || name == "dc" || name == "ext" || name == "cal" || name == "far")
        return Source(name, sockets);
    // An entry without a value is a point still being worked out further up the call chain; it
    // reads as silence, which ends a loop.
    if (const auto known = seen.find(name); known != seen.end())
        return known->second.value_or(Signal());
    // The mark must stand before Into runs. If a is fed from b and b from a, asking for a marks
    // it, b then finds a silent, and the recursion ends; without the mark it would not.
    seen[name] = std::nullopt;
    Signal signal = Into(name, sockets, seen);
    seen[name] = signal;
    return signal;
}
