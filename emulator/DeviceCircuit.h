// The signals of the device under test: what the instrument's sources and the device's own
// transmitter and test points put on each meter input and on each point inside the device,
// through the paths, loads and their conditions of one composition of the profile's lines.
// A signal is a set of components, one per frequency (0 for a direct level, signed), and bands
// of noise beside them.
#pragma once

#include "emulator/DeviceLine.h"
#include "emulator/Wiring.h"

#include <complex>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the instrument puts on the device's sockets now.
struct DeviceSockets {
    double level[CWiring::sourceCount] = {};      // V, signed for the DC source
    double frequency[CWiring::sourceCount] = {};  // Hz
    uint32_t relays = 0;                          // bit R: relay output R is on
    double secondHf = 0;  // Hz: the HF generator's second tone while both its synthesizers run; 0 none
    double hfKeying = 0;  // Hz: the rate the HF generator's output is keyed on and off at; 0 steady
};

struct DeviceComponent {
    double frequency;  // Hz
    double level;      // V or A
    // Hz: a flat band of noise of that width about the frequency, `level` its r.m.s. over the
    // whole band; 0 for a tone.
    double width = 0;
};

class CDeviceCircuit {
public:
    using Signal = std::vector<DeviceComponent>;

    CDeviceCircuit() = default;
    explicit CDeviceCircuit(std::vector<device::Line> lines) : m_lines(std::move(lines)) {}

    // A source or a point of the device.
    Signal At(const std::string& name, const DeviceSockets& sockets) const;
    // What a meter input sees; nothing when no line reaches it (the wiring's own paths stand).
    std::optional<Signal> MeterInput(const std::string& input, const DeviceSockets& sockets) const;
    // The root-sum-square of the components within [low, high] (every one when high < low),
    // of a band of noise the share of its power that lies within.
    static double Level(const Signal& signal, double low = 0, double high = -1);
    // What a voltmeter or ammeter reads: a lone component signed, else the root-sum-square.
    static double Reading(const Signal& signal);
    // A tone keyed on and off at `rate` with equal marks and spaces: the carrier at half its
    // level and the side tones at the odd multiples of the rate either side, the k-th at
    // level / (pi k), as far as their power counts.
    static Signal Keyed(double frequency, double level, double rate);
    // The frequency of the strongest component; 0 for none.
    static double Strongest(const Signal& signal);
    // Linear between the points on log f, level beyond them.
    static double OnLogFrequency(const device::Points& points, double frequency);
    // Linear between the points, level beyond them.
    static double Linear(const device::Points& points, double x);
    // The same on the input's size, its sign kept.
    static double ByLevel(const device::Points& points, double level);
    // A resistance's or an impedance's complex value at the frequency (Ω).
    static std::complex<double> Impedance(const device::Load& load, double frequency);

private:
    // The points worked out in one look at the device, each once; none while it is being worked
    // out, so that a ring of paths adds nothing.
    using Seen = std::map<std::string, std::optional<Signal>>;

    Signal Source(const std::string& name, const DeviceSockets& sockets) const;
    // The impedance the loads on the point make at the frequency; nothing when none loads it.
    std::optional<std::complex<double>> LoadOn(const std::string& point, double frequency,
                                               const DeviceSockets& sockets, Seen& seen) const;
    double Staged(const device::Path& path, const std::string& target, DeviceComponent c,
                  const DeviceSockets& sockets, Seen& seen) const;
    // Whether a line's condition holds: its relay's state, or its signal's level.
    bool Holds(const device::Condition& when, const DeviceSockets& sockets, Seen& seen) const;
    Signal Through(const device::Path& path, const std::string& target, const DeviceSockets& sockets, Seen& seen) const;
    Signal Drawn(const device::Load& load, const DeviceSockets& sockets, Seen& seen) const;
    Signal Discriminated(const device::Discriminator& discriminator, const DeviceSockets& sockets, Seen& seen) const;
    static Signal Noisy(const device::Noise& noise);
    Signal Into(const std::string& target, const DeviceSockets& sockets, Seen& seen) const;
    Signal Of(const std::string& name, const DeviceSockets& sockets, Seen& seen) const;

    std::vector<device::Line> m_lines;
};
