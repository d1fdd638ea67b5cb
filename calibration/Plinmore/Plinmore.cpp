// The wizard's three states, the saving rules of the LF multimeter records and the question
// when the wizard ends with changes not saved.
#include "Plinmore.h"

#include "CalibrationWizard.h"
#include "CoefficientSaver.h"
#include "MeterChoiceStep.h"
#include "PlinmoreIds.h"
#include "Plinmorestep2.h"
#include "Plinmorestep3.h"
#include "platform/resources.h"

namespace plinmore {

namespace {

// String 1121 with the signal kind and the meter's quantity.
std::string CheckFailedText(const char* signal, int instrument)
{
    // Instrument 1 gives the current and any other value the voltage: "переменному" with 1 reads
    // "Калибровка по переменному току прошла неудачно".
    QString text = QString::fromStdString(plat::LoadString(IDS_CHECK_FAILED));
    text.replace("%1", signal).replace("%2", instrument == 1 ? "току" : "напряжению");
    return text.toStdString();
}

}  // namespace

// Each state names its number, the factory of its dialog, the state after it and, from the second
// on, the state to go back to. The steps share m_nInstrument, which starts at 0, the voltmeter, on
// each run.
void CPlinmore::RunWizard()
{
    m_nInstrument = 0;
    CHollcarnAppBase& app = Host().App();
    // The texts are given as functions because the instrument is chosen later, in state 1; a
    // string made here would always speak of voltage. A check that returns 0 counts as failed.
    calibframe::CCoefficientSaver saver(
        Host(), {{{[&app] { return app.m_LMult.Check() != 0; },
                   [this] { return CheckFailedText("переменному", m_nInstrument); }},
                  {[&app] { return app.m_LMultDC.Check() != 0; },
                   [this] { return CheckFailedText("постоянному", m_nInstrument); }}}});
    const CPluginHost& host = Host();
    calibframe::CCalibrationWizard wizard(
        {{1,
          [this](QWidget* parent) {
              return std::make_unique<calibframe::CMeterChoiceStep>(
                  IDD_STEP1, IDC_INSTRUMENT, "Настройка параметров калибровки НЧ мультиметра, Шаг 1 из ...",
                  m_nInstrument, parent);
          },
          2},
         {2, [this, &host](QWidget* parent) { return std::make_unique<CPlinmorestep2>(host, m_nInstrument, parent); }, 3,
          1},
         {3, [this, &host, &saver](QWidget* parent) {
              return std::make_unique<CPlinmorestep3>(host, saver, m_nInstrument, parent);
          },
          measurement::kQuitState, 2}},
        1, *app.m_pSetup);
    // The guard holds saver by reference, so saver is declared before the wizard and outlives it.
    wizard.m_exitGuard = [&saver] { saver.AskWhenUnsaved(); };
    wizard.Go(Host().FrameWidget());
}

}  // namespace plinmore
