// One calibration curve: the curve's values at the five range fractions of
// tagSetup.m_dCalibPart; the default is the identity curve. All calibration records are built of it.
#pragma once

#include "platform/archive.h"

#include <cstddef>
#include <cstdint>

namespace halvorsk {

struct tagCALIBR {
    tagCALIBR();
    // 1 when every point is strictly above the one before it, else 0.
    uint32_t Check() const;

    double m_dPoint[5];
    int32_t m_nCount;
    uint8_t m_gap44[4];
    double m_dAux1;
    int32_t m_nAux1;
    int32_t m_nAux2;
    double m_dAux2;
    double m_dAux3;
    int32_t m_nAux3;
    int32_t m_nAux4;
    int32_t m_nAux5;
    int32_t m_nAux6;
};

static_assert(offsetof(tagCALIBR, m_dPoint) == 0);
static_assert(offsetof(tagCALIBR, m_nCount) == 40);
static_assert(offsetof(tagCALIBR, m_dAux1) == 48);
static_assert(offsetof(tagCALIBR, m_nAux1) == 56);
static_assert(offsetof(tagCALIBR, m_nAux2) == 60);
static_assert(offsetof(tagCALIBR, m_dAux2) == 64);
static_assert(offsetof(tagCALIBR, m_dAux3) == 72);
static_assert(offsetof(tagCALIBR, m_nAux3) == 80);
static_assert(offsetof(tagCALIBR, m_nAux4) == 84);
static_assert(offsetof(tagCALIBR, m_nAux5) == 88);
static_assert(offsetof(tagCALIBR, m_nAux6) == 92);
static_assert(sizeof(tagCALIBR) == 96);

// 1 when each of the count curves passes its check, else 0.
uint32_t CheckAll(const tagCALIBR* curves, int count);

// 92 bytes: the count, the points, then the spare fields.
plat::Archive& operator<<(plat::Archive& ar, const tagCALIBR& c);
plat::Archive& operator>>(plat::Archive& ar, tagCALIBR& c);

}  // namespace halvorsk
