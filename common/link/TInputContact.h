// The kernel's record of the binary inputs and of the stop-watch: the inputs last read, the
// start and stop conditions sent with a process start, and the time measured.
#pragma once

#include <cstddef>
#include <cstdint>

struct TInputContact {
    uint32_t m_dwInputs = 0;    // one bit per binary input (16 used)
    int m_bNewInputs = 0;       // 1 after the inputs were read
    uint32_t m_dwStartMaskA = 0;
    uint32_t m_dwStartMaskB = 0;
    uint32_t m_dwStartEnable = 0;
    uint32_t m_dwStopMaskA = 0;
    uint32_t m_dwStopMaskB = 0;
    uint32_t m_dwStopEnable = 0;
    uint32_t m_dwTime = 0;      // from the stop-watch, the ninth word the host reads
};

static_assert(sizeof(TInputContact) == 36);
static_assert(offsetof(TInputContact, m_dwStartMaskA) == 8 && offsetof(TInputContact, m_dwTime) == 32);
