// Live record of the selective voltmeter: inside tagVirtualPribor, and on its own as the
// request record through which check programs post their selective-voltmeter requests.
#pragma once

#include "SharedField.h"
#include "platform/archive.h"

#include <cstddef>

namespace halvorsk {

struct tagSELV_W {
    tagSELV_W();
    void Init();

    SharedInt m_nRange;  // range 1 to 6
    SharedInt m_nMode;  // display mode
    SharedInt m_nAux1;  // bandwidth: 0 3100, 1 1740, 2 400, 3 25 Hz
    SharedInt m_bScan[2];  // [0] voltmeter on, [1] level channel scanned
    SharedInt m_bWindowOn;  // window open in the host
    SharedDouble m_dU;  // last level, V
    SharedDouble m_dAux1;
    SharedDouble m_dFreq;  // tuned frequency, Hz
    SharedInt m_nAux2;  // 1 while the analog prefilter is on
    SharedInt m_nAux3;
    SharedDouble m_dAux2;  // periodic poll reading, V (-9999.0 none)
    SharedDouble m_dAux3;
    SharedInt m_nAux4;  // request: measurement time as a sample count
    SharedInt m_nAux5;  // request: channel the on command scans
    SharedInt m_nAux6;
    SharedInt m_nAux7;
};

static_assert(offsetof(tagSELV_W, m_nRange) == 0);
static_assert(offsetof(tagSELV_W, m_nMode) == 4);
static_assert(offsetof(tagSELV_W, m_nAux1) == 8);
static_assert(offsetof(tagSELV_W, m_bScan) == 12);
static_assert(offsetof(tagSELV_W, m_bWindowOn) == 20);
static_assert(offsetof(tagSELV_W, m_dU) == 24);
static_assert(offsetof(tagSELV_W, m_dAux1) == 32);
static_assert(offsetof(tagSELV_W, m_dFreq) == 40);
static_assert(offsetof(tagSELV_W, m_nAux2) == 48);
static_assert(offsetof(tagSELV_W, m_nAux3) == 52);
static_assert(offsetof(tagSELV_W, m_dAux2) == 56);
static_assert(offsetof(tagSELV_W, m_dAux3) == 64);
static_assert(offsetof(tagSELV_W, m_nAux4) == 72);
static_assert(offsetof(tagSELV_W, m_nAux5) == 76);
static_assert(offsetof(tagSELV_W, m_nAux6) == 80);
static_assert(offsetof(tagSELV_W, m_nAux7) == 84);
static_assert(sizeof(tagSELV_W) == 88);

// Every field in memory order (88 bytes).
plat::Archive& operator<<(plat::Archive& ar, const tagSELV_W& r);
plat::Archive& operator>>(plat::Archive& ar, tagSELV_W& r);

}  // namespace halvorsk
