// The run step of the test.
#pragma once

#include "SelfTestRunStep.h"

namespace cindrafel {

class COper_LMultstep3 : public calibframe::CSelfTestRunStep {
public:
    explicit COper_LMultstep3(const CPluginHost& host, QWidget* parent = nullptr);
};

}  // namespace cindrafel
