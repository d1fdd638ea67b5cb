// A generator's set-up as its window keeps it; the host copies it whole between the window and
// tagVirtualPribor.m_GenSetup when the window closes and opens.
#pragma once

#include "SharedField.h"

#include <cstddef>

namespace halvorsk {

// Holds one generator set-up as a block of fixed layout, 112 bytes with its fields at set offsets.
// The constructor calls Init, which can be called again to bring back the defaults. A field added
// or resized has to keep the offsets asserted below, or the build stops.
struct tagGEN_SETUP {
    tagGEN_SETUP();
    void Init();

    SharedInt m_nAux1;
    // Fills bytes 4 to 7, so that the double after it starts at 8, a multiple of its size.
    SharedGap<4> m_gap4;
    SharedDouble m_dAux1;
    SharedDouble m_dAux2;
    SharedInt m_nAux2;
    SharedGap<4> m_gap28;
    SharedDouble m_dAux3;
    SharedDouble m_dAux4;
    SharedInt m_nAux3;
    SharedInt m_nAux4;
    SharedInt m_nAux5;
    SharedInt m_nAux6;
    SharedDouble m_dAux5;
    SharedDouble m_dAux6;
    SharedInt m_nAux7;
    SharedInt m_nAux8;
    SharedInt m_nAux9;
    SharedInt m_nAux10;
    // The last int ends at 96, and these 16 bytes bring the record to its 112.
    SharedGap<16> m_gap96;
};

static_assert(offsetof(tagGEN_SETUP, m_nAux1) == 0);
static_assert(offsetof(tagGEN_SETUP, m_dAux1) == 8);
static_assert(offsetof(tagGEN_SETUP, m_dAux2) == 16);
static_assert(offsetof(tagGEN_SETUP, m_nAux2) == 24);
static_assert(offsetof(tagGEN_SETUP, m_dAux3) == 32);
static_assert(offsetof(tagGEN_SETUP, m_dAux4) == 40);
static_assert(offsetof(tagGEN_SETUP, m_nAux3) == 48);
static_assert(offsetof(tagGEN_SETUP, m_nAux4) == 52);
static_assert(offsetof(tagGEN_SETUP, m_nAux5) == 56);
static_assert(offsetof(tagGEN_SETUP, m_nAux6) == 60);
static_assert(offsetof(tagGEN_SETUP, m_dAux5) == 64);
static_assert(offsetof(tagGEN_SETUP, m_dAux6) == 72);
static_assert(offsetof(tagGEN_SETUP, m_nAux7) == 80);
static_assert(offsetof(tagGEN_SETUP, m_nAux8) == 84);
static_assert(offsetof(tagGEN_SETUP, m_nAux9) == 88);
static_assert(offsetof(tagGEN_SETUP, m_nAux10) == 92);
static_assert(sizeof(tagGEN_SETUP) == 112);

}  // namespace halvorsk
