// The role step (template 1000): whether this set is the generator or the selective voltmeter
// of the channel's two ends.
#pragma once

#include "StepDialog.h"

namespace ferrostek {

class CKanalZatuchstep1 : public measurement::CStepDialog {
public:
    explicit CKanalZatuchstep1(QWidget* parent);

    int m_nRole = 0;

    void GiveMembers(const measurement::CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(measurement::CMeasureSettings& settings, int& mode) const override;

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;
};

}  // namespace ferrostek
