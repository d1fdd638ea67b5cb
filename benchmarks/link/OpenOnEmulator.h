// The link of a benchmark opened on the emulator's pseudo-terminal, questions off, with its
// protocol test done: the test's 4 ms window can be missed while the emulator's thread starts,
// so the link is opened again, up to three times, until the test has found the framing the
// emulator speaks.
#pragma once

#include "common/link/ZHFLink.h"
#include "emulator/Emulator.h"

#include <benchmark/benchmark.h>

inline bool OpenOnEmulator(CZHFLink& link, const CEmulator& emulator, CEmulator::Framing framing)
{
    constexpr uint32_t kPollReady = 22;  // no payload, no reply
    link.SetShowMessage(0);
    for (int tries = 0; tries < 3; ++tries) {
        link.CloseLink();
        if (link.OpenLink(nullptr, nullptr, 0, nullptr, emulator.SlavePath().c_str(), 0) == 1
            && link.zemilSendCommand(kPollReady, 0, nullptr, 0) == 0
            && link.IsNewProtocol() == (framing == CEmulator::block ? 1 : 0))
            return true;
    }
    return false;
}

// The emulator started on a pseudo-terminal and the link opened on it; where either fails the
// benchmark is skipped with the reason.
inline bool StartLinkOnEmulator(benchmark::State& state, CEmulator& emulator, CZHFLink& link,
                                CEmulator::Framing framing)
{
    if (!emulator.OpenPty(framing)) {
        state.SkipWithError("no pseudo-terminal");
        return false;
    }
    emulator.Start();
    if (!OpenOnEmulator(link, emulator, framing)) {
        state.SkipWithError("no link");
        return false;
    }
    return true;
}
