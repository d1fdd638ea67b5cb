// The transmitter's output power page as the first line's panels lay it out: the three supply
// levels in columns, the six rows of a point's column, the reading below them, the HF
// multimeter on range 5 for the voltage and on 2 for the current. A panel passes its ids and
// its rows' captions, and sets what its page does otherwise on the rule it gets.
#pragma once

#include "OutputPowerPage.h"

#include <array>

// What a panel's output power dialog names its own way.
struct COutputPowerLayout {
    plat::UINT nDialog = 0;
    const char* title = "";
    // The family's ids with the page's hint box and voltage label.
    CCheckPageIds ids;
    // The first of the rows' captions and of the supply levels' captions.
    int nFirstRow = 0;
    int nFirstLevel = 0;
    // The labels of the measured current and frequency.
    int nCurrent = 0;
    int nFrequency = 0;
    std::array<const char*, COutputPowerPage::kRows> rowCaptions = {};
};

COutputPowerRule OutputPowerPageRule(const COutputPowerLayout& layout);
