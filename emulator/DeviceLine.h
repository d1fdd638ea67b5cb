// The lines of a device profile as the emulator's device model takes them. Signals run from a
// source ("hf", "lf" while it has a frequency, "dc" while it stands still, "ext", "cal", the far
// set at the other end of an HF channel "far", and the device's transmitter "tx") or a named
// point inside the device to a meter input ("lf-u", "lf-i", "hf-u", "hf-i", "selv") or another
// such point; binary inputs are driven by contacts
// on a signal's level and by followers of a relay output or another input.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace device {

using Points = std::vector<std::pair<double, double>>;  // by their first value, ascending

// A line that holds only while a relay output of the instrument is on ("while relay N") or off
// ("unless relay N"), or while a signal's level is above a level or not ("while SIGNAL above
// LEVEL", "unless SIGNAL above LEVEL").
struct Condition {
    int relay = -1;  // -1: always
    bool whileOn = true;
    std::string signal;  // none: no signal's level counts
    double level = 0;
};

// One step of a path: a gain, a frequency response (gains at frequencies, linear on log f), a
// limit that clips the level, or a series resistance through which the path feeds its target:
// with the impedance Z of the loads on the target the level becomes |Z| / |R + Z| of itself
// (the whole of it when nothing loads the target).
struct Stage {
    enum Kind { gain, response, limit, series } kind;
    double value = 0;  // gain, limit or series resistance (Ω)
    Points points;     // (Hz, gain) of a response
};

struct Path {
    std::string from;
    std::vector<Stage> stages;
    Condition when;
};

// A level (and frequency) the device itself puts on a meter input: a test point under the probe.
struct Point {
    double level = 0, frequency = 0;
    Condition when;
};

// The current the signal drives into the device, seen by an ammeter: through a resistance, an
// impedance by frequency (|Z| and its phase angle each linear on log f, the angle 0 without
// points of its own) or a current by level (linear, held beyond).
struct Load {
    std::string from;
    enum Kind { resistance, impedance, current } kind;
    Points points;  // one point (0, R) for a resistance
    Points phase;   // (Hz, degrees) of an impedance; none: resistive
    Condition when;
};

// The device's transmitter: the source "tx".
struct Transmitter {
    double level = 0, frequency = 0;
    Condition when;
};

// Delays of a binary input leaving its resting state and returning to it (system ms).
struct Delays {
    int64_t pickMs = 0, dropMs = 0;
};

// A contact picks up when the signal's level within the band reaches the trip level and
// drops out below the release level; one that watches for a signal's loss ("below") picks up
// while the level is below the trip and drops out once it reaches the release. A pulse drops
// out by itself that long after it picked up, and picks up again only once its cause has gone
// and come back. Without a signal a contact stays at rest. A command decoder of two tones is a
// contact with a further band: each band must hold the level.
struct Contact {
    std::string signal;        // empty: no signal moves it
    double trip = 0, release = 0;
    double low = 0, high = -1;  // Hz; high < low: every frequency
    Points alsoBands;           // (low, high) Hz: further bands, each held as the first
    bool below = false;
    int64_t pulseMs = 0;  // 0: held while its cause lasts
    Delays delays;
    bool restClosed = false;
};

// A follower picks up while a relay output is on or another binary input is closed.
struct Follower {
    bool relay = true;
    int index = 0;
    Delays delays;
    bool restClosed = false;
};

// A frequency discriminator: while its input carries a signal, a direct level (signed, V) by
// the frequency of the input's strongest component, linear between the points and held beyond.
struct Discriminator {
    std::string from;
    Points points;  // (Hz, V)
    Condition when;
};

// The noise of a line: a flat floor of `density` V/√Hz from `low` to `high` Hz, which a meter
// reads by the share of it within its band, and one interfering tone.
struct Noise {
    double density = 0, low = 0, high = 0;
    double toneLevel = 0, toneFrequency = 0;  // no tone while its level is 0
    Condition when;
};

// Contacts and followers drive a binary input; the rest a signal, the transmitter, or a meter
// input.
using Kind = std::variant<Path, Point, Load, Transmitter, Contact, Follower, Discriminator, Noise>;

struct Line {
    std::string target;  // a meter input, a point of the device, "tx", or "input N"
    int number = 0;      // in the profile, for messages
    Kind kind;
};

// The target of the lines that drive binary input n.
inline std::string InputTarget(int n) { return "input " + std::to_string(n); }

}  // namespace device
