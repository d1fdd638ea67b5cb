// The ordinary procedure's sweep step (template 1002): start, stop and step in kHz and the
// generator level; the rest of the parameter block is present but never seen. It is the first
// dialog of the wizard.
#pragma once

#include "SweepStepDialog.h"

namespace olvendra {

class CRZFistep2 : public measurement::CSweepStepDialog {
public:
    CRZFistep2(QWidget* parent, const measurement::StepEnvironment& env);

    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;
    void ClampFrequencies() override;
};

}  // namespace olvendra
