// The run step: 0.3 to 3 V at 50 Hz to 15 kHz, the tolerance by level from the table of the
// instrument's LF generator range.
#pragma once

#include "SelfTestRunStep.h"

namespace solvethic {

class CLGen_LMultstep3 : public calibframe::CSelfTestRunStep {
public:
    explicit CLGen_LMultstep3(const CPluginHost& host, QWidget* parent = nullptr);
};

}  // namespace solvethic
