// The run step of the test.
#pragma once

#include "SelfTestRunStep.h"

namespace trennavel {

class CHGen_HMultstep3 : public calibframe::CSelfTestRunStep {
public:
    explicit CHGen_HMultstep3(const CPluginHost& host, QWidget* parent = nullptr);
};

}  // namespace trennavel
