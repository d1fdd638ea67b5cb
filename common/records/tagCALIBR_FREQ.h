// Calibration frequency tables: the plain five-entry table, and the three tables the
// coefficient file carries with a record id (LF generator, HF generator, selective voltmeter).
#pragma once

#include "platform/archive.h"

#include <cstddef>
#include <cstdint>

namespace halvorsk {

struct tagCALIBR_FREQ {
    tagCALIBR_FREQ();

    double m_dFreq[5];  // Hz
};

static_assert(offsetof(tagCALIBR_FREQ, m_dFreq) == 0);
static_assert(sizeof(tagCALIBR_FREQ) == 40);

// The layout the three tables with an id share: the table of tagCALIBR_FREQ and the id after it.
struct tagCALIBR_FREQ_ID {
    double m_dFreq[5];  // Hz
    int32_t m_nId;
    uint8_t m_gap44[4];

protected:
    tagCALIBR_FREQ_ID(int32_t id, double f0, double f1, double f2, double f3, double f4);
};

static_assert(offsetof(tagCALIBR_FREQ_ID, m_dFreq) == 0);
static_assert(offsetof(tagCALIBR_FREQ_ID, m_nId) == 40);
static_assert(sizeof(tagCALIBR_FREQ_ID) == 48);

struct tagLGEN_FREQ : tagCALIBR_FREQ_ID {
    tagLGEN_FREQ();
};

struct tagHGEN_FREQ : tagCALIBR_FREQ_ID {
    tagHGEN_FREQ();
};

struct tagSELV_FREQ : tagCALIBR_FREQ_ID {
    tagSELV_FREQ();
};

static_assert(sizeof(tagLGEN_FREQ) == 48 && sizeof(tagHGEN_FREQ) == 48 && sizeof(tagSELV_FREQ) == 48);

// 40 bytes: the five frequencies.
plat::Archive& operator<<(plat::Archive& ar, const tagCALIBR_FREQ& t);
plat::Archive& operator>>(plat::Archive& ar, tagCALIBR_FREQ& t);
// 44 bytes: the id, then the five frequencies.
plat::Archive& operator<<(plat::Archive& ar, const tagCALIBR_FREQ_ID& t);
plat::Archive& operator>>(plat::Archive& ar, tagCALIBR_FREQ_ID& t);

}  // namespace halvorsk
