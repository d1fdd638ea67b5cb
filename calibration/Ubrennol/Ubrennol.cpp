// The wizard's three states, the zero calibration past the scheme both ways, and the save
// question once when the wizard ends with coefficients not saved.
#include "Ubrennol.h"

#include "CalibrationWizard.h"
#include "CoefficientSaver.h"
#include "Ubrennolstep1.h"
#include "Ubrennolstep2.h"
#include "Ubrennolstep3_1.h"

namespace ubrennol {

// Runs the calibration wizard as three states that share the limit, band and mode members. The
// settings step writes them through references, the scheme step gets copies, and the run step has
// them assigned after construction. Mode 3 skips the scheme in both directions.
void CUbrennol::RunWizard()
{
    m_nLimit = 2;
    m_nBand = 1;
    m_nMode = 0;
    const CPluginHost& host = Host();
    // Declared before the wizard because the run step and the exit guard both hold it by
    // reference; one saver also serves every run step the user opens.
    calibframe::CCoefficientSaver saver(host, {});
    const halvorsk::tagSetup& setup = *host.App().m_pSetup;
    calibframe::CCalibrationWizard wizard(
        {{kStateSettings,
          [this, &setup](QWidget*) { return std::make_unique<CUbrennolstep1>(m_nLimit, m_nBand, m_nMode, setup); },
          kStateScheme, measurement::kQuitState, [this] { return m_nMode == 3 ? kStateRun : kStateScheme; }},
         {kStateScheme, [this, &setup](QWidget*) { return std::make_unique<CUbrennolstep2>(m_nLimit, m_nMode, setup); },
          kStateRun, kStateSettings},
         {kStateRun,
          [this, &host, &saver](QWidget* parent) {
              auto run = std::make_unique<CUbrennolstep3_1>(host, saver, parent);
              run->m_nLimit = m_nLimit;
              run->m_nBand = m_nBand;
              run->m_nMode = m_nMode;
              return run;
          },
          measurement::kQuitState, kStateScheme, {}, [this] { return m_nMode == 3 ? kStateSettings : kStateScheme; }}},
        kStateSettings, *host.App().m_pSetup);
    // Must be set before Go, which runs the wizard.
    wizard.m_exitGuard = [&saver] { saver.AskWhenUnsaved(); };
    wizard.Go(host.FrameWidget());
}

}  // namespace ubrennol
