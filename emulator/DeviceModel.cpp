// The device's composition of layers and its binary inputs' timeline.
#include "emulator/DeviceModel.h"

#include <algorithm>
#include <set>

namespace {

using namespace device;

// Keeps the sections laid over the profile's first layer, flattens them into one list of lines,
// and turns that list's contacts and followers into timed changes of the sixteen binary inputs. A
// change of sockets, of the closed inputs or of the selection, or a pulse running out, leads to
// Evaluate, which works out where each driven input goes and has Schedule set its time. The new
// state shows once ApplyDue is called at or after that time; NextChangeAt tells when. Followers of
// inputs read what FollowInputs last handed in, so the result of ApplyDue has to come back through
// it.
const char* MeterInputName(CWiring::Meter meter)
{
    switch (meter) {
    case CWiring::lfU:
    case CWiring::lfFU: return "lf-u";
    case CWiring::lfI:
    case CWiring::lfFI: return "lf-i";
    case CWiring::hfU:
    case CWiring::hfFU: return "hf-u";
    case CWiring::hfI:
    case CWiring::hfFI: return "hf-i";
    case CWiring::selv1:
    case CWiring::selv2: return "selv";
    default: return nullptr;
    }
}

const Delays& DelaysOf(const Line& line)
{
    if (const auto* contact = std::get_if<Contact>(&line.kind))
        return contact->delays;
    // std::get throws for other kinds. Only drivers' lines come here, and a target such as "input
    // 3", with its space, is given by contacts, commands and followers alone.
    return std::get<Follower>(line.kind).delays;
}

bool RestClosed(const Line& line)
{
    if (const auto* contact = std::get_if<Contact>(&line.kind))
        return contact->restClosed;
    return std::get<Follower>(line.kind).restClosed;
}

}  // namespace

// DrivenInputs is asked of the member, not of the parameter, which is moved from by then; this
// relies on m_profile being declared before m_driven.
CDeviceModel::CDeviceModel(CDeviceProfile profile) : m_profile(std::move(profile)), m_driven(m_profile.DrivenInputs())
{
    Compose();
}

bool CDeviceModel::Select(const std::string& command, int64_t now, const DeviceSockets& sockets)
{
    // A leading '-' is unambiguous because the profile's reader refuses section names that start
    // with it.
    const bool off = !command.empty() && command.front() == '-';
    const std::string name = off ? command.substr(1) : command;
    if (!m_profile.Section(name))
        return false;
    // Erased before it is added, so a section laid again moves to the top instead of standing
    // twice.
    std::erase(m_selected, name);
    if (!off)
        m_selected.push_back(name);
    // Compose makes new drivers with no picked state, while m_inputs is left alone; Update then
    // weighs the new lines against the input states carried over.
    Compose();
    Update(now, sockets);
    return true;
}

// The device at rest, each selected section over it: a layer's lines to a target replace those
// of the layers under it.
void CDeviceModel::Compose()
{
    std::vector<const CDeviceProfile::Layer*> layers{&m_profile.Layers().front()};
    for (const std::string& name : m_selected)
        layers.push_back(m_profile.Section(name));
    m_composed.clear();
    for (const CDeviceProfile::Layer* layer : layers) {
        // The layer's targets are gathered before anything is removed, so its own lines to one
        // target stay together. With two contacts on input 3 below and one follower on it here,
        // both contacts go and the follower remains.
        std::set<std::string> targets;
        for (const Line& line : layer->lines)
            targets.insert(line.target);
        std::erase_if(m_composed, [&](const Line& line) { return targets.count(line.target) > 0; });
        m_composed.insert(m_composed.end(), layer->lines.begin(), layer->lines.end());
    }
    m_circuit = CDeviceCircuit(m_composed);
    // Drivers hold indexes into m_composed, so they must be rebuilt whenever it changes.
    m_drivers.clear();
    for (size_t i = 0; i < m_composed.size(); ++i)
        for (int n = 0; n < 16; ++n)
            if (m_composed[i].target == InputTarget(n))
                m_drivers.push_back({i, n, std::nullopt});
}

std::optional<CDeviceCircuit::Signal> CDeviceModel::MeterInput(CWiring::Meter meter, const DeviceSockets& sockets) const
{
    const char* name = MeterInputName(meter);
    return name ? m_circuit.MeterInput(name, sockets) : std::nullopt;
}

void CDeviceModel::Update(int64_t now, const DeviceSockets& sockets)
{
    // Kept because later evaluations, from FollowInputs or at a pulse's end, read the sockets
    // again.
    m_sockets = sockets;
    Evaluate(now);
}

void CDeviceModel::FollowInputs(uint16_t closed, int64_t at)
{
    if (closed == m_seenClosed)
        return;
    m_seenClosed = closed;
    Evaluate(at);
}

// Each driven input goes to its resting state, turned while any of its lines is picked up. A
// change on its way whose lines all dropped while others picked up comes after the pick-up
// delay of those others, from now: a command the generator passed through on its way to the
// next does not bring the next one's report forward.
void CDeviceModel::Evaluate(int64_t now)
{
    for (int n = 0; n < 16; ++n) {
        if (!(m_driven >> n & 1))
            continue;
        const Line* first = nullptr;
        bool picked = false, keptPicked = false;
        std::optional<int64_t> delay, newPickMs;
        for (Driver& driver : m_drivers) {
            if (driver.input != n)
                continue;
            const Line& line = m_composed[driver.line];
            first = first ? first : &line;
            bool flipped = false;
            // Asked of every driver, even once one is picked up, since the call also updates the
            // driver's picked state and its pulse.
            const bool picks = Picks(driver, now, flipped);
            picked = picked || picks;
            keptPicked = keptPicked || (picks && !flipped);
            if (flipped && !delay)
                delay = picks ? DelaysOf(line).pickMs : DelaysOf(line).dropMs;
            if (flipped && picks && !newPickMs)
                newPickMs = DelaysOf(line).pickMs;
        }
        // The first line speaks for all: a target's lines come from one layer, where the reader
        // makes them rest alike. An input without a line in this composition rests open.
        const bool rest = first && RestClosed(*first);
        const bool target = rest != picked;
        InputState& state = m_inputs[n];
        // Judged before Schedule overwrites state.target. Say contact A picks up at 1000 with a
        // delay of 50, due at 1050; at 1030 A drops and B picks up with a delay of 40. The target
        // is unchanged, so Schedule would keep 1050; the change is moved to 1070, caused at 1030.
        const bool handedOver = picked && !keptPicked && newPickMs && state.target == target && state.dueAt != kNever;
        // No line flipped, yet the target may differ after a new selection; the first line's delay
        // then serves, or none when no line is left.
        if (!delay)
            delay = !first ? 0 : target != rest ? DelaysOf(*first).pickMs : DelaysOf(*first).dropMs;
        Schedule(n, target, now, m_settled ? now + *delay : now);
        if (handedOver) {
            state.dueAt = now + *newPickMs;
            state.causedAt = now;
        }
    }
    m_settled = true;
}

// A contact's hysteresis between its trip and release levels; a follower as what it follows.
bool CDeviceModel::Picks(Driver& driver, int64_t now, bool& flipped) const
{
    const Line& line = m_composed[driver.line];
    bool picks = false;
    if (const auto* contact = std::get_if<Contact>(&line.kind)) {
        if (!contact->signal.empty()) {
            const CDeviceCircuit::Signal signal = m_circuit.At(contact->signal, m_sockets);
            double level = CDeviceCircuit::Level(signal, contact->low, contact->high);
            for (const auto& [low, high] : contact->alsoBands)
                level = std::min(level, CDeviceCircuit::Level(signal, low, high));
            // new in the composition: picked up if its input stands off its resting state
            const bool wasPicked =
                driver.picked ? *driver.picked : m_inputs[driver.input].target != contact->restClosed;
            // Hysteresis: with trip 10 and release 8 a contact picks up at 10, holds at 9 and
            // drops at 7.9. With "below", trip 10 and release 12, it picks up at 9.9, holds at 11
            // and drops at 12.
            const double threshold = wasPicked ? contact->release : contact->trip;
            picks = contact->below ? level < threshold : level >= threshold;
            if (contact->pulseMs > 0)
                picks = Pulse(driver, picks, now, contact->pulseMs);
        }
    } else {
        const auto& follower = std::get<Follower>(line.kind);
        picks = (follower.relay ? m_sockets.relays : m_seenClosed) >> follower.index & 1;
    }
    // A driver evaluated for the first time has no earlier state and does not count as flipped.
    flipped = driver.picked && *driver.picked != picks;
    driver.picked = picks;
    return picks;
}

bool CDeviceModel::Pulse(Driver& driver, bool cause, int64_t now, int64_t pulseMs)
{
    if (!cause) {
        driver.pulseEndsAt = kNever;
        driver.pulseSpent = false;
        return false;
    }
    if (driver.pulseSpent)
        return false;
    // Set once per cause, so evaluations in between do not lengthen the pulse. With 200 ms from
    // 1000 it holds through 1199 and is over at 1200.
    if (driver.pulseEndsAt == kNever)
        driver.pulseEndsAt = now + pulseMs;
    if (now < driver.pulseEndsAt)
        return true;
    driver.pulseEndsAt = kNever;
    driver.pulseSpent = true;
    return false;
}

// A change undone before its time is dropped; a change to the same state keeps its time.
void CDeviceModel::Schedule(int input, bool target, int64_t now, int64_t at)
{
    InputState& state = m_inputs[input];
    if (target == state.target)
        return;
    state.target = target;
    // Turning back to the shown state cancels the change: shown open, closing due at 1050, open
    // again at 1020 leaves nothing to come.
    state.dueAt = target == state.shown ? kNever : at;
    state.causedAt = now;
}

int64_t CDeviceModel::NextChangeAt() const
{
    int64_t next = kNever;
    for (const InputState& state : m_inputs)
        next = std::min(next, state.dueAt);
    for (const Driver& driver : m_drivers)
        next = std::min(next, driver.pulseEndsAt);
    return next;
}

uint16_t CDeviceModel::ApplyDue(int64_t at, uint16_t closed)
{
    // Pulses that end by now are evaluated first, so that a drop-out without delay is made in this
    // same call.
    if (std::any_of(m_drivers.begin(), m_drivers.end(), [at](const Driver& d) { return d.pulseEndsAt <= at; }))
        Evaluate(at);
    for (int n = 0; n < 16; ++n) {
        InputState& state = m_inputs[n];
        if (state.dueAt > at)
            continue;
        // Half the list goes at once, so the costly shift of the rest happens once in 5000
        // changes.
        if (m_changes.size() >= kChangeLimit)
            m_changes.erase(m_changes.begin(), m_changes.begin() + kChangeLimit / 2);
        // Recorded with its due time, not `at`, so a late call does not distort the history.
        m_changes.push_back({n, state.target, state.dueAt, state.causedAt});
        state.shown = state.target;
        state.dueAt = kNever;
        closed = state.shown ? closed | uint16_t(1u << n) : closed & uint16_t(~(1u << n));
    }
    return closed;
}
