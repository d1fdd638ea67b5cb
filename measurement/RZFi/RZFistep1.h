// The instrument-pair step (template 1000): which generator and meter measure. The older
// model lacks the LF generator with the selective voltmeter, so its list has nine lines.
#pragma once

#include "StepDialog.h"

namespace halvorsk {
struct tagSetup;
}

namespace olvendra {

class CRZFistep1 : public measurement::CStepDialog {
public:
    CRZFistep1(QWidget* parent, const halvorsk::tagSetup& setup);

    int m_bNewModel;
    int m_nPair = 0;

    void GiveMembers(const measurement::CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(measurement::CMeasureSettings& settings, int& mode) const override;

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;
};

}  // namespace olvendra
