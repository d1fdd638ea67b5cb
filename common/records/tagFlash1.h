// Records of the instrument's flash passport, 32 bytes each as the instrument stores them: the
// passport (number, option bits, date) and the two records after it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace halvorsk {

struct tagFlash1 {
    tagFlash1();

    int32_t m_nNumber;  // the instrument's number
    int8_t m_cOptions;  // first option byte
    uint8_t m_gap5[1];
    int16_t m_nDay;  // passport date
    int16_t m_nMonth;
    int16_t m_nYear;
    int8_t m_cAux1;
    uint8_t m_gap13[1];
    int16_t m_nOptions2;  // second option word
    uint8_t m_gap16[16];
};

static_assert(offsetof(tagFlash1, m_nNumber) == 0);
static_assert(offsetof(tagFlash1, m_cOptions) == 4);
static_assert(offsetof(tagFlash1, m_nDay) == 6);
static_assert(offsetof(tagFlash1, m_nMonth) == 8);
static_assert(offsetof(tagFlash1, m_nYear) == 10);
static_assert(offsetof(tagFlash1, m_cAux1) == 12);
static_assert(offsetof(tagFlash1, m_nOptions2) == 14);
static_assert(sizeof(tagFlash1) == 32);

struct tagFlashZidu1 {
    tagFlashZidu1();

    int8_t m_cFlags;
    uint8_t m_gap1[3];
    int32_t m_nAux1;
    uint8_t m_gap8[24];
};

static_assert(offsetof(tagFlashZidu1, m_cFlags) == 0);
static_assert(offsetof(tagFlashZidu1, m_nAux1) == 4);
static_assert(sizeof(tagFlashZidu1) == 32);

struct tagFlashZidu2 {
    tagFlashZidu2() {}

    uint8_t m_cData[32];
};

static_assert(sizeof(tagFlashZidu2) == 32);

}  // namespace halvorsk
