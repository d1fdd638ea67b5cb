// The scheme step: K1 wired to D1, K2 to D2.
#pragma once

#include "SelfTestSchemeStep.h"

namespace zorquaint {

class CDigitalstep2 : public calibframe::CSelfTestSchemeStep {
public:
    explicit CDigitalstep2(const CPluginHost& host, QWidget* parent = nullptr);
};

}  // namespace zorquaint
