// The scheme step of the test.
#pragma once

#include "SelfTestSchemeStep.h"

namespace vendrosk {

class CHGen_SelVstep2 : public calibframe::CSelfTestSchemeStep {
public:
    explicit CHGen_SelVstep2(const CPluginHost& host, QWidget* parent = nullptr);
};

}  // namespace vendrosk
