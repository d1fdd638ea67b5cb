// Live record of the millisecond timer: inside tagVirtualPribor, and on its own as the request
// record through which check programs post their stop-watch requests.
#pragma once

#include "SharedField.h"
#include "platform/archive.h"

#include <cstddef>

namespace halvorsk {

struct tagMSEC_W {
    tagMSEC_W();
    void Init();

    SharedInt m_nAux1;  // 1 while a timing process runs
    SharedInt m_bWindowOn;  // window open in the host
    SharedInt m_nAux2;
    SharedInt m_nAux3;  // start source: 0 binary input, 1 relay, 2 HF generator
    SharedDouble m_dAux1;
    SharedInt m_nAux4;
    SharedInt m_nAux5;
    SharedInt m_nAux6;  // stop input
    SharedInt m_nAux7;  // start input or relay
    SharedDouble m_dAux2;
    SharedInt m_nAux8;
    SharedInt m_nAux9;
    SharedInt m_nAux10;  // kind of the start edge
    SharedInt m_nAux11;  // kind of the stop edge
    SharedDouble m_dAux3;  // HF generator frequency for the generator start, Hz
    SharedDouble m_dAux4;  // second frequency, Hz
    SharedDouble m_dAux5;  // HF generator level, V
    SharedDouble m_dAux6;
    SharedDouble m_dAux7;
    SharedDouble m_dAux8;
    SharedInt m_nAux12;  // 1 once the timing process has started
    SharedInt m_nAux13;
    SharedDouble m_dAux9;
    SharedDouble m_dAux10;
    SharedInt m_nAux14;
    SharedInt m_nAux15;
    SharedInt m_nAux16;
    SharedInt m_nAux17;
    SharedInt m_nAux18;  // input state word at the stop
    SharedInt m_nAux19;
};

static_assert(offsetof(tagMSEC_W, m_nAux1) == 0);
static_assert(offsetof(tagMSEC_W, m_bWindowOn) == 4);
static_assert(offsetof(tagMSEC_W, m_nAux2) == 8);
static_assert(offsetof(tagMSEC_W, m_nAux3) == 12);
static_assert(offsetof(tagMSEC_W, m_dAux1) == 16);
static_assert(offsetof(tagMSEC_W, m_nAux4) == 24);
static_assert(offsetof(tagMSEC_W, m_nAux5) == 28);
static_assert(offsetof(tagMSEC_W, m_nAux6) == 32);
static_assert(offsetof(tagMSEC_W, m_nAux7) == 36);
static_assert(offsetof(tagMSEC_W, m_dAux2) == 40);
static_assert(offsetof(tagMSEC_W, m_nAux8) == 48);
static_assert(offsetof(tagMSEC_W, m_nAux9) == 52);
static_assert(offsetof(tagMSEC_W, m_nAux10) == 56);
static_assert(offsetof(tagMSEC_W, m_nAux11) == 60);
static_assert(offsetof(tagMSEC_W, m_dAux3) == 64);
static_assert(offsetof(tagMSEC_W, m_dAux4) == 72);
static_assert(offsetof(tagMSEC_W, m_dAux5) == 80);
static_assert(offsetof(tagMSEC_W, m_dAux6) == 88);
static_assert(offsetof(tagMSEC_W, m_dAux7) == 96);
static_assert(offsetof(tagMSEC_W, m_dAux8) == 104);
static_assert(offsetof(tagMSEC_W, m_nAux12) == 112);
static_assert(offsetof(tagMSEC_W, m_nAux13) == 116);
static_assert(offsetof(tagMSEC_W, m_dAux9) == 120);
static_assert(offsetof(tagMSEC_W, m_dAux10) == 128);
static_assert(offsetof(tagMSEC_W, m_nAux14) == 136);
static_assert(offsetof(tagMSEC_W, m_nAux15) == 140);
static_assert(offsetof(tagMSEC_W, m_nAux16) == 144);
static_assert(offsetof(tagMSEC_W, m_nAux17) == 148);
static_assert(offsetof(tagMSEC_W, m_nAux18) == 152);
static_assert(offsetof(tagMSEC_W, m_nAux19) == 156);
static_assert(sizeof(tagMSEC_W) == 160);

// Every field in memory order (160 bytes).
plat::Archive& operator<<(plat::Archive& ar, const tagMSEC_W& r);
plat::Archive& operator>>(plat::Archive& ar, tagMSEC_W& r);

}  // namespace halvorsk
