// The neighbourhood procedure's sweep step of the sweep wizards (template 1006): a centre
// frequency, the width of the neighbourhood around it and the step, in kHz, with the parameter
// block. Each plug-in gives its template id and help context.
#pragma once

#include "SweepStepDialog.h"

namespace measurement {

class CNeighbourhoodStep : public CSweepStepDialog {
public:
    CNeighbourhoodStep(plat::UINT templateId, QWidget* parent, const StepEnvironment& env);

    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;
    void ClampFrequencies() override;
};

}  // namespace measurement
