// The auto procedure's sweep step of the sweep wizards (template 1008): a coarse sweep from
// start to stop in a number of steps, then a refinement with its own step around the extreme
// the filter type seeks (a maximum for a band-pass, a minimum for a band-stop object). Each
// plug-in gives its template id and help context, and whether the step's rule holds only for
// a span wider than the smallest step.
#pragma once

#include "SweepStepDialog.h"

namespace measurement {

class CParamAutoStep : public CSweepStepDialog {
public:
    CParamAutoStep(plat::UINT templateId, QWidget* parent, const StepEnvironment& env,
                   bool stepRuleOnlyAboveSmallest = false);

    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;
    void ClampFrequencies() override;
    plat::UINT UnitChangeCode() const override;

private:
    // The whole number of coarse steps, above 1.
    void ExchangeCoarseSteps(plat::CDataExchange* pDX);

    const bool m_bStepRuleOnlyAboveSmallest;
};

}  // namespace measurement
