// The auto procedure's sweep step (template 1008) of the frequency response wizard: the step's
// rule holds only for a span above its smallest step.
#pragma once

#include "ParamAutoStep.h"

namespace nimbrocal {

class CAbstract_AFCParamAuto : public measurement::CParamAutoStep {
public:
    CAbstract_AFCParamAuto(QWidget* parent, const measurement::StepEnvironment& env);
};

}  // namespace nimbrocal
