// One framing of the instrument's wire protocol on the emulator's side: bytes from the link
// come in one at a time and the bytes to send back come out.
#pragma once

#include "emulator/InstrumentModel.h"
#include "emulator/WireFaults.h"

#include <cstdint>
#include <vector>

class CWire {
public:
    CWire(CInstrumentModel& model, CWireFaults& faults) : m_model(model), m_faults(faults) {}
    virtual ~CWire() = default;
    // Takes one received byte at real time nowMs; appends the answer, if any, to out.
    virtual void Receive(uint8_t byte, int64_t nowMs, std::vector<uint8_t>& out) = 0;

protected:
    // The bytes of both framings: a frame's 'S', the 'V' and 'C' of its kind, and the refusal.
    static constexpr uint8_t kS = 0x53, kV = 0x56, kC = 0x43, kRefusal = 0x18;

    CInstrumentModel& m_model;
    CWireFaults& m_faults;
};
