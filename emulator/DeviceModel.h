// The device under test on the instrument's sockets, as its profile describes it: the signals
// it puts on the meter inputs, and the binary inputs its contacts and followers drive, each
// change after its delay. A change away from an input's resting state takes the pick-up delay
// of the line that caused it, a change back the drop-out delay; a change undone before its
// time never shows; a pulse's end is a change to come like the others. Selecting a section lays
// its lines over the rest; the input states carry over, and a contact that is picked up stays so
// while its signal holds above its release.
#pragma once

#include "emulator/DeviceCircuit.h"
#include "emulator/DeviceProfile.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

class CDeviceModel {
public:
    static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

    CDeviceModel() = default;  // no device: nothing driven
    explicit CDeviceModel(CDeviceProfile profile);

    // The binary inputs some line of the profile drives.
    uint16_t DrivenInputs() const { return m_driven; }
    // "NAME" lays the section over the rest (on top again if it was laid already), "-NAME" takes
    // it off; false for a section the profile lacks.
    bool Select(const std::string& command, int64_t now, const DeviceSockets& sockets);
    // The selected sections, lowest first.
    const std::vector<std::string>& Selected() const { return m_selected; }

    // What the meter sees of the device; nothing when the device reaches no such input (a
    // frequency meter sees its voltmeter's or ammeter's input, both selective channels theirs).
    std::optional<CDeviceCircuit::Signal> MeterInput(CWiring::Meter meter, const DeviceSockets& sockets) const;

    // The sockets changed now: contacts and relay followers take it in.
    void Update(int64_t now, const DeviceSockets& sockets);
    // The instrument's closed binary inputs (bit b: input b closed) became `closed` at `at`:
    // input followers take it in.
    void FollowInputs(uint16_t closed, int64_t at);
    // The time of the next input change to come, kNever for none.
    int64_t NextChangeAt() const;
    // The closed inputs `closed` with the changes due by `at` made.
    uint16_t ApplyDue(int64_t at, uint16_t closed);

    // A change the instrument saw, and when what caused it happened (its delay before it).
    struct InputChange {
        int input;
        bool closed;
        int64_t at, causedAt;
    };
    // The changes made so far, oldest first (the last kChangeLimit / 2 to kChangeLimit).
    static constexpr size_t kChangeLimit = 10000;
    const std::vector<InputChange>& Changes() const { return m_changes; }

private:
    struct InputState {
        bool shown = false;   // closed, as the instrument sees it
        bool target = false;  // closed where it goes
        int64_t dueAt = kNever;
        int64_t causedAt = 0;
    };
    struct Driver {
        size_t line;                 // in m_composed
        int input;
        std::optional<bool> picked;  // none until first worked out
        int64_t pulseEndsAt = kNever;  // a pulse picked up
        bool pulseSpent = false;       // a pulse over while its cause lasts
    };

    void Compose();
    void Evaluate(int64_t now);
    bool Picks(Driver& driver, int64_t now, bool& flipped) const;
    static bool Pulse(Driver& driver, bool cause, int64_t now, int64_t pulseMs);
    void Schedule(int input, bool target, int64_t now, int64_t at);

    CDeviceProfile m_profile;
    std::vector<std::string> m_selected;
    uint16_t m_driven = 0;
    std::vector<device::Line> m_composed;
    CDeviceCircuit m_circuit;
    std::vector<Driver> m_drivers;  // contacts and followers of the composition
    InputState m_inputs[16];
    DeviceSockets m_sockets;
    uint16_t m_seenClosed = 0;
    std::vector<InputChange> m_changes;
    bool m_settled = false;  // the first working-out shows the inputs at once
};
