// The kernel's record of the instrument's serial flash: the status register as last read and
// the sector protocol version of the sector commands.
#pragma once

#include <cstdint>

struct T_Flash_Memory {
    int m_bReady = 0;          // status bit 0 clear: not busy
    int m_bWriteEnabled = 0;   // status bit 1
    int m_bProtectEnable = 0;  // status bit 7
    int m_nProtectBits = 0;    // status bits 2-3
    int m_nSectorVersion = 0;  // chooses the option bytes of the base address command
};

static_assert(sizeof(T_Flash_Memory) == 20);
