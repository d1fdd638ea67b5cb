// The wizard's three states and the question when it ends with changes not saved.
#include "Varquent.h"

#include "CalibrationWizard.h"
#include "CoefficientSaver.h"
#include "GeneratorSteps.h"
#include "VarquentIds.h"
#include "Varquentstep3_1.h"

namespace varquent {

namespace {

// Builds a wizard from state entries, each holding an id, a factory for its page and the ids that
// follow and precede it, and runs it on the host's frame. The pages share m_nOutput and one saver,
// so the output picked on the first page reaches the run page.
constexpr int kChoice = 1, kScheme = 3, kRun = 4;

}  // namespace

void CVarquent::RunWizard()
{
    // Resets the choice left by an earlier run; where the choice page is skipped, this zero stands
    // for the main output.
    m_nOutput = 0;
    const CPluginHost& host = Host();
    const halvorsk::tagSetup& setup = *host.App().m_pSetup;
    const bool twoOutputs = setup.m_bNewHF25 && setup.m_bNewHF25_2Freq;
    calibframe::CCoefficientSaver saver(host, {});
    calibframe::CCalibrationWizard wizard(
        {{kChoice,
          [this](QWidget* parent) {
              return std::make_unique<calibframe::CGeneratorChoiceStep>(
                  "Настройка параметров калибровки генератора ВЧ, Шаг 1 из ...", "Частота:",
                  std::vector<std::string>{"1 - основная", "2 - дополнительная"}, m_nOutput, parent);
          },
          kScheme},
         {kScheme,
          [&setup, twoOutputs](QWidget* parent) {
              const bool wide = setup.m_bNewHF25 != 0;
              return std::make_unique<calibframe::CGeneratorSchemeStep>(
                  "Настройка параметров калибровки генератора ВЧ, Шаг %d из ...",
                  calibframe::GeneratorSchemePicture("генератор ВЧ", wide ? "ЗЕМИЛ-ВЧ25" : "ЗЕМИЛ-ВЧ"), twoOutputs,
                  parent);
          },
          kRun, kChoice},
         {kRun,
          [this, &host, &saver](QWidget* parent) {
              // m_nOutput is read when this page is built, after the choice page has been passed,
              // not when the table is filled.
              return std::make_unique<CVarquentstep3_1>(host, saver, m_nOutput, parent);
          },
          measurement::kQuitState, kScheme}},
        twoOutputs ? kChoice : kScheme, *host.App().m_pSetup);
    // The guard and the run page hold the saver by reference, so the saver must be declared before
    // the wizard and outlive it.
    wizard.m_exitGuard = [&saver] { saver.AskWhenUnsaved(); };
    wizard.Go(host.FrameWidget());
}

}  // namespace varquent
