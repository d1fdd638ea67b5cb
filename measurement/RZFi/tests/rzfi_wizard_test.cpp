// The wizard of the R, |Z| measurement on its real step dialogs, the test answerer playing the
// user and a recording stand-in for the measurement dialog: the first step with its caption and
// start values, the walk to the measurement and back with the values last confirmed, "Отмена",
// the measuring time and the meter's slot around the measurement.
#include "MeasureDialog.h"
#include "RZFiIds.h"
#include "RZFiTestHost.h"
#include "TableOfFreq.h"
#include "platform/dialog.h"
#include "platform/listctrl.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olvendra {
namespace {

using measurement::IDBACK;

// What a step showed when the answerer reached it: its caption and fields.
struct Seen {
    std::string caption;
    std::vector<std::string> fields;
};

// The returned callable holds the Seen by reference and the ids by copy, so the Seen must outlive
// the wizard run. Fields are appended in the order of the ids, so each visit to a step needs its
// own Seen. With an empty id list only the caption is kept.
std::function<void(plat::CDialog&)> Record(Seen& seen, std::vector<int> ids)
{
    return [&seen, ids](plat::CDialog& d) {
        seen.caption = d.windowTitle().toStdString();
        for (int id : ids)
            seen.fields.push_back(d.GetDlgItemText(id).toStdString());
    };
}

const std::vector<int> kSweepFields = {measurement::IDC_FREQ_START, measurement::IDC_FREQ_STOP,
                                       measurement::IDC_FREQ_STEP, measurement::IDC_LEVEL};

// Message boxes land in the same record as step dialogs, so comparing this list exactly also
// proves that nothing unexpected opened in between.
std::vector<unsigned> DialogsShown(const plat::TestAnswerer& answerer)
{
    std::vector<unsigned> ids;
    for (const plat::ShownBox& box : answerer.Shown())
        ids.push_back(box.templateId);
    return ids;
}

TEST(RZFiWizard, FirstStepThenSchemeThenMeasurementAndBackWithTheValuesLastConfirmed)
{
    WizardRun run;
    run.app.NewerModel();
    MeasurementDouble measurement(run.app.m_setup);
    measurement.Answer(IDBACK);
    Seen first, scheme, schemeAgain, firstAgain;
    run.answerer.Dialog(IDD_ORDINARY).Call(Record(first, kSweepFields)).Text(measurement::IDC_FREQ_STOP, "2000")
        .End(plat::IDOK);
    run.answerer.Dialog(IDD_SCHEME).Call(Record(scheme, {})).End(plat::IDOK);
    run.answerer.Dialog(IDD_SCHEME).Call(Record(schemeAgain, {})).End(measurement::IDC_BACK, "dialog_1004_back.png");
    run.answerer.Dialog(IDD_ORDINARY).Call(Record(firstAgain, kSweepFields)).End(plat::IDCANCEL, "dialog_1002_back.png");

    EXPECT_EQ(run.Go(), 0);

    EXPECT_EQ(first.caption, "Настройка параметров измерения R, Z, X, Fi, Шаг 1 из ...");
    // The order is that of kSweepFields: start, stop and step in kHz, then the level.
    EXPECT_EQ(first.fields, (std::vector<std::string>{"24", "2500", "5", "10"}));
    EXPECT_EQ(scheme.caption, "Настройка параметров измерения R, Z, X, Fi, Шаг 2 из ...");
    EXPECT_EQ(schemeAgain.caption, scheme.caption);
    ASSERT_EQ(measurement.Visits().size(), 1u);
    const MeasurementVisit& visit = measurement.Visits()[0];
    EXPECT_EQ(visit.step, 3);
    EXPECT_EQ(visit.mode, 1);
    EXPECT_EQ(visit.given.m_dFreqStart, 24000.0);  // Hz for the measurement
    // The typed 2000 is in kHz and reaches the measurement multiplied by 1000.
    EXPECT_EQ(visit.given.m_dFreqStop, 2000000.0);
    EXPECT_EQ(visit.given.m_dFreqStep, 5000.0);
    EXPECT_EQ(visit.given.m_dLevel, 10.0);
    EXPECT_EQ(visit.given.m_nPair, 0);
    EXPECT_EQ(firstAgain.caption, first.caption);
    // The stop is the confirmed 2000, not the initial 2500, and it is in kHz again: the conversion
    // to Hz made for the measurement must not leak into the values the steps show.
    EXPECT_EQ(firstAgain.fields, (std::vector<std::string>{"24", "2000", "5", "10"}));
    EXPECT_EQ(DialogsShown(run.answerer), (std::vector<unsigned>{IDD_ORDINARY, IDD_SCHEME, IDD_SCHEME, IDD_ORDINARY}));
}

TEST(RZFiWizard, CancelInTheFirstStepOpensNothingElse)
{
    WizardRun run;
    MeasurementDouble measurement(run.app.m_setup);
    Seen first;
    run.answerer.Dialog(IDD_ORDINARY).Call(Record(first, kSweepFields)).End(plat::IDCANCEL);
    EXPECT_EQ(run.Go(), 0);
    // The older model's HF band ends at 630 kHz.
    EXPECT_EQ(first.fields, (std::vector<std::string>{"24", "630", "5", "10"}));
    EXPECT_EQ(DialogsShown(run.answerer), (std::vector<unsigned>{IDD_ORDINARY}));
    EXPECT_TRUE(measurement.Visits().empty());
}

TEST(RZFiWizard, MeasuringTimeReachesTheMeasurementAsItsCodeAndTheMeterSlotIsHeldMeanwhile)
{
    struct Case {
        int index, code, samples;
        double wait;
    };
    for (const Case& c : {Case{4, 5, 1172, 0.05}, Case{2, 2, 23438, 1.0}}) {
        WizardRun run;
        run.app.NewerModel();
        MeasurementDouble measurement(run.app.m_setup);
        measurement.Answer(IDBACK);
        // Neither case expects -1, so the check fails if the callback never runs.
        int shownIndex = -1;
        // The measuring time is in the first step, unseen but exchanged.
        run.answerer.Dialog(IDD_ORDINARY).Select(measurement::IDC_TIME, c.index).End(plat::IDOK);
        run.answerer.Dialog(IDD_SCHEME).End(plat::IDOK);
        run.answerer.Dialog(IDD_SCHEME).End(measurement::IDC_BACK);
        run.answerer.Dialog(IDD_ORDINARY)
            .Call([&](plat::CDialog& d) { shownIndex = d.Item<QComboBox>(measurement::IDC_TIME)->currentIndex(); })
            .End(plat::IDCANCEL);
        run.Go();
        ASSERT_EQ(measurement.Visits().size(), 1u);
        const MeasurementVisit& visit = measurement.Visits()[0];
        EXPECT_EQ(visit.given.m_nTimeIndex, c.code) << c.index;
        EXPECT_DOUBLE_EQ(visit.given.m_dWait, c.wait) << c.index;
        EXPECT_EQ(visit.tizm[3], c.samples) << c.index;  // the selective voltmeter's slot
        EXPECT_EQ(int(run.app.m_setup.m_nTizm[3]), 4688) << c.index;
        // The main object keeps the list line, 4 in the first case, although the measurement was
        // given code 5. If the code were stored here, the reopened step would select the wrong
        // line.
        EXPECT_EQ(run.rzfi.m_nTimeIndex, c.index);
        EXPECT_DOUBLE_EQ(run.rzfi.m_dWait, c.wait);
        EXPECT_EQ(shownIndex, c.index);
    }
}

TEST(RZFiWizard, TheTableStepsListBecomesTheTableOfTheMainObjectAndIsShownAgain)
{
    WizardRun run;
    run.app.NewerModel();
    const measurement::StepEnvironment env{&run.app.m_setup, false, IDH_RZFI};
    std::string shownAgain;
    run.answerer.Dialog(IDD_TABLE)
        .Text(measurement::IDC_FREQ_VALUE, "24")
        .Select(measurement::IDC_FREQ_UNIT, 1)
        .Click(measurement::IDC_ADD)
        .End(plat::IDOK);
    run.answerer.Dialog(IDD_TABLE)
        .Call([&](plat::CDialog& d) {
            shownAgain = d.Item<plat::CListCtrl>(measurement::IDC_FREQ_LIST)->GetItemText(0, 0).toStdString();
        })
        .End(IDBACK);
    // Each visit builds a new dialog, so what the second one lists can only have come from the
    // main object. Leaving the second by Back must not add the frequency again: the table still
    // has one entry.
    for (int visit = 0; visit < 2; ++visit) {
        measurement::CTableOfFreq table(&run.rzfi, nullptr, env);
        table.GiveMembers(run.rzfi, 1, 1);
        table.RunModal();
    }
    EXPECT_EQ(run.rzfi.m_arrFreqTable, (std::vector<double>{24000}));
    EXPECT_EQ(shownAgain, " 24.000 кГц");
}

TEST(RZFiWizard, TheSchemeLeadsToTheMeasurementDialogWhoseExitEndsTheWizard)
{
    WizardRun run;
    Seen measure;
    run.answerer.Dialog(IDD_ORDINARY).End(plat::IDOK);
    run.answerer.Dialog(IDD_SCHEME).End(plat::IDOK);
    run.answerer.Dialog(IDD_MEASURE).Call(Record(measure, {measurement::IDC_START_STOP})).End(plat::IDCANCEL,
                                                                                         "dialog_1005_wizard.png");
    EXPECT_EQ(run.Go(), 0);
    // Cancel in the measurement ends the wizard with no second scheme step, unlike Back in the
    // first test.
    EXPECT_EQ(DialogsShown(run.answerer), (std::vector<unsigned>{IDD_ORDINARY, IDD_SCHEME, IDD_MEASURE}));
    EXPECT_EQ(measure.caption, "Измерение R, |Z|");
    EXPECT_EQ(measure.fields, (std::vector<std::string>{"&Старт"}));
}

}  // namespace
}  // namespace olvendra
