// Instructions of the serial flash: 0x01 write status, 0x02 write, 0x03 read, 0x04 disable
// writing, 0x05 read status, 0x06 enable writing; addresses of 16 bits, high byte first.
#include "emulator/SerialFlash.h"

#include <algorithm>

uint8_t CSerialFlash::Status(int64_t nowMs) const
{
    return uint8_t((nowMs < m_busyUntil ? 0x01 : 0) | (m_writeEnabled ? 0x02 : 0) | m_protection);
}

std::vector<uint8_t> CSerialFlash::Transfer(const std::vector<uint8_t>& out, int64_t nowMs)
{
    // Positions that no instruction fills read as 0xFF, among them the instruction and address
    // bytes and the whole of a read refused while busy.
    std::vector<uint8_t> in(out.size(), 0xFF);
    if (out.empty())
        return in;
    const bool busy = nowMs < m_busyUntil;
    // A transfer too short for an address gets 0; the read and write cases then have no data bytes
    // to handle.
    const uint32_t address = out.size() >= 3 ? uint32_t(out[1]) << 8 | out[2] : 0;
    switch (out[0]) {
    case 0x05:
        for (size_t i = 1; i < out.size(); ++i)
            in[i] = Status(nowMs);
        break;
    case 0x01:
        if (out.size() >= 2 && m_writeEnabled && !busy)
            m_protection = out[1] & 0x8C;
        break;
    case 0x06:
        if (!busy)
            m_writeEnabled = true;
        break;
    case 0x04:
        m_writeEnabled = false;
        break;
    case 0x03:
        // Data starts at byte 3, after the instruction and address, and runs on past the last
        // address to 0: a read from 0xFFFF takes its second byte from address 0.
        if (!busy)
            for (size_t i = 3; i < out.size(); ++i)
                in[i] = m_bytes[(address + i - 3) % kSize];
        break;
    case 0x02:
        if (out.size() > 3 && m_writeEnabled && !busy) {
            for (size_t i = 3; i < out.size(); ++i)
                m_bytes[(address + i - 3) % kSize] = out[i];
            // One enable serves one data write, so the next needs 0x06 again, which is ignored
            // until the busy time is over: after a write at 100 ms, from 105 ms on.
            m_writeEnabled = false;
            m_busyUntil = nowMs + kWriteBusyMs;
        }
        break;
    default: break;
    }
    return in;
}

// Sets the contents directly, with no regard to write enable or busy time and without changing
// either.
void CSerialFlash::Put(uint32_t address, const std::vector<uint8_t>& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        m_bytes[(address + i) % kSize] = bytes[i];
}

std::vector<uint8_t> CSerialFlash::Get(uint32_t address, uint32_t n) const
{
    std::vector<uint8_t> bytes(n);
    for (uint32_t i = 0; i < n; ++i)
        bytes[i] = m_bytes[(address + i) % kSize];
    return bytes;
}
