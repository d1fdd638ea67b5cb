// The wizard's three states with the plug-in's resources current, and the record check's
// question before saving.
#include "Rastigon.h"

#include "CalibrationSchemeStep.h"
#include "CalibrationWizard.h"
#include "CoefficientSaver.h"
#include "MeterChoiceStep.h"
#include "RastigonIds.h"
#include "Rastigonstep3.h"
#include "ReferenceSchemes.h"
#include "platform/resources.h"

namespace rastigon {

namespace {

// String 1114 with the meter's quantity.
std::string CheckFailedText(int instrument)
{
    // The string holds %1 twice and replace() changes both, so instrument 1 puts "току" into each
    // sentence.
    QString text = QString::fromStdString(plat::LoadString(IDS_CHECK_FAILED));
    text.replace("%1", instrument == 1 ? "току" : "напряжению");
    return text.toStdString();
}

}  // namespace

void CRastigon::RunWizard()
{
    // The member outlives the call, so a repeated run must be set back to the voltmeter.
    m_nInstrument = 0;
    // Declared first and so released last: the pages and the saver's question load their strings
    // from this module.
    plat::ResourceModuleGuard module("rastigon");
    const CPluginHost& host = Host();
    CHollcarnAppBase& app = host.App();
    // The question's text is a callback because the instrument is not chosen until step 1;
    // building it here would name the voltage each time.
    calibframe::CCoefficientSaver saver(
        host, {{{[&app] { return app.m_HMult.Check() != 0; }, [this] { return CheckFailedText(m_nInstrument); }}}});
    const bool wide = app.m_pSetup->m_bNewHF25 != 0;
    // Each state lists its number, its page factory, the next state and, where there is one, the
    // state to go back to. The scheme is drawn inside the factory so that it follows the choice
    // made in step 1.
    calibframe::CCalibrationWizard wizard(
        {{1,
          [this](QWidget* parent) {
              return std::make_unique<calibframe::CMeterChoiceStep>(
                  IDD_STEP1, IDC_INSTRUMENT, "Настройка параметров калибровки ВЧ мультиметра, Шаг 1 из ...",
                  m_nInstrument, parent);
          },
          2},
         {2,
          [this, wide](QWidget* parent) {
              // pictures 1206 (voltmeter) and 1208 (ammeter), one more on the wide-band model
              return std::make_unique<calibframe::CCalibrationSchemeStep>(
                  IDD_STEP2, IDC_SCHEME, "Настройка параметров калибровки ВЧ мультиметра, Шаг %d из ...",
                  calibframe::MeterInputScheme("ВЧ\nмультиметр", m_nInstrument == 1, wide), true, parent);
          },
          3, 1},
         {3,
          [this, &host, &saver](QWidget* parent) {
              return std::make_unique<CRastigonstep3>(host, saver, m_nInstrument, parent);
          },
          measurement::kQuitState, 2}},
        1, *app.m_pSetup);
    // The guard holds the saver by reference, which works because the saver is declared before the
    // wizard and outlives it.
    wizard.m_exitGuard = [&saver] { saver.AskWhenUnsaved(); };
    wizard.Go(host.FrameWidget());
}

}  // namespace rastigon
