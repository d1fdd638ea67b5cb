// The scheme step: the LF generator's output wired to the LF multimeter's voltage input.
#pragma once

#include "SelfTestSchemeStep.h"

namespace solvethic {

class CLGen_LMultstep2 : public calibframe::CSelfTestSchemeStep {
public:
    explicit CLGen_LMultstep2(const CPluginHost& host, QWidget* parent = nullptr);
};

}  // namespace solvethic
