// The time the exchanges an emulator logged take on the instrument's wire: 28 800 baud, 10 bits
// a byte, the block framing's request (4 bytes, or the payload and 7) and reply (its length and 2).
// What a run's software time is set against.
#pragma once

#include "emulator/Emulator.h"
#include "emulator/InstrumentModel.h"

#include <cstddef>

// Seconds on the wire of the exchanges the emulator logged from entry `from` on.
inline double WireSeconds(CEmulator& emulator, size_t from)
{
    double seconds = 0.0;
    const auto log = emulator.Model().Log();
    for (size_t i = from; i < log.size(); ++i) {
        const auto& [code, payload] = log[i];
        const size_t request = payload.empty() ? 4 : payload.size() + 7;
        const size_t reply = 2 + CInstrumentModel::ReplyLength(code, payload);
        seconds += double(request + reply) * 10.0 / 28800.0;
    }
    return seconds;
}
