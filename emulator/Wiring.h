// The emulator's wiring description: which source feeds which meter input through what gain,
// and which binary input follows a relay output or picks up on a source's level, after what
// delay. "gain hf hf-u 0.5", "relay 0 3 100" (relay 0's contact on input 3, closed 100 ms after
// the relay goes on) and "pickup lf 1.5 2 20" (input 2 closes 20 ms after the LF output rises
// to 1.5 V) say it in text. The instrument reads a closed input as 0, a free or open one as 1.
// Beside the instrument's generators stands the external reference source "ext" that an
// operator sets by hand ("gain ext lf-u 1.02": the LF voltmeter sees 1.02 times its level), and
// the external voltage calibrator "cal". A gain may follow the source's frequency: "gain cal
// selv-1 0.97 100000 0.95 500000" is 0.97 at 100 kHz and 0.95 at 500 kHz, linear between the
// points and level beyond them.
// A source may have a known output error: "error hf 0.95 1250000" makes the HF generator give
// 0.95 times the level its words ask for within 1 % of 1.25 MHz, "error lf 1.2" at every
// frequency. A load on the HF generator ("load Rg RS R L C": the generator's output
// resistance, a series resistance and the impedance Z = R + j(ωL − 1/ωC) under test, C 0 for
// none) drives the HF ammeter with I = U / |Rg + RS + Z|, the HF voltmeter with I·|Z| and the
// selective voltmeter with U − I·|RS + Z|, in place of their gains from the HF generator.
// A spectral line stands at the selective voltmeter's input beside the generators: "line
// 100000 0.5" is 0.5 V (r.m.s.) at 100 kHz; the selective channel sees the lines within its
// band, the wide-band channel all of them.
// Two sets at the ends of an HF channel, each on its own emulator, share a file
// (emulator/ChannelEnd.h): "send FILE" writes what this set's HF generator gives into it,
// "far FILE" makes what it says the source "far", the far set's HF generator as it reaches this
// set. The far source reaches no meter until the wiring ("gain far selv-1 0.1") or a device's
// path ("path far selv ...") takes it there.
// The DC source (the LF generator standing still) may have its own error: "error dc 1.04".
// A master oscillator may run off its nominal: "clock hf 1.000002" runs the HF synthesiser on
// 1.000002 times its clock, so that every frequency it gives is that much higher; "clock lf"
// does so for the LF synthesiser, "clock meter" for the meters' counting clock, whose
// frequency readings then come out divided by the factor.
// A meter's samples are whole millivolts; "fine selv-1" makes that meter's samples exact, so
// that its mean over a measurement resolves below a millivolt.
// A path may carry a level transfer after its gain: "transfer hf selv-1 1 0.5 2 0.8" makes the
// selective voltmeter read 0.5 V for 1 V into the path and 0.8 V for 2 V, linear between the
// points and from 0 to the first, and level beyond the last (an object that limits).
// An object's frequency response on a path: "response hf hf-u F1 G1 F2 G2 ..." (FrequencyResponse.h).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CWiring {
public:
    enum Source { hfGen, lfGen, ext, cal, far, sourceCount };
    // In the order of the kernel's meter channels.
    enum Meter { lfU, lfI, lfFU, lfFI, hfU, hfI, hfFU, hfFI, selv1, selv2, meterCount };
    struct Pickup {
        bool relay;      // true: follows relay index; false: source index above level
        int index;
        double level;    // V
        int input;       // 0..15
        int64_t delayMs; // system milliseconds
    };

    // Every source but the far one to every meter with gain 1; relay r to input r after 20 ms.
    CWiring();
    // The same gain at every frequency.
    void SetGain(Source source, Meter meter, double gain) { m_gain[source][meter] = {{0.0, gain}}; }
    // Gains at frequencies (Hz, gain), in any order; none keeps the gain as it was.
    void SetGainCurve(Source source, Meter meter, std::vector<std::pair<double, double>> points);
    // The gain at the source's frequency (Hz).
    double Gain(Source source, Meter meter, double frequency = 0.0) const;
    // The factor of the source's output at a frequency (Hz): its error there, else 1.
    double OutputFactor(Source source, double frequency) const;
    // Replaces what drove the same input before.
    void AddPickup(const Pickup& pickup);
    // Nothing of the wiring drives the input any more.
    void RemovePickup(int input);
    const std::vector<Pickup>& Pickups() const { return m_pickups; }
    bool Parse(const std::string& text);
    // The index of a source's or a meter's name in the text, or -1.
    static int SourceOf(const std::string& name);
    static int MeterOf(const std::string& name);
    // The meter's samples are exact, not whole millivolts.
    bool FineSamples(Meter meter) const { return m_fine[meter]; }

    enum Clock { hfClock, lfClock, meterClock, clockCount };
    // The factor of a master oscillator over its nominal frequency (1 by default).
    double ClockFactor(Clock clock) const { return m_clock[clock]; }
    // The factor of the DC source's output over what its words ask for.
    double DcFactor() const { return m_dDcFactor; }
    // Output levels by input level (V, V), in any order; none takes the transfer away.
    void SetTransfer(Source source, Meter meter, std::vector<std::pair<double, double>> points);
    // The path's output for an input level (its sign kept); the input itself without a transfer.
    double Transfer(Source source, Meter meter, double input) const;

    struct Load {
        double rg, rs, r, l, c;  // Ω, Ω, Ω, H, F
    };
    void SetLoad(const std::optional<Load>& load) { m_load = load; }

    struct SpectralLine {
        double frequency;  // Hz
        double level;      // V
    };
    void AddLine(const SpectralLine& line) { m_lines.push_back(line); }
    const std::vector<SpectralLine>& Lines() const { return m_lines; }
    // The channel files this set sends into and hears the far set from; empty for none.
    const std::string& SendPath() const { return m_sendPath; }
    const std::string& FarPath() const { return m_farPath; }
    // What the meter reads of the HF generator at `level` and `frequency` through the load;
    // nothing when no load drives that meter.
    std::optional<double> LoadReading(Meter meter, double level, double frequency) const;

private:
    struct OutputError {
        double factor = 1.0;
        double frequency = 0.0;  // Hz; 0: at every frequency
    };
    bool ParseError(std::istream& in);
    bool ParseLine(std::istream& in);
    // "clock hf|lf|meter FACTOR": a factor that is not positive is refused.
    bool ParseClock(std::istream& in);
    // "error dc FACTOR": false for a line about another source.
    bool ParseDcError(const std::string& text);
    bool ParseTransfer(std::istream& in);

    std::vector<std::pair<double, double>> m_gain[sourceCount][meterCount];  // (Hz, gain) by frequency
    OutputError m_error[sourceCount];
    std::vector<std::pair<double, double>> m_transfer[sourceCount][meterCount];  // (in, out) by input
    std::vector<Pickup> m_pickups;
    std::optional<Load> m_load;
    std::vector<SpectralLine> m_lines;
    std::string m_sendPath, m_farPath;
    double m_clock[clockCount] = {1.0, 1.0, 1.0};
    double m_dDcFactor = 1.0;
    bool m_fine[meterCount] = {};
};
