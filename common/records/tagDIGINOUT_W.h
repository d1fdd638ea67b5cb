// Live record of the binary inputs and relay outputs inside tagVirtualPribor.
#pragma once

#include "SharedField.h"

#include <cstddef>

namespace halvorsk {

struct tagDIGINOUT_W {
    tagDIGINOUT_W();
    void Init();

    SharedInt m_bWindowOn;  // window open in the host
    SharedInt m_bScan;  // inputs scanned
    SharedInt m_nAux1;
    SharedInt m_nAux2;
    SharedInt m_nAux3;  // relay output 0 on
    SharedInt m_nAux4;  // relay output 1 on
    SharedInt m_nAux5;
    SharedGap<4> m_gap28;
    SharedDouble m_dAux1;
    SharedDouble m_dAux2;
    SharedDouble m_dAux3;
    SharedInt m_nAux6;
    SharedInt m_nAux7;
    SharedDouble m_dAux4;
    SharedDouble m_dAux5;
    SharedInt m_nInputs;  // input state word as last scanned, one bit per input
    SharedInt m_nInputsOnRequest;  // the same, read on request
    SharedInt m_nAux8;
    SharedInt m_nAux9;
};

static_assert(offsetof(tagDIGINOUT_W, m_bWindowOn) == 0);
static_assert(offsetof(tagDIGINOUT_W, m_bScan) == 4);
static_assert(offsetof(tagDIGINOUT_W, m_nAux1) == 8);
static_assert(offsetof(tagDIGINOUT_W, m_nAux2) == 12);
static_assert(offsetof(tagDIGINOUT_W, m_nAux3) == 16);
static_assert(offsetof(tagDIGINOUT_W, m_nAux4) == 20);
static_assert(offsetof(tagDIGINOUT_W, m_nAux5) == 24);
static_assert(offsetof(tagDIGINOUT_W, m_dAux1) == 32);
static_assert(offsetof(tagDIGINOUT_W, m_dAux2) == 40);
static_assert(offsetof(tagDIGINOUT_W, m_dAux3) == 48);
static_assert(offsetof(tagDIGINOUT_W, m_nAux6) == 56);
static_assert(offsetof(tagDIGINOUT_W, m_nAux7) == 60);
static_assert(offsetof(tagDIGINOUT_W, m_dAux4) == 64);
static_assert(offsetof(tagDIGINOUT_W, m_dAux5) == 72);
static_assert(offsetof(tagDIGINOUT_W, m_nInputs) == 80);
static_assert(offsetof(tagDIGINOUT_W, m_nInputsOnRequest) == 84);
static_assert(offsetof(tagDIGINOUT_W, m_nAux8) == 88);
static_assert(offsetof(tagDIGINOUT_W, m_nAux9) == 92);
static_assert(sizeof(tagDIGINOUT_W) == 96);

}  // namespace halvorsk
