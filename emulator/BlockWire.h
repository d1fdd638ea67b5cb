// The checksummed block framing as the instrument speaks it: a whole request is taken in,
// checked, carried out, and answered with checksum, status and data. A request broken off for
// longer than the inter-byte time-out is forgotten.
#pragma once

#include "emulator/Wire.h"

class CBlockWire : public CWire {
public:
    static constexpr int64_t kInterByteTimeoutMs = 40;

    using CWire::CWire;
    void Receive(uint8_t byte, int64_t nowMs, std::vector<uint8_t>& out) override;

private:
    bool Take(uint8_t byte);
    void Answer(std::vector<uint8_t>& out);

    std::vector<uint8_t> m_request;
    int64_t m_last = 0;
};
