// The amplitude characteristic (check 144, dialog 225) at F0 + 3060 Hz.
#pragma once

#include "AmplitudePage.h"
#include "QuilbrexRules.h"

namespace quilbrex {

class CPageProv142 : public CAmplitudePage {
public:
    explicit CPageProv142(CHostConnection* host) : CAmplitudePage(QuilbrexAmplitude(), host) {}
};

}  // namespace quilbrex
