// The wizard's three states, opening on the scheme, and the model mark written before saving.
#include "Ulvashire.h"

#include "CalibrationSchemeStep.h"
#include "CalibrationWizard.h"
#include "CoefficientSaver.h"
#include "MeterChoiceStep.h"
#include "ReferenceSchemes.h"
#include "UlvashireIds.h"
#include "Ulvashirestep3.h"

namespace ulvashire {

namespace {

// Runs a three-state wizard in which each state has a number, a factory for its dialog and the
// states it leads to. It opens on the scheme, from which the operator goes on to the run or back
// to the instrument choice. The choice is kept in the plugin object, and that is how it reaches
// the run step. One coefficient saver serves both the run step and the question asked on exit.
constexpr int kChoice = 1, kScheme = 2, kRun = 3;

// Picture 1004, or 1005 on the wide-band model: the reference voltmeter on the source's output.
QImage SchemePicture(bool wideBand)
{
    return calibframe::OutputToReferenceScheme(wideBand ? "ЗЕМИЛ-ВЧ25\nисточник опертока" : "ЗЕМИЛ-ВЧ\nисточник опертока",
                                               "выход", "Образцовый\nвольтметр\n(класс не хуже 0.5)",
                                               "Выход источника нагружен только на образцовый вольтметр");
}

}  // namespace

void CUlvashire::RunWizard()
{
    // Each launch starts from the voltmeter, whatever was chosen the last time.
    m_nInstrument = 0;
    const CPluginHost& host = Host();
    CHollcarnAppBase& app = host.App();
    // Declared before the wizard because the run's factory and the exit guard hold it by
    // reference; it must outlive both.
    calibframe::CCoefficientSaver saver(host, {{}, calibframe::OperTokModelMark(app)});
    const bool wide = app.m_pSetup->m_bNewHF25 != 0;
    calibframe::CCalibrationWizard wizard(
        {{kChoice,
          [this](QWidget* parent) {
              return std::make_unique<calibframe::CMeterChoiceStep>(
                  IDD_STEP1, IDC_INSTRUMENT, "Настройка параметров калибровки источника опертока, Шаг 1 из ...",
                  m_nInstrument, parent);
          },
          kScheme},
         {kScheme,
          [wide](QWidget* parent) {
              return std::make_unique<calibframe::CCalibrationSchemeStep>(
                  IDD_STEP2, IDC_SCHEME, "Настройка параметров калибровки, Шаг %d из ...", SchemePicture(wide), true,
                  parent);
          },
          kRun, kChoice},
         {kRun,
          [this, &host, &saver](QWidget* parent) {
              // The instrument is read when the dialog is made, so a choice changed through
              // "Назад" takes effect at the next run.
              return std::make_unique<CUlvashirestep3>(host, saver, m_nInstrument, parent);
          },
          measurement::kQuitState, kScheme}},
        kScheme, *app.m_pSetup);
    wizard.m_exitGuard = [&saver] { saver.AskWhenUnsaved(); };
    wizard.Go(host.FrameWidget());
}

}  // namespace ulvashire
