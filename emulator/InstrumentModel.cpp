// The emulated instrument's commands, signals, meters, inputs, stop-watch and alarms.
#include "emulator/InstrumentModel.h"

#include "HfFineCompensation.h"
#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// A byte past the end of a payload reads as 0, so the command handlers can index a short payload
// without checking its length first.
uint8_t At(const std::vector<uint8_t>& p, size_t i) { return i < p.size() ? p[i] : 0; }
uint32_t Le16(const std::vector<uint8_t>& p, size_t i) { return At(p, i) | uint32_t(At(p, i + 1)) << 8; }

void PutLe32(std::vector<uint8_t>& data, uint32_t v)
{
    // The lowest byte goes first: 0x00000102 is sent as 02 01 00 00.
    for (int i = 0; i < 4; ++i)
        data.push_back(uint8_t(v >> 8 * i));
}

// The level two words give: the coarse word sets the span, the fine word a share of it.
double WordsLevel(double fine, uint8_t coarse, double fullScale, bool linearSpan)
{
    const double c = coarse;
    // The curved span meets the linear one at both ends and lies below it between them: c = 255
    // gives the full scale, c = 128 gives 128 / 318.75, about 0.40 of it, where the linear span
    // gives 0.50. The divisor is at least 255 for each coarse word, so it cannot reach zero.
    const double span = linearSpan ? fullScale * c / 255.0 : fullScale * c / (c + 255.0 - c * c / 255.0);
    return span * fine / 255.0;
}

// The old HF generator's fine word at its frequency (HfFineCompensation.h); beyond F = 1 / g,
// above the old model's band for those words, the word is taken as it stands.
double OldHfFineAt(uint8_t fine, uint8_t coarse, double frequency)
{
    for (const halvorsk::HfFineCompensation& c : halvorsk::kHfFineCompensation) {
        // The word's distance from the entry's b is stretched by 1 / keep: where frequency * g is
        // 0.2, keep is 0.8 and a distance of 40 becomes 50, while a word equal to b stays as it
        // is. At keep of zero or below the division would blow up or turn the sign, so such an
        // entry is passed over.
        const double keep = 1.0 - frequency * c.g;
        if (c.coarse == coarse && keep > 0.0)
            return c.b + (fine - c.b) / keep;
    }
    return fine;
}

bool IsFrequencyMeter(CWiring::Meter m)
{
    return m == CWiring::lfFU || m == CWiring::lfFI || m == CWiring::hfFU || m == CWiring::hfFI;
}

bool IsSelectiveVoltmeter(CWiring::Meter m)
{
    return m == CWiring::selv1 || m == CWiring::selv2;
}

// The selective voltmeter's band command: its codes and their bandwidths (Hz); 0 for another.
double BandwidthOfCode(uint8_t code)
{
    switch (code) {
    case 3: return 3100.0;
    case 5: return 1740.0;
    case 8: return 400.0;
    case 16: return 25.0;
    default: return 0.0;
    }
}

}  // namespace

CInstrumentModel::CInstrumentModel()
{
    m_variant.Fill(m_flash);
    // m_picked runs parallel to the wiring's pickups and UpdatePickups indexes both with one
    // counter, so it has to be sized again wherever the pickups change.
    m_picked.assign(m_wiring.Pickups().size(), false);
}

void CInstrumentModel::SetVariant(const CModelVariant& variant)
{
    std::lock_guard lock(m_mutex);
    m_variant = variant;
    // Filling starts from a new flash object, so that bytes written to the former one do not
    // linger under the new variant's contents.
    m_flash = CSerialFlash();
    m_variant.Fill(m_flash);
}

void CInstrumentModel::SetWiring(const CWiring& wiring)
{
    std::lock_guard lock(m_mutex);
    m_wiring = wiring;
    m_baseWiring = wiring;
    m_far = {};
    m_channel = {};
    // Every pickup starts as not picked; a source that already stands above its threshold gets its
    // closing queued by the next UpdatePickups.
    m_picked.assign(m_wiring.Pickups().size(), false);
}

void CInstrumentModel::SetDevice(const CDeviceProfile& profile)
{
    std::lock_guard lock(m_mutex);
    m_profile = profile;
    m_bDeviceConnected = true;
    AttachDevice(CDeviceModel(profile), plat::SystemClock().Now());
}

bool CInstrumentModel::ConnectDevice(bool connected)
{
    std::lock_guard lock(m_mutex);
    if (!m_profile)
        return false;
    // Asking for the state that already holds must do nothing: going on would attach a fresh
    // device over the running one, or overwrite m_unplugged with the empty model and lose its
    // sections.
    if (connected == m_bDeviceConnected)
        return true;
    const int64_t now = plat::SystemClock().Now();
    // Changes due by now belong to the old connection, so they are applied before the wiring and
    // the driven inputs change hands.
    Advance(now);
    m_bDeviceConnected = connected;
    if (!connected) {
        // The removed device is kept for its list of selected sections, and an empty model takes
        // its place on the sockets.
        m_unplugged = std::exchange(m_device, CDeviceModel());
        DetachDevice(now);
        return true;
    }
    CDeviceModel device(*m_profile);
    // The sections are replayed on a new model instead of putting the old one back, so the device
    // returns at rest and not in the state it was unplugged in.
    for (const std::string& section : m_unplugged.Selected())
        device.Select(section, now, Sockets());
    m_unplugged = CDeviceModel();
    AttachDevice(std::move(device), now);
    return true;
}

void CInstrumentModel::AttachDevice(CDeviceModel device, int64_t now)
{
    // The profile's lines are laid over a fresh copy of the base wiring, so attaching a device
    // again does not pile them up. m_profile must be set before this is called.
    m_wiring = m_baseWiring;
    m_profile->ApplyWiring(m_wiring);
    // The inputs the device drives are its alone: the wiring's links to them and their changes
    // to come are dropped, and they stand open until the device sets them.
    const uint16_t driven = m_profile->DrivenInputs();
    for (int n = 0; n < 16; ++n)
        if (driven >> n & 1)
            m_wiring.RemovePickup(n);
    // Sized only after RemovePickup has run, since that shortens the list the flags belong to.
    m_picked.assign(m_wiring.Pickups().size(), false);
    std::erase_if(m_pending, [&](const auto& change) { return driven >> change.second.first & 1; });
    m_closed &= uint16_t(~driven);
    m_device = std::move(device);
    // The device is updated last, when the wiring, the inputs and m_device are all in their new
    // state, because Sockets() works the levels out through the new wiring.
    m_device.Update(now, Sockets());
}

void CInstrumentModel::DetachDevice(int64_t now)
{
    m_wiring = m_baseWiring;
    m_picked.assign(m_wiring.Pickups().size(), false);
    // The device's inputs are opened first; the wiring then closes again those it holds closed,
    // through the changes queued below.
    m_closed &= uint16_t(~m_profile->DrivenInputs());
    // SetRelays queues a change only when a relay switches, so a relay that is already on would
    // leave its input open. Its present state is therefore queued here, due at once and without
    // the pickup's delay.
    for (const CWiring::Pickup& p : m_wiring.Pickups())
        if (p.relay && p.index >= 0 && p.index < 2)
            m_pending.emplace(now, std::make_pair(p.input, bool(m_system >> p.index & 1)));
    // With the flags just reset, each level pickup whose source is high enough counts as newly
    // picked and is queued after its own delay.
    UpdatePickups(now);
}

bool CInstrumentModel::SelectSection(const std::string& command)
{
    std::lock_guard lock(m_mutex);
    const int64_t now = plat::SystemClock().Now();
    Advance(now);
    // While the device is unplugged the selection goes to the stored model, whose section list
    // ConnectDevice replays later.
    CDeviceModel& device = m_profile && !m_bDeviceConnected ? m_unplugged : m_device;
    return device.Select(command, now, Sockets());
}

DeviceSockets CInstrumentModel::Sockets() const
{
    DeviceSockets sockets;
    for (int s = 0; s < CWiring::sourceCount; ++s) {
        sockets.level[s] = Level(CWiring::Source(s));
        sockets.frequency[s] = Frequency(CWiring::Source(s));
    }
    sockets.relays = m_system & 3;
    if (m_twoGen)
        sockets.secondHf = m_hf[1].Frequency(kClockHz * m_wiring.ClockFactor(CWiring::hfClock));
    sockets.hfKeying = m_dKeyingRate;
    return sockets;
}

// Each change joins the inputs' timeline now, so that the stop-watch sees it at its time.
void CInstrumentModel::SetInputs(uint16_t word)
{
    std::lock_guard lock(m_mutex);
    const int64_t now = plat::SystemClock().Now();
    // The caller's word has 0 for a closed contact and m_closed has 1, hence the inversion: 0xFFFE
    // gives 0x0001, and input 0 alone is queued to close if all were open.
    const uint16_t closed = uint16_t(~word);
    for (int b = 0; b < 16; ++b)
        if ((closed ^ m_closed) >> b & 1)
            m_pending.emplace(now, std::make_pair(b, bool(closed >> b & 1)));
}

void CInstrumentModel::SetFault(Fault fault, bool on)
{
    std::lock_guard lock(m_mutex);
    // The alarm flag rises only when a fault goes from off to on. Code 27 clears the flag once it
    // has reported it, while the fault itself stays until it is switched off, so setting a
    // standing fault again raises no new alarm.
    if (on && !m_fault[fault])
        m_alarmFlag = 1;
    m_fault[fault] = on;
}

// No lock is taken here because SetFault takes it, and locking a std::mutex twice in one thread is
// undefined behaviour, commonly a deadlock.
bool CInstrumentModel::ParseFault(const std::string& name)
{
    if (name == "overheat")
        SetFault(overheat, true);
    else if (name == "hf-fault")
        SetFault(hfFault, true);
    else if (name == "lf-fault")
        SetFault(lfFault, true);
    else
        return false;
    return true;
}

void CInstrumentModel::ClearFaults()
{
    std::lock_guard lock(m_mutex);
    std::fill(std::begin(m_fault), std::end(m_fault), false);
}

std::vector<std::pair<uint8_t, std::vector<uint8_t>>> CInstrumentModel::Log()
{
    std::lock_guard lock(m_mutex);
    return m_log;
}

std::vector<CInstrumentModel::Moment> CInstrumentModel::LogMoments()
{
    std::lock_guard lock(m_mutex);
    return m_moments;
}

std::vector<CDeviceModel::InputChange> CInstrumentModel::DeviceInputChanges()
{
    std::lock_guard lock(m_mutex);
    return m_device.Changes();
}

std::vector<uint8_t> CInstrumentModel::FlashBytes(uint32_t address, uint32_t n)
{
    std::lock_guard lock(m_mutex);
    return m_flash.Get(address, n);
}

void CInstrumentModel::SetExternalSource(double level, double frequency)
{
    std::lock_guard lock(m_mutex);
    m_dExtLevel = level;
    m_dExtFrequency = frequency;
    UpdatePickups(plat::SystemClock().Now());
}

void CInstrumentModel::StallMeters(int64_t ms)
{
    std::lock_guard lock(m_mutex);
    m_stallUntil = plat::SystemClock().Now() + ms;
}

void CInstrumentModel::SetCalibratorOutput(double level, double frequency)
{
    std::lock_guard lock(m_mutex);
    m_dCalLevel = level;
    m_dCalFrequency = frequency;
    UpdatePickups(plat::SystemClock().Now());
}

double CInstrumentModel::SourceLevel(CWiring::Source source)
{
    std::lock_guard lock(m_mutex);
    // The private Level, Frequency and TuningFrequency take no lock, since Command reaches them
    // with the mutex already held; outside callers have to come through these locking wrappers.
    return Level(source);
}

double CInstrumentModel::SourceFrequency(CWiring::Source source)
{
    std::lock_guard lock(m_mutex);
    return Frequency(source);
}

double CInstrumentModel::SelVTuningFrequency()
{
    std::lock_guard lock(m_mutex);
    return TuningFrequency();
}

double CInstrumentModel::TuningFrequency() const
{
    const double clock = kClockHz * m_wiring.ClockFactor(CWiring::meterClock);
    const double tuned = m_selv[0].Frequency(clock);
    // With the first oscillator at 101550 Hz and the third at 3100 Hz, the tuning is 101550 - 1550
    // = 100000 Hz.
    return tuned > 0 ? tuned - m_selv[2].Frequency(clock) / 2 : 0.0;
}

size_t CInstrumentModel::ReplyLength(uint8_t code, const std::vector<uint8_t>& payload)
{
    switch (code) {
    case 6: return 2;    // binary inputs
    case 7:
    case 8: return 1;
    case 23: return 8;   // count and sum of a measurement
    case 25: return 4;   // a period measurement's value
    // The first byte asks for a number of bytes, capped at those that follow it: {4, x, y} gives
    // 2. Carry builds its iterator range from this result, so the cap also keeps that range inside
    // the payload.
    case 26: return payload.empty() ? 0 : std::min<size_t>(payload[0], payload.size() - 1);
    case 27: return 8;   // back status
    case 33: return 4;   // the stop-watch's time
    case 43: return 6;   // firmware version
    case 44: return payload.size();
    default: return 0;
    }
}

CInstrumentModel::Answer CInstrumentModel::Command(uint8_t code, const std::vector<uint8_t>& payload,
                                                   bool nibbleFraming)
{
    std::lock_guard lock(m_mutex);
    // The log keeps the newest commands: a demo that runs for hours must not grow without end.
    if (m_log.size() >= kLogLimit) {
        // Dropping half at once spares an erase on every later command. Both lists lose the same
        // number of entries, so entry i of the log and entry i of the moments stay one command.
        m_log.erase(m_log.begin(), m_log.begin() + kLogLimit / 2);
        m_moments.erase(m_moments.begin(), m_moments.begin() + kLogLimit / 2);
    }
    m_log.emplace_back(code, payload);
    const int64_t now = plat::SystemClock().Now();
    // The order matters: the far set is heard and the due input changes are applied before the
    // command acts, so they meet the state that held until now.
    HearFarSet(now);
    Advance(now);
    Answer answer = Carry(code, payload, now, nibbleFraming);
    // Sent and logged after Carry, so that the channel and the moment show the generator as this
    // command left it.
    SendToChannel();
    m_moments.push_back({now, Level(CWiring::hfGen) > 0 ? Frequency(CWiring::hfGen) : 0.0});
    // Carry may leave the data empty or of another length; padding with zeros or cutting here
    // makes it agree with ReplyLength for every code.
    answer.data.resize(ReplyLength(code, payload), 0);
    // The extra byte is put in after the resize, so in this framing the answer is one byte longer
    // than ReplyLength says.
    if (code == 26 && nibbleFraming)
        answer.data.insert(answer.data.begin(), 0);
    return answer;
}

CInstrumentModel::Answer CInstrumentModel::Carry(uint8_t code, const std::vector<uint8_t>& p, int64_t now, bool)
{
    Answer a;
    switch (code) {
    case 1: m_hfReg = At(p, 0); break;
    case 2: m_lfReg = At(p, 0); break;
    case 3: SetRelays(At(p, 0), now); break;
    case 4:
        m_selvReg = At(p, 0);
        m_bandPass = uint16_t(Le16(p, 1));
        break;
    case 6: a.data = {uint8_t(InputWord()), uint8_t(InputWord() >> 8)}; break;
    case 11:
        // Byte 1 becomes the fine word and byte 3 the coarse one, the order in which WordsOutput
        // hands them to WordsLevel.
        m_hfLevel[0] = At(p, 1);
        m_hfLevel[1] = At(p, 3);
        UpdatePickups(now);
        break;
    case 12:
        m_lfLevel[0] = At(p, 1);
        m_lfLevel[1] = At(p, 3);
        UpdatePickups(now);
        break;
    case 20:
        Batch(p);
        UpdatePickups(now);
        break;
    case 21: case 22: case 23: case 24: case 25: return CarryMeasurement(code, p, now);
    case 26:
        if (!p.empty())
            a.data = m_flash.Transfer(std::vector<uint8_t>(p.begin() + 1, p.begin() + 1 + ReplyLength(26, p)), now);
        break;
    case 27:
        // The fault bits are inverted, a cleared bit meaning a fault: none gives 0xFF, and an HF
        // fault together with overheating gives 0xFA.
        a.data = {m_hfReg, m_lfReg, uint8_t(m_system), m_selvReg,
                  uint8_t(0xFF & ~((m_fault[hfFault] ? 1 : 0) | (m_fault[lfFault] ? 2 : 0) | (m_fault[overheat] ? 4 : 0))),
                  m_alarmFlag, uint8_t(InputWord()), uint8_t(InputWord() >> 8)};
        // Cleared only after its value is in the answer, so each alarm is reported once.
        m_alarmFlag = 0;
        break;
    case 30: case 31: case 32: case 33: case 34: case 35: case 36: return CarryStopwatch(code, p, now);
    case 38: case 39: case 40: CarryImpulse(code, p, now); break;
    case 43: a.data.assign(m_variant.m_version, m_variant.m_version + 6); break;
    case 28:
        // A code without a bandwidth gives 0 and leaves the band as it was.
        if (const double bandwidth = BandwidthOfCode(At(p, 0)); bandwidth > 0)
            m_dSelVBandwidth = bandwidth;
        break;
    case 46:
        m_twoGen = At(p, 0) == 4;
        UpdatePickups(now);
        break;
    default: break;  // 5, 7, 8, 29, 44, 45: taken, nothing to show
    }
    return a;
}

// The mode byte of code 38 picks the keying rate: 50 Hz, 600 Hz, or the mains' 50 Hz; marks and
// spaces are equal whatever the parameter byte asks. The mark level is the one code 40 sets.
void CInstrumentModel::CarryImpulse(uint8_t code, const std::vector<uint8_t>& p, int64_t now)
{
    switch (code) {
    case 38: {
        static const double kRates[] = {0.0, 50.0, 600.0, 50.0};
        const uint8_t mode = At(p, 8);
        // A mode beyond the table's four entries stops the keying, as mode 0 does, instead of
        // reading past its end.
        m_dKeyingRate = mode < std::size(kRates) ? kRates[mode] : 0.0;
        break;
    }
    case 39: m_dKeyingRate = 0.0; break;
    default:
        m_hfLevel[0] = At(p, 1);
        m_hfLevel[1] = At(p, 3);
        break;
    }
    UpdatePickups(now);
}

CInstrumentModel::Answer CInstrumentModel::CarryMeasurement(uint8_t code, const std::vector<uint8_t>& p, int64_t now)
{
    Answer a;
    switch (code) {
    case 21: StartMeasurement(false, uint32_t(At(p, 0)) << 8 | At(p, 1), 0, 0, now); break;
    // Status 0 means ready: the measuring time must have passed and so must a stall, whichever
    // ends later.
    case 22: a.status = now >= m_measurement.readyAt && now >= m_stallUntil ? 0 : 1; break;
    case 23:
        PutLe32(a.data, m_measurement.count);
        PutLe32(a.data, m_measurement.sum);
        // StartMeasurement stores a magnitude, so the sign travels in the status: 1 for zero or
        // positive, 0 for negative. It is taken from the meter selected when the result is read,
        // not when the measurement began.
        a.status = MeterSigned(SelectedMeter()) >= 0 ? 1 : 0;
        break;
    case 24: StartMeasurement(true, 0, At(p, 0), At(p, 1), now); break;
    case 25:
        PutLe32(a.data, m_measurement.value);
        a.status = MeterSigned(SelectedMeter()) >= 0 ? 1 : 0;
        break;
    default: break;
    }
    return a;
}

CInstrumentModel::Answer CInstrumentModel::CarryStopwatch(uint8_t code, const std::vector<uint8_t>& p, int64_t now)
{
    Answer a;
    switch (code) {
    case 30: Arm(p, true, now); break;
    case 31: a.status = m_watch.started ? 1 : 0; break;
    case 32: a.status = m_watch.stopped ? 1 : 0; break;
    case 33: {
        // A watch still running reads up to now, a stopped one up to its stop, and one not started
        // reads 0. At 23437.5 counts a second, 64 ms gives 1500.
        const int64_t end = m_watch.stopped ? m_watch.stopAt : now;
        PutLe32(a.data, m_watch.started ? uint32_t(std::llround((end - m_watch.startAt) * kWatchHz / 1000)) : 0);
        break;
    }
    case 34: {  // started by switching the relays of the mask to the mode's state
        // The watch is armed before the relays switch, so the input word it compares against is
        // the one from before the event and its time runs from the switching.
        Arm(p, false, now);
        const uint32_t mask = At(p, 6) & 3;
        // Only the relays in the mask change, and the other bits of the system word, which select
        // the meter, are kept: word 0x1D with mask 1 and mode 0 becomes 0x1C.
        SetRelays((m_system & ~mask) | (At(p, 7) & mask), now);
        break;
    }
    case 35: EnableGenerators(At(p, 0), now); break;
    case 36:
        // The three stop masks take bytes 0 to 5, so the generator bits follow at byte 6.
        Arm(p, false, now);
        EnableGenerators(At(p, 6), now);
        break;
    default: break;
    }
    return a;
}

// The LF generator standing still is the DC source: its own full scale, its sign by the phase.
// Each source's output carries its wired error, the DC source its own beside.
double CInstrumentModel::Level(CWiring::Source source) const
{
    const double frequency = Frequency(source);
    const double dc = source == CWiring::lfGen && frequency <= 0 ? m_wiring.DcFactor() : 1.0;
    return dc * m_wiring.OutputFactor(source, frequency) * WordsOutput(source);
}

double CInstrumentModel::WordsOutput(CWiring::Source source) const
{
    if (source == CWiring::ext)
        return m_dExtLevel;
    if (source == CWiring::cal)
        return m_dCalLevel;
    if (source == CWiring::far)
        return m_far.level;
    if (source == CWiring::hfGen) {
        if (!m_hfOn)
            return 0.0;
        if (m_variant.NewHF())
            return WordsLevel(m_hfLevel[0], m_hfLevel[1], m_variant.HfFullScale(), false);
        // The older generator differs twice from the newer one: its fine word is corrected for the
        // frequency first, and its coarse word sets a linear span.
        const double fine = OldHfFineAt(m_hfLevel[0], m_hfLevel[1], Frequency(source));
        return WordsLevel(fine, m_hfLevel[1], m_variant.HfFullScale(), true);
    }
    if (!m_lfOn)
        return 0.0;
    if (Frequency(CWiring::lfGen) > 0)
        return WordsLevel(m_lfLevel[0], m_lfLevel[1], m_variant.LfFullScale(), false);
    const double dc = WordsLevel(m_lfLevel[0], m_lfLevel[1], m_variant.DcFullScale(), false);
    // The words give only a magnitude; a selected phase of 2048 or more makes it negative.
    return m_lf.Phase(m_lf.SelectedPhase()) < 2048 ? dc : -dc;
}

double CInstrumentModel::Frequency(CWiring::Source source) const
{
    if (source == CWiring::ext)
        return m_dExtFrequency;
    if (source == CWiring::cal)
        return m_dCalFrequency;
    if (source == CWiring::far)
        return m_far.frequency;
    return source == CWiring::hfGen ? m_hf[0].Frequency(kClockHz * m_wiring.ClockFactor(CWiring::hfClock))
                                    : m_lf.Frequency(kClockHz * m_wiring.ClockFactor(CWiring::lfClock));
}

// The meter the source bits of the system word and the meters' registers select.
CWiring::Meter CInstrumentModel::SelectedMeter() const
{
    const uint32_t bits = m_system & 0x1C;
    // Bits 3 and 4 are the low part of the number and bit 2 adds 4: 0x0C gives 1 + 4 = 5, the hfFI
    // meter. Number 3 selects nothing and returns meterCount, which callers must rule out before
    // using it as a meter.
    const int source = int((bits >> 3) & 3) | (bits & 4 ? 4 : 0);
    switch (source) {
    case 0: return m_selvReg & 0x10 ? CWiring::selv1 : CWiring::selv2;
    // Both bits are compared, so current is chosen by the pattern 10 alone; 00, 01 and 11 all mean
    // voltage.
    case 1: return (m_hfReg & 0x30) == 0x20 ? CWiring::hfI : CWiring::hfU;
    case 2: return (m_lfReg & 0x18) == 0x08 ? CWiring::lfI : CWiring::lfU;
    case 4: return CWiring::hfFU;
    case 5: return CWiring::hfFI;
    case 6: return CWiring::lfFU;
    case 7: return CWiring::lfFI;
    default: return CWiring::meterCount;
    }
}

double CInstrumentModel::MeterSigned(CWiring::Meter meter) const
{
    if (meter == CWiring::meterCount)
        return 0.0;
    if (IsSelectiveVoltmeter(meter))
        return SelVLevel(meter);
    // A device that feeds this meter replaces the wired sources altogether; their sum below is
    // used only when it has nothing there.
    if (const auto device = m_device.MeterInput(meter, Sockets()))
        return CDeviceCircuit::Reading(*device);
    double sum = 0;
    for (int s = 0; s < CWiring::sourceCount; ++s) {
        const auto source = CWiring::Source(s);
        bool loaded = false;
        const double seen = Wired(source, meter, [](double) { return true; }, loaded);
        // Sources add with their signs, so opposite direct levels cancel. A load reading is
        // already what the meter shows and skips the transfer.
        sum += loaded ? seen : m_wiring.Transfer(source, meter, seen);
    }
    return sum;
}

double CInstrumentModel::Wired(CWiring::Source source, CWiring::Meter meter, const std::function<bool(double)>& seen,
                               bool& loaded) const
{
    const double level = Level(source), frequency = Frequency(source);
    // Keying splits the HF output into several tones; each other source, and an HF output that is
    // silent or not keyed, is a single tone.
    const CDeviceCircuit::Signal tones = source == CWiring::hfGen && m_dKeyingRate > 0 && level != 0
                                             ? CDeviceCircuit::Keyed(frequency, level, m_dKeyingRate)
                                             : CDeviceCircuit::Signal{{frequency, level}};
    double squares = 0, steady = 0;
    for (const DeviceComponent& tone : tones) {
        if (!seen(tone.frequency))
            continue;
        const std::optional<double> onLoad =
            source == CWiring::hfGen ? m_wiring.LoadReading(meter, tone.level, tone.frequency) : std::nullopt;
        loaded = onLoad.has_value();
        steady = onLoad ? *onLoad : m_wiring.Gain(source, meter, tone.frequency) * tone.level;
        squares += steady * steady;
    }
    // One tone keeps its sign, which the direct levels need. Several are joined by squares, 3 and
    // 4 giving 5, and the sign is lost.
    return tones.size() == 1 ? steady : std::sqrt(squares);
}

// The selective channel keeps the components within half the band of the tuning, ends
// included (of the device's noise its share there); the wide-band channel keeps every one.
double CInstrumentModel::SelVLevel(CWiring::Meter meter) const
{
    const double centre = TuningFrequency();
    // Tuned to 100000 Hz with a band of 3100 Hz, the selective channel keeps 98450 to 101550 Hz.
    const auto seen = [&](double frequency) {
        return meter == CWiring::selv2 || std::fabs(frequency - centre) <= m_dSelVBandwidth / 2;
    };
    const auto device = m_device.MeterInput(meter, Sockets());
    double squares = 0;
    if (device) {
        const double half = m_dSelVBandwidth / 2;
        const double level = meter == CWiring::selv2 ? CDeviceCircuit::Level(*device)
                                                     : CDeviceCircuit::Level(*device, centre - half, centre + half);
        squares = level * level;
    }
    // The loop condition skips the sources when a device feeds the meter, while the spectral lines
    // after it are added in both cases.
    for (int s = 0; !device && s < CWiring::sourceCount; ++s) {
        bool loaded = false;
        const double level = Wired(CWiring::Source(s), meter, seen, loaded);
        squares += level * level;
    }
    for (const CWiring::SpectralLine& line : m_wiring.Lines())
        if (seen(line.frequency))
            squares += line.level * line.level;
    return std::sqrt(squares);
}

void CInstrumentModel::StartMeasurement(bool byPeriods, uint32_t timeCode, uint8_t a, uint8_t b, int64_t now)
{
    const CWiring::Meter meter = SelectedMeter();
    // The numbers are worked out in full at the start, so a level or frequency that changes later
    // does not alter them; readyAt merely tells code 22 when to report them as ready.
    Measurement m;
    m.byPeriods = byPeriods;
    // a frequency meter sees the strongest source wired to it
    double frequency = 0, strongest = 0;
    for (int s = 0; meter != CWiring::meterCount && s < CWiring::sourceCount; ++s) {
        const double seen =
            std::fabs(m_wiring.Gain(CWiring::Source(s), meter, Frequency(CWiring::Source(s))) * Level(CWiring::Source(s)));
        // The strict comparison gives a tie to the source that comes first, and with all sources
        // silent the frequency stays 0, meaning no signal.
        if (seen > strongest) {
            strongest = seen;
            frequency = Frequency(CWiring::Source(s));
        }
    }
    if (const auto device = meter != CWiring::meterCount ? m_device.MeterInput(meter, Sockets()) : std::nullopt)
        frequency = CDeviceCircuit::Strongest(*device);
    // the counting clock runs at its oscillator's factor
    const double countHz = kCountHz * m_wiring.ClockFactor(CWiring::meterClock);
    if (byPeriods) {
        // An end not above its start still measures one period. Ten periods at 50 Hz are ready
        // after 200 ms with a value of 1200000 at the nominal 6 MHz; without a signal the
        // measurement never becomes ready.
        const double periods = std::max(1, int(b) - int(a));
        m.readyAt = frequency > 0 ? now + int64_t(std::ceil(periods / frequency * 1000.0))
                                  : std::numeric_limits<int64_t>::max();
        m.value = frequency > 0 ? uint32_t(std::lround(countHz * periods / frequency)) : 0;
    } else {
        // The time code counts steps of 256 ticks at 6000 ticks a millisecond, rounded up: code
        // 100 is 25600 ticks, about 4.27 ms, so it is ready after 5.
        m.readyAt = now + int64_t(std::ceil(timeCode * 256.0 / (kCountHz / 1000.0)));
        if (meter != CWiring::meterCount && IsFrequencyMeter(meter)) {
            CountPeriods(m, frequency, timeCode * 256.0 / countHz, countHz, now);
        } else {
            // the sum of the samples in millivolts, whole ones unless the wiring makes them fine
            double mv = std::min(std::fabs(MeterSigned(meter)) * 1000.0, double(0xFFFFFFFFu));
            if (!m_wiring.FineSamples(meter))
                mv = std::round(mv);
            const uint32_t whole = uint32_t(std::ceil(mv));
            // The count is cut so that the sum still fits 32 bits: at 100000 mV a time code of
            // 65535 gives 42949 samples, and sum divided by count remains the level. A level of
            // zero would divide by zero, so it keeps the full count.
            m.count = whole ? std::min(timeCode, 0xFFFFFFFFu / whole) : timeCode;
            m.sum = uint32_t(std::llround(m.count ? m.count * mv : mv));
        }
    }
    m_measurement = m;
}

// The counter is reciprocal: its gate opens on an edge of the signal and closes on the first
// edge after the measuring time, and it counts the signal's whole periods and its clock's ticks
// between the two, so that it tells any frequency to a small part of a tick. Without a signal
// the gate closes at the measuring time with no period counted.
void CInstrumentModel::CountPeriods(Measurement& m, double frequency, double gateSeconds, double countHz, int64_t now)
{
    if (frequency <= 0) {
        m.count = uint32_t(std::llround(gateSeconds * countHz));
        m.sum = 0;
        return;
    }
    // At 50 Hz a gate of 0.11 s covers 5.5 periods and so counts 6, which take 720000 ticks at 6
    // MHz; 6 * 6000000 / 720000 gives back 50 Hz. At least one period is counted, however slow the
    // signal.
    const double periods = std::max(1.0, std::ceil(frequency * gateSeconds));
    m.sum = uint32_t(std::min(periods, double(0xFFFFFFFFu)));
    m.count = uint32_t(std::min(std::llround(m.sum / frequency * countHz), (long long)0xFFFFFFFFu));
    // The last whole period can end after the measuring time, in that example at 120 ms instead of
    // 110, and the result must not be ready before it.
    m.readyAt = std::max(m.readyAt, now + int64_t(std::ceil(m.sum / frequency * 1000.0)));
}

void CInstrumentModel::Batch(const std::vector<uint8_t>& p)
{
    const uint8_t target = At(p, 0);
    // The payload's length limits the count byte, and both bytes of a word must be there: 6 bytes
    // hold two words even if the count says 5.
    for (size_t k = 0; k < At(p, 1) && 3 + 2 * k < p.size(); ++k) {
        const uint16_t word = uint16_t(Le16(p, 2 + 2 * k));
        // Target 0 writes the first HF synthesizer, 7 the second and 8 both; 1 writes the LF one,
        // 2 to 5 one of the selective voltmeter's four each, and 6 all four.
        if (target == 0 || target == 8)
            m_hf[0].Word(word);
        if (target == 7 || target == 8)
            m_hf[1].Word(word);
        if (target == 1)
            m_lf.Word(word);
        for (int n = 0; n < 4; ++n)
            if (target == 2 + n || target == 6)
                m_selv[n].Word(word);
    }
}

void CInstrumentModel::EnableGenerators(uint8_t bits, int64_t now)
{
    // The low bit says whether the generator is addressed and the high bit its new state: 0x11
    // switches HF on, 0x01 switches it off, and 0x10 alone changes nothing.
    if (bits & 0x01)
        m_hfOn = bits & 0x10;
    if (bits & 0x02)
        m_lfOn = bits & 0x20;
    UpdatePickups(now);
}

// A relay's inputs follow it after their delays: its contact closes while the relay is on.
void CInstrumentModel::SetRelays(uint32_t word, int64_t now)
{
    // Compared before m_system is overwritten, since only relays that really switch may queue a
    // change for their inputs.
    const uint32_t changed = (m_system ^ word) & 3;
    m_system = word;
    for (const CWiring::Pickup& p : m_wiring.Pickups())
        if (p.relay && p.index >= 0 && p.index < 2 && changed & 1u << p.index)
            m_pending.emplace(now + p.delayMs, std::make_pair(p.input, bool(word >> p.index & 1)));
    m_device.Update(now, Sockets());
}

void CInstrumentModel::UpdatePickups(int64_t now)
{
    const std::vector<CWiring::Pickup>& pickups = m_wiring.Pickups();
    for (size_t i = 0; i < pickups.size(); ++i) {
        const CWiring::Pickup& p = pickups[i];
        if (p.relay)
            continue;
        const double level = std::fabs(Level(CWiring::Source(p.index)));
        // A silent source is not picked even where the threshold is 0.
        const bool picked = level > 0 && level >= p.level;
        // Only a crossing of the threshold is queued, so calling this after each command does not
        // repeat changes already on their way.
        if (picked != m_picked[i])
            m_pending.emplace(now + p.delayMs, std::make_pair(p.input, picked));
        m_picked[i] = picked;
    }
    m_device.Update(now, Sockets());
}

void CInstrumentModel::HearFarSet(int64_t now)
{
    if (m_wiring.FarPath().empty())
        return;
    const CChannelEnd::Tone far = CChannelEnd::Hear(m_wiring.FarPath());
    // An unchanged tone ends here, so the pickups and the device are updated only when the far set
    // really changed.
    if (far == m_far)
        return;
    m_far = far;
    UpdatePickups(now);
}

void CInstrumentModel::SendToChannel()
{
    if (!m_wiring.SendPath().empty())
        m_channel.Send(m_wiring.SendPath(), {Frequency(CWiring::hfGen), Level(CWiring::hfGen)});
}

void CInstrumentModel::Arm(const std::vector<uint8_t>& p, bool withStart, int64_t now)
{
    m_watch = StopWatch();
    // With a start condition its three 16-bit masks take bytes 0 to 5 and the stop masks begin at
    // byte 6; without one the stop masks come first.
    const size_t stopAt = withStart ? 6 : 0;
    for (int i = 0; i < 3; ++i) {
        m_watch.start[i] = withStart ? Le16(p, 2 * i) : 0;
        m_watch.stop[i] = Le16(p, stopAt + 2 * i);
    }
    m_watch.armed = true;
    m_watch.armedWord = InputWord();
    if (!withStart) {
        m_watch.started = true;
        m_watch.startAt = now;
    }
    // Checked at once because a condition may already stand at arming: one met by its start and
    // stop masks together then measures zero time.
    WatchEvents(now);
}

// Input changes that are due, the wiring's and the device's in their order, each seen by the
// stop-watch and the device's followers at its own time.
void CInstrumentModel::Advance(int64_t now)
{
    for (;;) {
        const int64_t wired = m_pending.empty() ? CDeviceModel::kNever : m_pending.begin()->first;
        // One change is handled per pass and the next time is asked for anew, so that changes are
        // taken in order of time. At equal times the wiring's goes first and the device's follows
        // on a later pass.
        const int64_t at = std::min(wired, m_device.NextChangeAt());
        if (at > now)
            return;
        if (at == wired) {
            const auto change = m_pending.begin()->second;
            m_pending.erase(m_pending.begin());
            const uint16_t bit = uint16_t(1u << change.first);
            m_closed = change.second ? m_closed | bit : m_closed & ~bit;
        } else
            m_closed = m_device.ApplyDue(at, m_closed);
        WatchEvents(at);
        m_device.FollowInputs(m_closed, at);
    }
}

void CInstrumentModel::WatchEvents(int64_t at)
{
    StopWatch& w = m_watch;
    if (!w.armed)
        return;
    if (!w.started && Met(w.start, InputWord(), w.armedWord)) {
        w.started = true;
        w.startAt = at;
    }
    // This follows the start check instead of excluding it, so a single event can both start and
    // stop the watch.
    if (w.started && !w.stopped && Met(w.stop, InputWord(), w.armedWord)) {
        w.stopped = true;
        w.stopAt = at;
    }
}

// An enabled input meets its condition by changing since arming (mask A) or by standing away
// from the state mask B names, the contact's position before the event: state 1 (open) is met
// once the contact closes, state 0 (closed) once it opens. Conditions are levels: one that
// stands at arming is met at once.
bool CInstrumentModel::Met(const uint32_t masks[3], uint16_t word, uint16_t armedWord)
{
    for (int b = 0; b < 16; ++b) {
        if (!(masks[2] >> b & 1))
            continue;
        // One enabled input is enough, and with no input enabled the condition is never met, so a
        // watch with an empty stop mask runs on. If input 0 was open at arming and then closes,
        // its bit goes from 1 to 0, which meets mask A as a change and equally meets a mask B bit
        // of 1.
        if (masks[0] >> b & 1 ? (word ^ armedWord) >> b & 1 : (word >> b & 1) != (masks[1] >> b & 1))
            return true;
    }
    return false;
}
