// The neighbourhood procedure's sweep step (template 1006) of the R, |Z| wizard.
#pragma once

#include "NeighbourhoodStep.h"

namespace olvendra {

class CRZFistepNEIGHBOURHOOD : public measurement::CNeighbourhoodStep {
public:
    CRZFistepNEIGHBOURHOOD(QWidget* parent, const measurement::StepEnvironment& env);
};

}  // namespace olvendra
