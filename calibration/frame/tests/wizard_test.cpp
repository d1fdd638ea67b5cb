// The calibration wizard on the measurement engine: forward, back through the OK path with the
// step number in the caption, leaving on any other result, and the exit guard run once.
#include "CalibrationStep.h"
#include "CalibrationTestHost.h"
#include "CalibrationWizard.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

namespace {

using plat::DialogControl;

// Runs a two-step calibration wizard against dialog results queued in advance, so no user is
// needed. Each step appends its caption to g_captions when it opens and counts its OK processing
// in g_okRuns. Both are globals that outlive a test, so a test clears the ones it checks before
// calling Go, and queues its answers before that too.
constexpr int IDC_BACK = 1108;

const plat::DialogTemplate kStepTemplate = {160, 40, {
    {DialogControl::button, IDC_BACK, {5, 20, 45, 14}, "Назад"},
    {DialogControl::button, plat::IDOK, {55, 20, 45, 14}, "Далее"},
    {DialogControl::button, plat::IDCANCEL, {105, 20, 45, 14}, "Отмена"},
}};

std::vector<std::string> g_captions;
int g_okRuns = 0;

class CTestStep : public calibframe::CCalibrationStep {
public:
    explicit CTestStep(plat::UINT id) : CCalibrationStep(id, IDC_BACK) { setWindowTitle("Калибровка, Шаг %d из ..."); }

protected:
    void BuildTemplate() override { plat::BuildDialogTemplate(*this, kStepTemplate); }
    plat::BOOL OnInitDialog() override
    {
        // The title set in the constructor still holds %d, while the expected captions hold the
        // number, so the caption is recorded only after the base class has run.
        CCalibrationStep::OnInitDialog();
        g_captions.push_back(windowTitle().toStdString());
        return plat::TRUE;
    }
    void OnOK() override
    {
        ++g_okRuns;
        CCalibrationStep::OnOK();
    }
};

// Each row holds a state, its step's factory, the state after OK and the state after back: step 1
// goes on to 2, and step 2 goes back to 1.
std::vector<calibframe::CalibrationState> TwoSteps()
{
    auto step = [](plat::UINT id) {
        // The id is captured by value because the factory is called after the outer lambda has
        // returned.
        return [id](QWidget*) -> std::unique_ptr<measurement::CWizardStep> { return std::make_unique<CTestStep>(id); };
    };
    return {{1, step(3001), 2, measurement::kQuitState}, {2, step(3002), measurement::kQuitState, 1}};
}

TEST(CalibrationWizard, BackGoesThroughOkAndShowsTheEarlierStepNumberAgain)
{
    calibtest::TestHost test;
    g_captions.clear();
    g_okRuns = 0;
    // The route is 1, 2, 1, 2, then out. OK processing runs for both visits to step 1 and for the
    // back move, which makes 3; the cancel adds none.
    test.answerer.Dialog(3001).End(plat::IDOK);
    test.answerer.Dialog(3002).End(IDC_BACK);
    test.answerer.Dialog(3001).End(plat::IDOK);
    test.answerer.Dialog(3002).End(plat::IDCANCEL);
    int guards = 0;
    calibframe::CCalibrationWizard wizard(TwoSteps(), 1, test.app.m_setup);
    wizard.m_exitGuard = [&] { ++guards; };
    wizard.Go(nullptr);
    EXPECT_EQ(g_captions, (std::vector<std::string>{"Калибровка, Шаг 1 из ...", "Калибровка, Шаг 2 из ...",
                                                    "Калибровка, Шаг 1 из ...", "Калибровка, Шаг 2 из ..."}));
    EXPECT_EQ(g_okRuns, 3);  // the back move ran the step's OK processing too
    EXPECT_EQ(guards, 1);
}

TEST(CalibrationWizard, CancellingTheFirstStepLeavesAtOnce)
{
    calibtest::TestHost test;
    g_captions.clear();
    test.answerer.Dialog(3001).End(plat::IDCANCEL);
    calibframe::CCalibrationWizard wizard(TwoSteps(), 1, test.app.m_setup);
    wizard.Go(nullptr);
    EXPECT_EQ(g_captions.size(), 1u);
}

}  // namespace
