// Calibration record of the master oscillators: the coefficients of the HF generator's (entry 0),
// the LF generator's (entry 1) and the meters' (entry 6) reference clocks.
#pragma once

#include "platform/archive.h"

#include <cstddef>
#include <cstdint>

namespace halvorsk {

struct tagZGEN {
    // The entry of m_dCoef that holds the meters' reference clock.
    static constexpr int kMeterFactor = 6;

    tagZGEN();
    // Always 1.
    uint32_t Check() const;

    double m_dValue;
    double m_dCoef[7];
    int32_t m_nId;  // record id 8, first in the archive form
    int32_t m_nAux1;
    int32_t m_nAux2;
    uint8_t m_gap76[4];
    double m_dAux1;
    double m_dAux2;
    int32_t m_nAux3;
    int32_t m_nAux4;
    int32_t m_nAux5;
    int32_t m_nAux6;
};

static_assert(offsetof(tagZGEN, m_dValue) == 0);
static_assert(offsetof(tagZGEN, m_dCoef) == 8);
static_assert(offsetof(tagZGEN, m_nId) == 64);
static_assert(offsetof(tagZGEN, m_nAux1) == 68);
static_assert(offsetof(tagZGEN, m_nAux2) == 72);
static_assert(offsetof(tagZGEN, m_dAux1) == 80);
static_assert(offsetof(tagZGEN, m_dAux2) == 88);
static_assert(offsetof(tagZGEN, m_nAux3) == 96);
static_assert(offsetof(tagZGEN, m_nAux4) == 100);
static_assert(offsetof(tagZGEN, m_nAux5) == 104);
static_assert(offsetof(tagZGEN, m_nAux6) == 108);
static_assert(sizeof(tagZGEN) == 112);

// 108 bytes: the id, the value, the coefficients, then the spare fields.
plat::Archive& operator<<(plat::Archive& ar, const tagZGEN& r);
plat::Archive& operator>>(plat::Archive& ar, tagZGEN& r);

}  // namespace halvorsk
