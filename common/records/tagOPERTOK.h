// Calibration record of the operating-current (DC) source: one level curve.
#pragma once

#include "tagCALIBR.h"

namespace halvorsk {

struct tagOPERTOK {
    tagOPERTOK();
    // 1 when m_Calibr passes, else 0.
    uint32_t Check() const;

    tagCALIBR m_Calibr;
    int32_t m_nId;  // record id 7, first in the archive form
    uint8_t m_gap100[4];
};

static_assert(offsetof(tagOPERTOK, m_Calibr) == 0);
static_assert(offsetof(tagOPERTOK, m_nId) == 96);
static_assert(sizeof(tagOPERTOK) == 104);

// The id, then m_Calibr.
plat::Archive& operator<<(plat::Archive& ar, const tagOPERTOK& r);
plat::Archive& operator>>(plat::Archive& ar, tagOPERTOK& r);

}  // namespace halvorsk
