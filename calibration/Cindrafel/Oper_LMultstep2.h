// The scheme step of the test.
#pragma once

#include "SelfTestSchemeStep.h"

namespace cindrafel {

class COper_LMultstep2 : public calibframe::CSelfTestSchemeStep {
public:
    explicit COper_LMultstep2(const CPluginHost& host, QWidget* parent = nullptr);
};

}  // namespace cindrafel
