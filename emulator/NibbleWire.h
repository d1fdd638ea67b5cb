// The echoed nibble framing as the instrument speaks it: every byte is answered at once, with
// its echo, the complement of the command's last byte for status 1, or a reply data nibble.
#pragma once

#include "emulator/Wire.h"

class CNibbleWire : public CWire {
public:
    using CWire::CWire;
    void Receive(uint8_t byte, int64_t nowMs, std::vector<uint8_t>& out) override;

private:
    uint8_t Answer(uint8_t byte);

    uint32_t m_position = 0;  // of the byte in its frame; 0: waiting for 'S'
    uint8_t m_kind = 0;       // 'V', 'C' or 'X'
    uint8_t m_high = 0;
    uint32_t m_length = 0;    // data bytes of an SV or SX frame
    std::vector<uint8_t> m_payload;
    std::vector<uint8_t> m_reply;
};
