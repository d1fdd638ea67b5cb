// The instrument's firmware version as its four words: year, month, day and a build word
// (the host shows words 2, 1 and 0 as the program's date). All -1 until read.
#pragma once

struct TVersionZemilHF {
    int m_nWord[4] = {-1, -1, -1, -1};
};

static_assert(sizeof(TVersionZemilHF) == 16);
