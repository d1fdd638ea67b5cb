// The neighbourhood procedure's sweep step (template 1006) of the frequency response wizard: a
// neighbourhood reaching out of the band is re-centred on the band when the step opens, and
// "Назад" shows the members again before it ends the step.
#pragma once

#include "NeighbourhoodStep.h"

namespace nimbrocal {

class CAbstract_AFCstepNEIGHBOURHOOD : public measurement::CNeighbourhoodStep {
public:
    CAbstract_AFCstepNEIGHBOURHOOD(QWidget* parent, const measurement::StepEnvironment& env);

    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
};

}  // namespace nimbrocal
