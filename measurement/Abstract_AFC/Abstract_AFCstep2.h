// The ordinary procedure's sweep step (template 1002) of the frequency response wizard: start,
// stop and step in kHz with the whole parameter block in view, and "Назад".
#pragma once

#include "SweepStepDialog.h"

namespace nimbrocal {

class CAbstract_AFCstep2 : public measurement::CSweepStepDialog {
public:
    CAbstract_AFCstep2(QWidget* parent, const measurement::StepEnvironment& env);

    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;
    void ClampFrequencies() override;
};

}  // namespace nimbrocal
