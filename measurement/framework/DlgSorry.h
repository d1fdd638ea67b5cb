// The notice of a wizard branch that is not built yet (template 1007); its only button goes
// back to the procedure step.
#pragma once

#include "StepDialog.h"

namespace olvendra {

class CDlgSorry : public measurement::CStepDialog {
public:
    explicit CDlgSorry(QWidget* parent);

    void GiveMembers(const measurement::CMeasureSettings&, int, int) override {}
    void TakeMembers(measurement::CMeasureSettings&, int&) const override {}
    // "Назад" ends the notice with IDOK.
    bool WentBack() const override { return true; }

    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    void BuildTemplate() override;
};

}  // namespace olvendra
