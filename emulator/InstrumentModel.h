// The instrument behind the emulator's wire: the registers and state every command sets, the
// generators and meters on the wiring description, binary inputs and relays, the stop-watch,
// the serial flash, the alarms, all on the shared (scaled) clock. A measurement's result is
// ready once its measuring time has passed. Meter values are in the emulator's own units: a
// voltage or current reading is the wired level in millivolts, a frequency reading counts the
// signal's periods against the 6 MHz clock. The selective voltmeter reads the root-sum-square
// of the components at its input (each source at its frequency through its gain, and the
// wiring's spectral lines): its selective channel those within the commanded band around its
// tuning, its wide-band channel all of them.
#pragma once

#include "emulator/ChannelEnd.h"
#include "emulator/DeviceModel.h"
#include "emulator/ModelVariant.h"
#include "emulator/SerialFlash.h"
#include "emulator/Synthesizer.h"
#include "emulator/Wiring.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class CInstrumentModel {
public:
    struct Answer {
        int8_t status = 0;
        std::vector<uint8_t> data;
    };
    enum Fault { overheat, hfFault, lfFault };
    static constexpr double kClockHz = 24000000.0;  // synthesis clock
    static constexpr double kCountHz = 6000000.0;   // measuring and stop-watch clock
    static constexpr double kWatchHz = kCountHz / 256;  // the stop-watch counts every 256th tick

    CInstrumentModel();
    // Both take effect at once (the flash is filled anew from the variant).
    void SetVariant(const CModelVariant& variant);
    void SetWiring(const CWiring& wiring);
    // The device under test on the sockets, after the wiring (SetWiring would give the device's
    // inputs back to it): the profile's wiring lines join the wiring; the meter inputs and
    // binary inputs its lines reach follow the device.
    void SetDevice(const CDeviceProfile& profile);
    // The device taken off the sockets or put back on them, as an operator unplugs it for the
    // instrument's own loop-backs and plugs it in again for a check: off, the meters and the
    // binary inputs see the wiring alone; on again, the device at rest with the sections that
    // were selected, those selected while it was off included. False when there is no device.
    bool ConnectDevice(bool connected);
    // "NAME" lays the profile's section over the rest, "-NAME" takes it off (an operator's
    // action); false for a section the profile lacks.
    bool SelectSection(const std::string& command);
    // The inputs that no wiring drives, as from now, as the instrument reads them: a closed
    // contact 0, an open one 1.
    void SetInputs(uint16_t word);
    void SetFault(Fault fault, bool on);
    // "overheat", "hf-fault", "lf-fault"; false for another name.
    bool ParseFault(const std::string& name);
    void ClearFaults();

    // The data bytes of the answer to a command (beside its checksum and status).
    static size_t ReplyLength(uint8_t code, const std::vector<uint8_t>& payload);
    // The answer to one command. In the nibble framing the serial-flash transfer (26) clocks
    // one byte more, which comes first.
    Answer Command(uint8_t code, const std::vector<uint8_t>& payload, bool nibbleFraming);
    // The commands carried out (code and payload), oldest first: the last kLogLimit / 2 to
    // kLogLimit of them.
    static constexpr size_t kLogLimit = 100000;
    std::vector<std::pair<uint8_t, std::vector<uint8_t>>> Log();
    // The same commands with the moment each was carried out (system ms of the shared clock)
    // and the HF generator's frequency after it (Hz; 0 while its output is off).
    struct Moment {
        int64_t at;
        double hfFrequency;
    };
    std::vector<Moment> LogMoments();
    // The binary input changes the device under test made, with the moments of their causes.
    std::vector<CDeviceModel::InputChange> DeviceInputChanges();
    std::vector<uint8_t> FlashBytes(uint32_t address, uint32_t n);
    // The external reference source as the operator sets it: its level (V or A, negative for a
    // direct signal of the other polarity) and its frequency (Hz, 0 for a direct signal).
    void SetExternalSource(double level, double frequency);
    // The meters stall: no measurement is ready for the next ms (system milliseconds), however
    // long it has run; 0 ends a stall.
    void StallMeters(int64_t ms);
    // The external voltage calibrator's output (V, Hz), as it sets it.
    void SetCalibratorOutput(double level, double frequency);
    // The signed level of a source now (V; 0 when off), and its frequency (Hz).
    double SourceLevel(CWiring::Source source);
    double SourceFrequency(CWiring::Source source);
    // The frequency the selective voltmeter is tuned to (Hz): its first oscillator runs half a
    // band above it, its third on the band. 0 while the first stands still.
    double SelVTuningFrequency();

private:
    struct Measurement {
        bool byPeriods = false;
        int64_t readyAt = 0;
        uint32_t count = 0, sum = 0, value = 0;
    };
    struct StopWatch {
        uint32_t start[3] = {}, stop[3] = {};  // masks A, B, enable
        bool armed = false, started = false, stopped = false;
        uint16_t armedWord = 0;  // the input word at arming
        int64_t startAt = 0, stopAt = 0;
    };

    Answer Carry(uint8_t code, const std::vector<uint8_t>& p, int64_t now, bool nibbleFraming);
    // Codes 21 to 25: a measurement started, its readiness and its result.
    Answer CarryMeasurement(uint8_t code, const std::vector<uint8_t>& p, int64_t now);
    // Codes 30 to 36: the stop-watch armed, its flags and its count, the generators it switches.
    Answer CarryStopwatch(uint8_t code, const std::vector<uint8_t>& p, int64_t now);
    // The device on the sockets: its wiring lines over the wiring, the inputs it drives its own.
    void AttachDevice(CDeviceModel device, int64_t now);
    // The wiring alone again: the inputs the device drove follow the wiring's relays and levels.
    void DetachDevice(int64_t now);
    double Level(CWiring::Source source) const;
    DeviceSockets Sockets() const;
    // The level the source's words (or the operator) set, before its error.
    double WordsOutput(CWiring::Source source) const;
    double Frequency(CWiring::Source source) const;
    CWiring::Meter SelectedMeter() const;
    double MeterSigned(CWiring::Meter meter) const;
    double SelVLevel(CWiring::Meter meter) const;
    // What one source brings to a meter through the instrument's own wiring, of its tones that
    // `seen` keeps: a steady tone signed, the keyed HF generator's carrier and side tones as
    // their root-sum-square; `loaded` tells that a load drives the meter (no transfer follows).
    double Wired(CWiring::Source source, CWiring::Meter meter, const std::function<bool(double)>& seen,
                 bool& loaded) const;
    // Codes 38 to 40: the impulse mode started at the rate its mode byte names, stopped, and its
    // mark level.
    void CarryImpulse(uint8_t code, const std::vector<uint8_t>& p, int64_t now);
    double TuningFrequency() const;
    void StartMeasurement(bool byPeriods, uint32_t timeCode, uint8_t a, uint8_t b, int64_t now);
    static void CountPeriods(Measurement& m, double frequency, double gateSeconds, double countHz, int64_t now);
    void Batch(const std::vector<uint8_t>& p);
    void EnableGenerators(uint8_t bits, int64_t now);
    void SetRelays(uint32_t word, int64_t now);
    void Arm(const std::vector<uint8_t>& p, bool withStart, int64_t now);
    void Advance(int64_t now);
    // The far set as its channel file tells it now, and what this set's HF generator gives into
    // its own channel file (where the wiring names them).
    void HearFarSet(int64_t now);
    void SendToChannel();
    void WatchEvents(int64_t at);
    void UpdatePickups(int64_t now);
    // The input word as the instrument reads it: a closed input 0, a free or open one 1.
    uint16_t InputWord() const { return uint16_t(~m_closed); }
    static bool Met(const uint32_t masks[3], uint16_t word, uint16_t armedWord);

    std::mutex m_mutex;
    std::vector<std::pair<uint8_t, std::vector<uint8_t>>> m_log;
    std::vector<Moment> m_moments;  // beside m_log, one each
    CModelVariant m_variant;
    CWiring m_wiring;
    CWiring m_baseWiring;  // the wiring without the device
    std::optional<CDeviceProfile> m_profile;
    CDeviceModel m_device;      // on the sockets; none while the device is off them
    CDeviceModel m_unplugged;   // the device off the sockets, keeping the sections selected
    bool m_bDeviceConnected = false;
    CSerialFlash m_flash;
    CSynthesizer m_hf[2], m_lf, m_selv[4];
    uint8_t m_hfReg = 0, m_lfReg = 0, m_selvReg = 0;
    uint32_t m_system = 0;
    uint16_t m_bandPass = 0;
    double m_dSelVBandwidth = 3100.0;  // Hz, as the band command sets it
    uint8_t m_hfLevel[2] = {}, m_lfLevel[2] = {};
    double m_dExtLevel = 0.0, m_dExtFrequency = 0.0;
    double m_dCalLevel = 0.0, m_dCalFrequency = 0.0;
    CChannelEnd::Tone m_far;
    CChannelEnd m_channel;
    bool m_hfOn = false, m_lfOn = false, m_twoGen = false;
    double m_dKeyingRate = 0.0;  // Hz: the impulse mode's keying of the HF output; 0 while it is off
    Measurement m_measurement;
    int64_t m_stallUntil = 0;
    StopWatch m_watch;
    uint16_t m_closed = 0;  // bit b: the contact on input b is closed
    std::multimap<int64_t, std::pair<int, bool>> m_pending;  // input changes to come (closed or not)
    std::vector<bool> m_picked;                              // each pickup's state
    bool m_fault[3] = {};
    uint8_t m_alarmFlag = 0;
};
