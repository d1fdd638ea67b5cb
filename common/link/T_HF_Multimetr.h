// The kernel's record of the HF multimeter: the readings of its four parts, its register, its
// measuring time and the voltage variant that chooses its range table.
#pragma once

#include <cstddef>
#include <cstdint>

struct T_HF_Multimetr {
    double m_dU = 0;
    int m_bNewU = 0;
    double m_dI = 0;
    int m_bNewI = 0;
    double m_dFU = 0;
    int m_bNewFU = 0;
    double m_dFI = 0;
    int m_bNewFI = 0;
    uint32_t m_dwControl = 0;   // last written with command 1
    uint32_t m_dwTimeCode = 0;  // channels 4 to 7
    uint32_t m_dwVersionU = 0;  // voltage variant (range table)
};

static_assert(offsetof(T_HF_Multimetr, m_dI) == 16 && offsetof(T_HF_Multimetr, m_dwControl) == 60);
static_assert(sizeof(T_HF_Multimetr) == 72);
