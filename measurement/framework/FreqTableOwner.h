// What the table step needs of its owner, the plug-in's main object (not a window, and not
// the host's frame): the frequency table it keeps and its command routing for the table
// commands ID_FREQ_TABLE with CN_TABLE_LOAD (the step asks for stored frequencies) and
// CN_TABLE_STORE (the step hands its list over).
#pragma once

#include "platform/wintypes.h"

#include <vector>

namespace measurement {

class CTableOfFreq;

class CFreqTableOwner {
public:
    virtual ~CFreqTableOwner() = default;

    // The owner's m_arrFreqTable, Hz in list order.
    virtual std::vector<double>& FrequencyTable() = 0;
    // OnCmdMsg for a table command; true when the owner handled it. No owner of the R, |Z|
    // measurement handles one.
    virtual bool OnTableCommand(plat::UINT id, plat::UINT code, CTableOfFreq& table) { return false; }
};

}  // namespace measurement
