// Nimbrocal's main class: the frequency response of an object between the generator (output
// resistance R1) and a load R2 over a frequency sweep. The host builds it on its stack and
// calls Go once; Go runs the wizard (pair, procedure, sweep parameters or table, connection
// scheme, measurement) on the settings record this object keeps between the steps.
#pragma once

#include "FreqTableOwner.h"
#include "MeasureSettings.h"
#include "MeasurementDialogHook.h"
#include "WizardStep.h"

#include <string>

class CPluginHost;

namespace nimbrocal {

// The settings every Go starts from.
measurement::CMeasureSettings StartValues();

class CAbstract_AFC : public measurement::CMeasureSettings,
                      public measurement::CFreqTableOwner,
                      public measurement::CMeasurementDialogHook<CAbstract_AFC> {
public:
    CAbstract_AFC() : m_strName("Nimbrocal.dll") {}

    std::string m_strName;

    // Runs the wizard to its end with the host's frame as the dialogs' parent; `mode` reaches
    // every dialog. Always 0.
    int Go(const CPluginHost& host, int mode);

    std::vector<double>& FrequencyTable() override { return m_arrFreqTable; }
};

}  // namespace nimbrocal
