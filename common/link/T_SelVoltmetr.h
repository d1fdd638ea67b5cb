// The kernel's record of the selective voltmeter: its register and band-pass word, the readings
// of its two channels, the register toggles of its four generators and the overload watch.
#pragma once

#include <cstddef>
#include <cstdint>

struct T_SelVoltmetr {
    uint32_t m_dwControl = 0;   // first byte of command 4
    uint32_t m_dwBPFilter = 0;  // second and third byte of command 4, low byte first
    double m_dValue1 = 0;
    int m_bNew1 = 0;
    double m_dValue2 = 0;
    int m_bNew2 = 0;
    uint32_t m_dwTimeCode = 0;  // channels 8 and 9; the host writes it
    int m_nFreqToggle[4] = {};  // register each generator wrote last
    int m_nPhaseToggle[4] = {};
    double m_dOverload[5] = {}; // second-channel threshold for each range code 0..4; the host writes them
    int m_bOverload = 0;
    int m_nRange = 0;           // last range given to the register control
};

static_assert(offsetof(T_SelVoltmetr, m_dValue1) == 8 && offsetof(T_SelVoltmetr, m_dwTimeCode) == 36);
static_assert(offsetof(T_SelVoltmetr, m_dOverload) == 72 && sizeof(T_SelVoltmetr) == 120);
