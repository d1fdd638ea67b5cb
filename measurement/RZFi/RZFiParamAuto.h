// The auto procedure's sweep step (template 1008) of the R, |Z| wizard.
#pragma once

#include "ParamAutoStep.h"

namespace olvendra {

class CRZFiParamAuto : public measurement::CParamAutoStep {
public:
    CRZFiParamAuto(QWidget* parent, const measurement::StepEnvironment& env);
};

}  // namespace olvendra
