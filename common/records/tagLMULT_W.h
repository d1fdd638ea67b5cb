// Live record of the LF multimeter inside tagVirtualPribor: ranges and modes as last commanded,
// which channels are scanned, and the last readings (-9999.0 when there is none).
#pragma once

#include "SharedField.h"

#include <cstddef>

namespace halvorsk {

struct tagLMULT_W {
    tagLMULT_W();
    void Init();

    SharedInt m_nRangeU;  // voltage range 1 to 4
    SharedInt m_nModeU;  // display mode
    SharedInt m_nRangeI;  // current range 1 or 2
    SharedInt m_nModeI;  // frequency meter input: 0 voltage, 1 current
    SharedInt m_nKindU;  // coupling: 0 AC, 1 DC
    SharedInt m_nKindI;  // coupling of the current input
    // Voltmeter, ammeter, frequency at U, frequency at I on (the scan channels 0 to 3).
    SharedInt m_bScan[4];
    SharedInt m_bWindowOn;  // window open in the host
    SharedGap<4> m_gap44;
    SharedDouble m_dU;  // V
    SharedDouble m_dI;  // A
    SharedDouble m_dFreqU;  // Hz, averaged
    SharedInt m_nAux1;  // 1 while the LF filter is off
    SharedInt m_nAux2;  // 1 while period measurement is on
    SharedDouble m_dFreqI;  // Hz
    SharedDouble m_dAux1;
    SharedInt m_nStatusU;  // polarity bit of the last direct voltage reading
    SharedInt m_nStatusI;  // the same for the current
    SharedInt m_nAux3;
    SharedInt m_nAux4;
};

static_assert(offsetof(tagLMULT_W, m_nRangeU) == 0);
static_assert(offsetof(tagLMULT_W, m_nModeU) == 4);
static_assert(offsetof(tagLMULT_W, m_nRangeI) == 8);
static_assert(offsetof(tagLMULT_W, m_nModeI) == 12);
static_assert(offsetof(tagLMULT_W, m_nKindU) == 16);
static_assert(offsetof(tagLMULT_W, m_nKindI) == 20);
static_assert(offsetof(tagLMULT_W, m_bScan) == 24);
static_assert(offsetof(tagLMULT_W, m_bWindowOn) == 40);
static_assert(offsetof(tagLMULT_W, m_dU) == 48);
static_assert(offsetof(tagLMULT_W, m_dI) == 56);
static_assert(offsetof(tagLMULT_W, m_dFreqU) == 64);
static_assert(offsetof(tagLMULT_W, m_nAux1) == 72);
static_assert(offsetof(tagLMULT_W, m_nAux2) == 76);
static_assert(offsetof(tagLMULT_W, m_dFreqI) == 80);
static_assert(offsetof(tagLMULT_W, m_dAux1) == 88);
static_assert(offsetof(tagLMULT_W, m_nStatusU) == 96);
static_assert(offsetof(tagLMULT_W, m_nStatusI) == 100);
static_assert(offsetof(tagLMULT_W, m_nAux3) == 104);
static_assert(offsetof(tagLMULT_W, m_nAux4) == 108);
static_assert(sizeof(tagLMULT_W) == 112);

}  // namespace halvorsk
