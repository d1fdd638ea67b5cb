// The run step of the test.
#pragma once

#include "SelfTestRunStep.h"

namespace vendrosk {

class CHGen_SelVstep3 : public calibframe::CSelfTestRunStep {
public:
    explicit CHGen_SelVstep3(const CPluginHost& host, QWidget* parent = nullptr);
};

}  // namespace vendrosk
