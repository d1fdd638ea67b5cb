// Frames of the nibble framing: 'S' always starts one (it is no nibble character).
#include "emulator/NibbleWire.h"

namespace {
constexpr uint8_t kX = 0x58, kNibble = 0x40;
}

void CNibbleWire::Receive(uint8_t byte, int64_t, std::vector<uint8_t>& out)
{
    // An 'S' restarts the frame even in the middle of another one; Answer then counts it as
    // position 0.
    if (byte == kS)
        m_position = 0;
    else if (m_position == 0)
        return;  // outside a frame
    // Worked out before Answer, which moves m_position on and sets it to 0 at the last byte of a
    // frame.
    const bool dataNibble = m_kind == kX && m_position >= 4;
    // Answer runs before the faults are looked at, so a command is carried out even when its
    // answer is then suppressed or spoiled.
    uint8_t answer = Answer(byte);
    if (m_faults.Take(CWireFaults::silence) || m_faults.Take(CWireFaults::dropByte))
        return;
    if (m_faults.Take(CWireFaults::refusal)) {
        m_position = 0;
        out.push_back(kRefusal);
        return;
    }
    // A data nibble keeps its value but loses its marker, 0x4A becoming 0x3A; an echo has its
    // lowest bit flipped.
    if (m_faults.Take(CWireFaults::wrongEcho))
        answer = dataNibble ? uint8_t(0x30 | (answer & 15)) : uint8_t(answer ^ 1);
    out.push_back(answer);
}

// The answer to the byte at the current position; moves on.
uint8_t CNibbleWire::Answer(uint8_t byte)
{
    const uint32_t at = m_position++;
    if (at == 1)
        m_kind = byte;
    if (at == 1 && m_kind != kV && m_kind != kC && m_kind != kX)
        m_position = 0;
    if (at == 2)
        m_high = byte & 15;
    // The command runs on its second nibble and uses up the payload; its reply is kept for later
    // 'X' frames.
    if (at == 3 && m_kind == kC) {
        CInstrumentModel::Answer answer = m_model.Command(uint8_t(m_high << 4 | (byte & 15)), m_payload, true);
        m_payload.clear();
        m_reply = answer.data;
        m_position = 0;
        return answer.status ? uint8_t(~byte) : byte;
    }
    if (at == 3) {
        // The two nibbles hold the length less one, so 0 means 1 byte and 255 means 256.
        m_length = (uint32_t(m_high) << 4 | (byte & 15)) + 1;
        if (m_kind == kV)
            m_payload.assign(m_length, 0);
        return byte;
    }
    if (at < 4)
        return byte;
    // Each data byte takes two positions, low nibble first: 0xA5 is sent as 0x45, then 0x4A.
    const uint32_t k = (at - 4) / 2;
    const bool low = (at - 4) % 2 == 0;
    if (at + 1 == 4 + 2 * m_length)
        m_position = 0;
    if (m_kind == kV) {
        m_payload[k] = low ? uint8_t((m_payload[k] & 0xF0) | (byte & 15)) : uint8_t((m_payload[k] & 15) | (byte & 15) << 4);
        return byte;
    }
    uint8_t data = k < m_reply.size() ? m_reply[k] : 0;
    return uint8_t(kNibble | (low ? data & 15 : data >> 4));
}
