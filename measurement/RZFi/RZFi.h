// Olvendra's main class: the R, |Z|, X, Fi measurement over a frequency sweep. The host builds
// it on its stack and calls Go once; Go runs the wizard (sweep parameters, connection scheme,
// measurement) on the settings record this object keeps between the steps.
#pragma once

#include "FreqTableOwner.h"
#include "MeasureSettings.h"
#include "MeasurementDialogHook.h"
#include "WizardStep.h"


class CPluginHost;

namespace olvendra {

class CRZFi : public measurement::CMeasureSettings,
              public measurement::CFreqTableOwner,
              public measurement::CMeasurementDialogHook<CRZFi> {
public:
    CRZFi() = default;

    // Runs the wizard to its end with the host's frame as the dialogs' parent; `mode` goes to
    // every dialog unread. Always 0.
    int Go(const CPluginHost& host, int mode);

    std::vector<double>& FrequencyTable() override { return m_arrFreqTable; }
};

}  // namespace olvendra
