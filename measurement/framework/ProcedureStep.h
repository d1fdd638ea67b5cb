// The procedure step of the sweep wizards: auto, ordinary, neighbourhood or table, each radio
// with its tooltip. Each plug-in gives its template id, caption and group title.
#pragma once

#include "StepDialog.h"
#include "platform/tooltipctrl.h"

namespace measurement {

struct ProcedureStepTexts {
    int cy;  // the template's height, dialog units
    const char* caption;
    const char* captionEnglish;
    const char* group;
    const char* groupEnglish;
};

class CProcedureStep : public CStepDialog {
public:
    CProcedureStep(plat::UINT templateId, QWidget* parent, plat::UINT helpContext, const ProcedureStepTexts& texts);

    int m_nPair = 0;
    int m_nProcedure = 1;
    plat::CToolTipCtrl m_ToolTip;

    void GiveMembers(const CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(CMeasureSettings& settings, int& mode) const override;

    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;

protected:
    void BuildTemplate() override;

private:
    const ProcedureStepTexts m_texts;
};

}  // namespace measurement
