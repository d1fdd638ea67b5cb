// Live records of the three outputs inside tagVirtualPribor: the operating-current (DC) source,
// the LF generator and the HF generator share one layout and one Init.
#pragma once

#include "SharedField.h"

#include <cstddef>

namespace halvorsk {

struct tagOUTPUT_W {
    tagOUTPUT_W();
    void Init();

    SharedInt m_nAux1;
    SharedInt m_nAux2;
    SharedInt m_nAux3;
    SharedInt m_bOn;  // 1 after the on command, 0 after the off command
    SharedInt m_nAux4;  // HF: second generator on
    SharedInt m_bWindowOn;  // window open in the host
    SharedDouble m_dU;  // output level shown, V
    SharedDouble m_dAux1;  // HF: output level as set, V
    SharedDouble m_dFreq;  // output frequency as last set, Hz
    SharedInt m_nAux5;  // DC: profile "Pribor_NEW_200"; HF: control word
    SharedInt m_nAux6;  // HF: profile "HGEN_U_OUT_0_dBn"
    SharedDouble m_dAux2;  // LF: read by the level correction and the coefficient writer
    SharedDouble m_dAux3;  // HF: second frequency, Hz
    SharedInt m_nAux7;
    SharedInt m_nAux8;
    SharedInt m_nAux9;  // HF: keying mode 0 to 2; LF: output range (1 high)
    SharedInt m_nAux10;  // LF: power option
};

static_assert(offsetof(tagOUTPUT_W, m_nAux1) == 0);
static_assert(offsetof(tagOUTPUT_W, m_nAux2) == 4);
static_assert(offsetof(tagOUTPUT_W, m_nAux3) == 8);
static_assert(offsetof(tagOUTPUT_W, m_bOn) == 12);
static_assert(offsetof(tagOUTPUT_W, m_nAux4) == 16);
static_assert(offsetof(tagOUTPUT_W, m_bWindowOn) == 20);
static_assert(offsetof(tagOUTPUT_W, m_dU) == 24);
static_assert(offsetof(tagOUTPUT_W, m_dAux1) == 32);
static_assert(offsetof(tagOUTPUT_W, m_dFreq) == 40);
static_assert(offsetof(tagOUTPUT_W, m_nAux5) == 48);
static_assert(offsetof(tagOUTPUT_W, m_nAux6) == 52);
static_assert(offsetof(tagOUTPUT_W, m_dAux2) == 56);
static_assert(offsetof(tagOUTPUT_W, m_dAux3) == 64);
static_assert(offsetof(tagOUTPUT_W, m_nAux7) == 72);
static_assert(offsetof(tagOUTPUT_W, m_nAux8) == 76);
static_assert(offsetof(tagOUTPUT_W, m_nAux9) == 80);
static_assert(offsetof(tagOUTPUT_W, m_nAux10) == 84);
static_assert(sizeof(tagOUTPUT_W) == 88);

struct tagOPERTOK_W : tagOUTPUT_W {};
struct tagLGEN_W : tagOUTPUT_W {};
struct tagHGEN_W : tagOUTPUT_W {};

static_assert(sizeof(tagOPERTOK_W) == 88 && sizeof(tagLGEN_W) == 88 && sizeof(tagHGEN_W) == 88);

}  // namespace halvorsk
