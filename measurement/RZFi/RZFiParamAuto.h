// The auto procedure's sweep step (template 1008): a coarse sweep from start to stop in a
// number of steps, then a refinement with its own step around the extreme the filter type
// seeks (a maximum for a band-pass, a minimum for a band-stop object).
#pragma once

#include "SweepStepDialog.h"

namespace olvendra {

class CRZFiParamAuto : public measurement::CSweepStepDialog {
public:
    CRZFiParamAuto(QWidget* parent, const measurement::StepEnvironment& env);

    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;
    void ClampFrequencies() override;
    plat::UINT UnitChangeCode() const override;

private:
    // The whole number of coarse steps, above 1.
    void ExchangeCoarseSteps(plat::CDataExchange* pDX);
};

}  // namespace olvendra
