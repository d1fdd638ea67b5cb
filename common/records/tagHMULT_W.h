// Live record of the HF multimeter inside tagVirtualPribor: ranges and modes as last commanded,
// which channels are scanned, and the last readings (-9999.0 when there is none).
#pragma once

#include "SharedField.h"

#include <cstddef>

namespace halvorsk {

struct tagHMULT_W {
    tagHMULT_W();
    void Init();

    SharedInt m_nRangeU;  // voltage range 1 to 5
    SharedInt m_nModeU;  // display mode
    SharedInt m_nRangeI;  // current range 1 or 2
    SharedInt m_nModeI;  // frequency meter input: 0 voltage, 1 current
    SharedInt m_nAux1;
    // Voltmeter, ammeter, frequency at U, frequency at I on (the scan channels 0 to 3).
    SharedInt m_bScan[4];
    SharedInt m_bWindowOn;  // window open in the host
    SharedDouble m_dU;  // V
    SharedDouble m_dI;  // A
    SharedDouble m_dFreqU;  // Hz, averaged over tagSetup.m_nMassFreqMax[1] readings
    SharedInt m_bNewHMult;  // the newer HF multimeter
    SharedInt m_nAux2;
    SharedDouble m_dFreqI;  // Hz
    SharedDouble m_dAux1;
    SharedInt m_nAux3;
    SharedInt m_nAux4;
    SharedInt m_nAux5;
    SharedInt m_nAux6;
};

static_assert(offsetof(tagHMULT_W, m_nRangeU) == 0);
static_assert(offsetof(tagHMULT_W, m_nModeU) == 4);
static_assert(offsetof(tagHMULT_W, m_nRangeI) == 8);
static_assert(offsetof(tagHMULT_W, m_nModeI) == 12);
static_assert(offsetof(tagHMULT_W, m_nAux1) == 16);
static_assert(offsetof(tagHMULT_W, m_bScan) == 20);
static_assert(offsetof(tagHMULT_W, m_bWindowOn) == 36);
static_assert(offsetof(tagHMULT_W, m_dU) == 40);
static_assert(offsetof(tagHMULT_W, m_dI) == 48);
static_assert(offsetof(tagHMULT_W, m_dFreqU) == 56);
static_assert(offsetof(tagHMULT_W, m_bNewHMult) == 64);
static_assert(offsetof(tagHMULT_W, m_nAux2) == 68);
static_assert(offsetof(tagHMULT_W, m_dFreqI) == 72);
static_assert(offsetof(tagHMULT_W, m_dAux1) == 80);
static_assert(offsetof(tagHMULT_W, m_nAux3) == 88);
static_assert(offsetof(tagHMULT_W, m_nAux4) == 92);
static_assert(offsetof(tagHMULT_W, m_nAux5) == 96);
static_assert(offsetof(tagHMULT_W, m_nAux6) == 100);
static_assert(sizeof(tagHMULT_W) == 104);

}  // namespace halvorsk
