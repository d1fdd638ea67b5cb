// The neighbourhood procedure's sweep step (template 1006): a centre frequency, the width of
// the neighbourhood around it and the step, in kHz, with the parameter block.
#pragma once

#include "SweepStepDialog.h"

namespace olvendra {

class CRZFistepNEIGHBOURHOOD : public measurement::CSweepStepDialog {
public:
    CRZFistepNEIGHBOURHOOD(QWidget* parent, const measurement::StepEnvironment& env);

    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;
    void ClampFrequencies() override;
};

}  // namespace olvendra
