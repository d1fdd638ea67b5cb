// The procedure step (template 1003): auto, ordinary, neighbourhood or table, each radio with
// its tooltip.
#pragma once

#include "StepDialog.h"
#include "platform/tooltipctrl.h"

namespace olvendra {

class CRZFistep21 : public measurement::CStepDialog {
public:
    explicit CRZFistep21(QWidget* parent);

    int m_nPair = 0;
    int m_nProcedure = 1;
    plat::CToolTipCtrl m_ToolTip;

    void GiveMembers(const measurement::CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(measurement::CMeasureSettings& settings, int& mode) const override;

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;
};

}  // namespace olvendra
