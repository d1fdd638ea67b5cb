// The command edge frequencies of check 141 (dialog 181) for the ROR-O receiver: the band
// widths judged 44 to 48 Hz for the commands and 154 to 166 Hz for the control frequencies.
#pragma once

#include "CommandEdgesPage.h"

namespace quilbrex {

class CPageProv112 : public CCommandEdgesPage {
public:
    explicit CPageProv112(CHostConnection* host);
};

}  // namespace quilbrex
