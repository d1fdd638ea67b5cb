// The emulated instrument's serial flash: 64 KiB in pages of 32 bytes behind the serial-memory
// instructions, with its status register (busy for a while after a write, write enable,
// protection bits). One transfer is one selection of the chip.
#pragma once

#include <cstdint>
#include <vector>

class CSerialFlash {
public:
    static constexpr uint32_t kSize = 0x10000;
    static constexpr uint32_t kPage = 32;
    // How long a write keeps the flash busy, in system milliseconds.
    static constexpr int64_t kWriteBusyMs = 5;

    CSerialFlash() : m_bytes(kSize, 0xFF) {}
    // Clocks out the bytes sent and gives back the bytes clocked in, at system time nowMs.
    std::vector<uint8_t> Transfer(const std::vector<uint8_t>& out, int64_t nowMs);
    void Put(uint32_t address, const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> Get(uint32_t address, uint32_t n) const;

private:
    uint8_t Status(int64_t nowMs) const;

    std::vector<uint8_t> m_bytes;
    bool m_writeEnabled = false;
    uint8_t m_protection = 0;  // bits 2-3 and 7 of the status register
    int64_t m_busyUntil = 0;
};
