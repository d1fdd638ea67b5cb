// A step dialog of a measurement wizard: a modal dialog that the wizard gives the run's mode
// and step number, whose caption shows the step number, whose "Назад" ends it with 1223 (or,
// in the wizards that go back through OK, sets the back flag and runs OK) and whose "Помощь"
// opens the plug-in's help context.
#pragma once

#include "DialogM.h"
#include "WizardStep.h"

namespace measurement {

class CStepDialog : public halvorsk::CDialogM, public CWizardStep {
public:
    CStepDialog(plat::UINT templateId, QWidget* parent, plat::UINT helpContext);

    int m_nMode = 0;
    int m_nStep = 0;
    int m_bBack = 0;  // "Назад" went through OK

    int RunModal() override { return int(DoModal()); }
    bool WentBack() const override { return m_bBack != 0; }
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    // The caption's "%d" becomes the step number, unless that is 0.
    void FormatCaption();
    // "Назад" sets m_bBack and runs OnOK: the members are exchanged and the dialog ends with IDOK.
    bool m_bBackThroughOK = false;
};

// Opens the dialog's help context (its m_nIDHelp) in the help window.
void ShowDialogHelp(plat::CDialog& dialog);

}  // namespace measurement
