// The notice of a wizard branch that is not built yet; its only button goes back to the
// procedure step. Each plug-in gives its template id, which is also its help context.
#pragma once

#include "StepDialog.h"

namespace measurement {

class CDlgSorry : public CStepDialog {
public:
    CDlgSorry(plat::UINT templateId, QWidget* parent);

    void GiveMembers(const CMeasureSettings&, int, int) override {}
    void TakeMembers(CMeasureSettings&, int&) const override {}
    // "Назад" ends the notice with IDOK.
    bool WentBack() const override { return true; }

    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    void BuildTemplate() override;
};

}  // namespace measurement
