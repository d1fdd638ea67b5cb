// The hook of a measurement wizard's last state: a factory registered in place of the wizard's
// own measurement dialog, so that a test can stand a double in for it. One hook a wizard class:
// `Owner` is the class that derives from it.
#pragma once

#include "WizardStep.h"

#include <functional>
#include <memory>

class CPluginHost;
class QWidget;

namespace measurement {

// Makes the measurement dialog of the wizard's last state (parent window, the host).
using MeasurementDialogFactory =
    std::function<std::unique_ptr<CWizardStep>(QWidget* parent, const CPluginHost& host)>;

template <class Owner>
class CMeasurementDialogHook {
public:
    // Another measurement dialog in place of the wizard's own (an empty factory gives it back).
    static void RegisterMeasurementDialog(MeasurementDialogFactory factory) { Factory() = std::move(factory); }

protected:
    // The registered dialog, or the wizard's own `Own` made on (parent, host).
    template <class Own>
    static std::unique_ptr<CWizardStep> MeasurementDialog(QWidget* parent, const CPluginHost& host)
    {
        if (Factory())
            return Factory()(parent, host);
        return std::make_unique<Own>(parent, host);
    }

private:
    static MeasurementDialogFactory& Factory()
    {
        static MeasurementDialogFactory factory;
        return factory;
    }
};

}  // namespace measurement
