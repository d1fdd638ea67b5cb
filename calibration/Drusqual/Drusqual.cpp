// The wizard's states, the range handed to the host before the run, the model mark written
// before each save and the question when the wizard ends with changes not saved.
#include "Drusqual.h"

#include "CalibrationWizard.h"
#include "CoefficientSaver.h"
#include "DrusqualIds.h"
#include "Drusqualstep3_1.h"
#include "GeneratorSteps.h"

namespace drusqual {

namespace {

constexpr int kChoice = 1, kScheme = 3, kRun = 4;

}  // namespace

void CDrusqual::RunWizard()
{
    m_nRange = 0;
    const CPluginHost& host = Host();
    CHollcarnAppBase& app = host.App();
    halvorsk::tagVirtualPribor& pribor = *app.m_pVirtualPribor;
    const bool only5V = pribor.m_OperTok.m_nAux5 != 0;  // the Pribor_NEW_200 model
    calibframe::CCoefficientSaver saver(host, {{}, calibframe::OperTokModelMark(app)});
    const bool wide = app.m_pSetup->m_bNewHF25 != 0;
    calibframe::CCalibrationWizard wizard(
        {{kChoice,
          [this](QWidget* parent) {
              return std::make_unique<calibframe::CGeneratorChoiceStep>(
                  "Настройка параметров калибровки генератора НЧ, Шаг 1 из ...", "Предел:",
                  std::vector<std::string>{"20 Гц - 24 кГц 5 В", "50 Гц 75 В"}, m_nRange, parent);
          },
          kScheme},
         {kScheme,
          [only5V, wide](QWidget* parent) {
              return std::make_unique<calibframe::CGeneratorSchemeStep>(
                  "Настройка параметров калибровки генератора НЧ, Шаг %d из ...",
                  calibframe::GeneratorSchemePicture("генератор НЧ", wide ? "ЗЕМИЛ-ВЧ25" : "ЗЕМИЛ-ВЧ"), !only5V, parent);
          },
          kRun, kChoice},
         {kRun,
          // the run is reached only forwards from the scheme: the host learns the range here
          [this, &host, &saver, &pribor](QWidget* parent) {
              pribor.m_LGen.m_nAux9 = m_nRange;
              return std::make_unique<CDrusqualstep3_1>(host, saver, m_nRange, parent);
          },
          measurement::kQuitState, kScheme}},
        only5V ? kScheme : kChoice, *app.m_pSetup);
    wizard.m_exitGuard = [&saver] { saver.AskWhenUnsaved(); };
    wizard.Go(host.FrameWidget());
}

}  // namespace drusqual
