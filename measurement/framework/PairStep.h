// The instrument-pair step of the sweep wizards (template 1000): which generator and meter
// measure. The older model lacks the LF generator with the selective voltmeter, so its list
// has nine lines. Each plug-in gives its template id and help context.
#pragma once

#include "StepDialog.h"

namespace halvorsk {
struct tagSetup;
}

namespace measurement {

class CPairStep : public CStepDialog {
public:
    CPairStep(plat::UINT templateId, QWidget* parent, plat::UINT helpContext, const halvorsk::tagSetup& setup);

    int m_bNewModel;
    int m_nPair = 0;

    void GiveMembers(const CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(CMeasureSettings& settings, int& mode) const override;

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;
};

}  // namespace measurement
