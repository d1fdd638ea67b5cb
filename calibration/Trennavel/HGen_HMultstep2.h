// The scheme step of the test.
#pragma once

#include "SelfTestSchemeStep.h"

namespace trennavel {

class CHGen_HMultstep2 : public calibframe::CSelfTestSchemeStep {
public:
    explicit CHGen_HMultstep2(const CPluginHost& host, QWidget* parent = nullptr);
};

}  // namespace trennavel
