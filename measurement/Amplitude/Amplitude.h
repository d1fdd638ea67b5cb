// Lumbrecht's main class and its one export: the amplitude characteristic, the level a meter
// reads as the generator level is stepped at one frequency. GoAmplitude builds a CAmplitude on
// its stack and runs its wizard (the pair, the sweep parameters, the connection scheme and the
// measurement) on the settings record the object keeps between the steps.
#pragma once

#include "MeasureSettings.h"
#include "MeasurementDialogHook.h"
#include "WizardStep.h"


class CPluginHost;

namespace lumbrecht {

class CAmplitude : public measurement::CMeasureSettings,
                   public measurement::CMeasurementDialogHook<CAmplitude> {
public:
    CAmplitude() = default;

    // Runs the wizard to its end with the host's frame as the dialogs' parent; `mode` goes to
    // the set-up steps unread. Always 0.
    int Go(const CPluginHost& host, int mode);
};

// The start values of every run of the wizard.
measurement::CMeasureSettings AmplitudeStartValues();

}  // namespace lumbrecht

// The plug-in's entry, bound by name: the wizard run on the host's frame.
extern "C" __attribute__((visibility("default"))) void GoAmplitude(const CPluginHost* parent);
