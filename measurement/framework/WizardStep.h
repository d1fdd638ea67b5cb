// A dialog of a measurement wizard as the wizard's engine runs it: it receives the settings
// record's members with the run's mode and step number, runs modally and gives its members
// back. The step dialogs and the measurement dialog implement it.
#pragma once

#include "MeasureSettings.h"

namespace measurement {

// The result of "Назад".
inline constexpr int IDBACK = 1223;

class CWizardStep {
public:
    virtual ~CWizardStep() = default;

    // The members given (frequencies already in the step's unit).
    virtual void GiveMembers(const CMeasureSettings& settings, int mode, int step) = 0;
    // IDOK forward, IDBACK back, anything else ends the wizard.
    virtual int RunModal() = 0;
    // The members back into the record; `mode` is taken back by the measurement dialog only.
    virtual void TakeMembers(CMeasureSettings& settings, int& mode) const = 0;
    // A dialog whose back move ends it with IDOK says so here.
    virtual bool WentBack() const { return false; }
};

}  // namespace measurement
