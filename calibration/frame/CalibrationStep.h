// A step dialog of a calibration wizard: it shows its step number in the caption's "%d" (when
// it is not 0), "Назад" sets the back flag and ends the dialog through the OK path, so that the
// step's OK processing runs in both directions, and "Помощь" opens the step's help topic.
#pragma once

#include "DialogM.h"
#include "WizardStep.h"

namespace calibframe {

// A reading not taken (or not to be shown): what a cell or field holds in its place.
inline constexpr double kNoReading = -9999.0;

class CCalibrationStep : public halvorsk::CDialogM, public measurement::CWizardStep {
public:
    // backId: the "Назад" button of the step, 0 when it has none.
    CCalibrationStep(plat::UINT templateId, int backId, QWidget* parent = nullptr);

    void GiveMembers(const measurement::CMeasureSettings&, int mode, int step) override { m_nStep = step; }
    int RunModal() override { return int(DoModal()); }
    void TakeMembers(measurement::CMeasureSettings&, int&) const override {}
    bool WentBack() const override { return m_bBack != 0; }

    int m_nStep = 0;
    int m_bBack = 0;

protected:
    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

private:
    int m_nBackId;
};

// Opens the help topic of a dialog of the family: context 0x20000 + its help id.
void OpenDialogHelp(const plat::CDialog& dialog);

}  // namespace calibframe
