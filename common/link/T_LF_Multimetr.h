// The kernel's record of the LF multimeter: the readings of its four parts (voltage, current,
// frequency of each) and the registers, measuring times and period settings they are taken with.
#pragma once

#include <cstddef>
#include <cstdint>

struct T_LF_Multimetr {
    // A part's latched value follows its last value while the part's advance flag is set.
    double m_dU = 0, m_dULast = 0;
    int m_bNewU = 0;
    double m_dI = 0, m_dILast = 0;
    int m_bNewI = 0;
    double m_dFU = 0, m_dFULast = 0;
    int m_bNewFU = 0;
    int m_bStatusFU = 0;  // the reply flag; in DC mode the sign
    double m_dFI = 0, m_dFILast = 0;
    int m_bNewFI = 0;
    int m_bStatusFI = 0;
    uint32_t m_dwControl = 0;      // last written with command 2
    uint32_t m_dwTimeCode = 0;     // channels 0 to 3, in 256-period units of 6 MHz
    uint32_t m_dwPeriodA = 0;
    uint32_t m_dwPeriodB = 0;
    uint32_t m_dwFreqMode = 0;     // 0 by time, 1 by periods
    int32_t m_nPeriodTimeout = 100000;  // polls allowed in period mode
    // Repeat counters and reloads: voltage frequency, current frequency, voltage, current.
    uint32_t m_dwRepeatFU = 0, m_dwReloadFU = 0;
    uint32_t m_dwRepeatFI = 0, m_dwReloadFI = 0;
    uint32_t m_dwRepeatU = 0, m_dwReloadU = 0;
    uint32_t m_dwRepeatI = 0, m_dwReloadI = 0;
    uint8_t m_bAdvance[4] = {1, 1, 1, 1};  // voltage frequency, current frequency, voltage, current
};

static_assert(offsetof(T_LF_Multimetr, m_bNewU) == 16 && offsetof(T_LF_Multimetr, m_dwControl) == 96);
static_assert(offsetof(T_LF_Multimetr, m_bAdvance) == 152 && sizeof(T_LF_Multimetr) == 160);
