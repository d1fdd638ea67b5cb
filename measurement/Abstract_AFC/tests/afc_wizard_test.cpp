// The frequency response wizard on its real step dialogs, the test answerer playing the user
// and a stand-in for the measurement dialog: the pair first, then the procedure and the
// ordinary step with "Назад"; the start values clamped to pair 4's band; the neighbourhood
// re-centred on the band; a table frequency below the band refused with its message; the
// pair's scheme picture by model; the measurement dialog's help context; and the pictures.
#include "Abstract_AFC.h"

#include "Abstract_AFCIds.h"
#include "Abstract_AFCstep3.h"
#include "Abstract_AFCstep4.h"
#include "MainFrameBase.h"
#include "PluginHost.h"
#include "RecordsApp.h"
#include "tests/support/TestPicture.h"
#include "platform/help.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

namespace nimbrocal {
namespace {

using measurement::testhost::BoxTexts;
using measurement::testhost::RecordsApp;

// Drives the whole wizard without a user: a test scripts the answer to each dialog in the order it
// will open, calls Go, and then checks what the dialogs showed and which ones appeared. The struct
// bundles what a run needs, and its resources are set up before the application, frame and wizard
// that follow them. Scripting has to be finished before Go, which returns only when the wizard has
// ended. The last test does without a run and asks the step and the dialog directly.
struct WizardRun {
    plat::ResourceModuleGuard module{"nimbrocal"};
    RecordsApp app;
    CMainFrameBase frame;
    plat::TestAnswerer answerer{std::vector<int>(4, plat::IDOK)};
    CAbstract_AFC afc;

    WizardRun() { app.NewerModel(); }
    int Go() { return afc.Go(CPluginHost(app, frame, nullptr, 0), 1); }
};

// Returns a callback that runs later, inside Go, so caption and fields are held by reference and
// must outlive the run. The ids are copied because the parameter is gone by then. Texts are
// appended, not replaced.
std::function<void(plat::CDialog&)> Fields(std::string& caption, std::vector<std::string>& fields,
                                           std::vector<int> ids)
{
    return [&caption, &fields, ids](plat::CDialog& d) {
        caption = d.windowTitle().toStdString();
        for (int id : ids)
            fields.push_back(d.GetDlgItemText(id).toStdString());
    };
}

std::vector<unsigned> DialogsShown(const plat::TestAnswerer& answerer)
{
    std::vector<unsigned> ids;
    // Message boxes are recorded in the same list and are skipped, so the result is purely the
    // path through the steps.
    for (const plat::ShownBox& box : answerer.Shown())
        if (box.kind == plat::ShownBox::modalDialog)
            ids.push_back(box.templateId);
    return ids;
}

TEST(AFCWizard, ThePairFirstThenTheProcedureThenTheOrdinaryStepWithBack)
{
    WizardRun run;
    std::string pairCaption, procedureCaption, ordinaryCaption;
    std::vector<std::string> pairFields, none, ordinary;
    // The fields are read before the pair is changed, so they show the dialog as it opened.
    run.answerer.Dialog(IDD_PAIR).Call(Fields(pairCaption, pairFields, {measurement::IDC_PAIR}))
        .Select(measurement::IDC_PAIR, 4).End(plat::IDOK, "nimbrocal_dialog_1000.png");
    run.answerer.Dialog(IDD_PROCEDURE).Call(Fields(procedureCaption, none, {})).End(plat::IDOK);
    run.answerer.Dialog(IDD_ORDINARY)
        .Call(Fields(ordinaryCaption, ordinary,
                     {measurement::IDC_FREQ_START, measurement::IDC_FREQ_STOP, measurement::IDC_FREQ_STEP,
                      measurement::IDC_LEVEL}))
        .Call([](plat::CDialog& d) { EXPECT_TRUE(d.GetDlgItem(measurement::IDC_BACK)->isVisible()); })
        .End(measurement::IDC_BACK, "nimbrocal_dialog_1002.png");
    // The second visit to the procedure, reached by going back from the ordinary step; cancelling
    // it ends the wizard.
    run.answerer.Dialog(IDD_PROCEDURE).End(plat::IDCANCEL, "nimbrocal_dialog_1003.png");
    EXPECT_EQ(run.Go(), 0);
    EXPECT_EQ(pairCaption, "Настройка параметров измерения АЧХ, Шаг 1 из ...");
    EXPECT_EQ(pairFields.front().empty(), false);
    EXPECT_EQ(procedureCaption, "Настройка параметров измерения АЧХ, Шаг 2 из ...");
    EXPECT_EQ(ordinaryCaption, "Настройка параметров измерения АЧХ, Шаг 3 из ...");
    // Pair 4 gives a band from 24 Hz to 24 kHz, shown in kHz, with a step of 4 kHz and a level of
    // 1.
    EXPECT_EQ(ordinary, (std::vector<std::string>{"0.024", "24", "4", "1"}));
    EXPECT_EQ(DialogsShown(run.answerer), (std::vector<unsigned>{IDD_PAIR, IDD_PROCEDURE, IDD_ORDINARY, IDD_PROCEDURE}));
}

TEST(AFCWizard, TheNeighbourhoodOutOfTheBandOpensOnTheBandsMiddle)
{
    // Two rounds: one types a range out of the band and goes back before reopening the step, the
    // other checks the first opening with the start values.
    for (const char* centre : std::initializer_list<const char*>{"2000", nullptr}) {
        WizardRun run;
        std::string caption;
        std::vector<std::string> fields;
        run.answerer.Dialog(IDD_PAIR).End(plat::IDOK);
        run.answerer.Dialog(IDD_PROCEDURE).Click(measurement::IDC_PROCEDURE_NEIGHBOURHOOD).End(plat::IDOK);
        if (centre) {
            run.answerer.Dialog(IDD_NEIGHBOURHOOD)
                .Text(measurement::IDC_CENTRE, centre)
                .Text(measurement::IDC_WIDTH, "1500")
                .End(measurement::IDC_BACK);
            // After going back, the procedure is confirmed without another click, so the
            // neighbourhood choice has to have been kept.
            run.answerer.Dialog(IDD_PROCEDURE).End(plat::IDOK);
        }
        run.answerer.Dialog(IDD_NEIGHBOURHOOD)
            .Call(Fields(caption, fields, {measurement::IDC_CENTRE, measurement::IDC_WIDTH}))
            .End(plat::IDCANCEL, "nimbrocal_dialog_1006.png");
        run.Go();
        // Both numbers follow from a band of 24 to 2500 kHz: the middle is 1262, and the width is
        // 2500 less 1262, or 1238. The range then runs from 643 to 1881, inside the band.
        EXPECT_EQ(fields, (std::vector<std::string>{"1262", "1238"})) << (centre ? centre : "start values");
    }
}

TEST(AFCWizard, ATableFrequencyBelowTheBandIsRefusedWithItsMessage)
{
    WizardRun run;
    run.answerer.Dialog(IDD_PAIR).Select(measurement::IDC_PAIR, 2).End(plat::IDOK);
    run.answerer.Dialog(IDD_PROCEDURE).Click(measurement::IDC_PROCEDURE_TABLE).End(plat::IDOK);
    // The unit is chosen before the value is typed and added, so 10 is read in that unit and falls
    // under the 24 kHz minimum of pair 2.
    run.answerer.Dialog(IDD_TABLE)
        .Select(measurement::IDC_FREQ_UNIT, 0)
        .Text(measurement::IDC_FREQ_VALUE, "10")
        .Click(measurement::IDC_ADD)
        .End(plat::IDCANCEL, "nimbrocal_dialog_1001.png");
    run.Go();
    // The whole list is compared, so a second message would fail the test as well.
    EXPECT_EQ(BoxTexts(run.answerer), (std::vector<std::string>{"Частота меньше минимума 24 кГц"}));
}

TEST(AFCWizard, TheSchemeByPairAndModelAndTheMeasurementsHelp)
{
    RecordsApp app;
    // Pair 7 appears twice with only the model changed, giving 1029 and 1028, which shows that the
    // picture depends on both.
    const struct {
        int pair;
        bool newer;
        unsigned id;
    } cases[] = {{7, true, 1029}, {7, false, 1028}, {9, false, 1024}, {3, true, 1021}, {0, false, 1016}};
    for (const auto& c : cases) {
        // The model is set before the step is built, because the step receives the setup in its
        // constructor.
        app.m_setup.m_bNewHF25 = c.newer;
        CAbstract_AFCstep3 step(nullptr, app.m_setup);
        measurement::CMeasureSettings s;
        s.m_nPair = c.pair;
        step.GiveMembers(s, 1, 4);
        EXPECT_EQ(step.BitmapId(), std::optional<unsigned>(c.id)) << c.pair;
    }
    // No window is created: the help context is already set by the constructor, and the page comes
    // from the plugin's static help table.
    CAbstract_AFCstep4 dialog(nullptr, std::nullopt);
    EXPECT_EQ(dialog.m_nIDHelp, 132077u);
    EXPECT_EQ(plat::HelpTarget(132077), "abstract_afc.html#measurement");
}

}  // namespace
}  // namespace nimbrocal
