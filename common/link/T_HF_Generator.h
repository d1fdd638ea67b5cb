// The kernel's record of the HF generator: the impulse levels the host writes, the register
// toggles of its two synthesizers, the second frequency and the impulse and two-generator modes.
#pragma once

#include <cstddef>
#include <cstdint>

struct T_HF_Generator {
    uint32_t m_dwLevel[4] = {};  // impulse levels (low bytes go out); the kernel never changes them
    int m_nToggle1 = 0;          // register the first synthesizer's next frequency goes to
    int m_nToggle2 = 0;
    uint32_t m_dwFreq2 = 0;      // tuning word of the second synthesizer
    int m_bImpulse = 0;          // 1 while the impulse mode runs
    uint32_t m_dwReserved[4] = {};
    int m_b2Gen = 0;             // 1 while the second synthesizer runs
};

static_assert(offsetof(T_HF_Generator, m_nToggle1) == 16 && offsetof(T_HF_Generator, m_b2Gen) == 48);
static_assert(sizeof(T_HF_Generator) == 52);
