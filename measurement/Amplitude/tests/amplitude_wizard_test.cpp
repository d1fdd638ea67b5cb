// The amplitude wizard on its real step dialogs, the test answerer playing the user and a
// recording stand-in for the measurement dialog: the pair step's lines, the parameter step's
// start values and bounds by pair and level unit, its checks, the hand-over of the measuring
// time with the meter's slot, the way back with the values the measurement held, "Отмена".
#include "AmplitudeIds.h"
#include "AmplitudeTestHost.h"
#include "Amplitudestep1.h"
#include "Amplitudestep2.h"
#include "tagVirtualPribor.h"
#include "platform/dialog.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumbrecht {
namespace {

using measurement::IDBACK;

// The order here is the order of the expected field lists in the tests: start, stop, step,
// frequency.
const std::vector<int> kFields = {IDC_LEVEL_START, IDC_LEVEL_STOP, IDC_LEVEL_STEP, IDC_FREQ};

// What a step showed when the answerer reached it.
struct Seen {
    std::string caption;
    std::vector<std::string> fields;
    std::vector<std::string> labels;
    bool bandShown = false;
};

// The returned function keeps a reference, so the Seen must outlive the wizard run. It appends to
// the lists, so a step that is visited twice needs a Seen for each visit.
std::function<void(plat::CDialog&)> Record(Seen& seen)
{
    return [&seen](plat::CDialog& d) {
        seen.caption = d.windowTitle().toStdString();
        for (int id : kFields)
            seen.fields.push_back(d.GetDlgItemText(id).toStdString());
        for (int id : {IDC_START_LABEL, IDC_STOP_LABEL, IDC_STEP_LABEL, IDC_START_UNIT})
            seen.labels.push_back(d.GetDlgItemText(id).toStdString());
        // isHidden tells whether the field itself was hidden, whereas isVisible would also be
        // false when just the surrounding window is not on screen.
        seen.bandShown = !d.GetDlgItem(measurement::IDC_BAND)->isHidden();
    };
}

TEST(AmplitudeWizard, PairLinesAreTheFourPairCodes)
{
    const measurement::PairList& pairs = AmplitudePairs();
    // Going from line to pair and back must return the same line; two lines with one pair code
    // would break this.
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(pairs.LineOfPair(pairs.PairOfLine(line, true), true), line);
    EXPECT_EQ(pairs.PairOfLine(2, true), 4);
    EXPECT_EQ(pairs.LineOfPair(5, true), 0);  // a pair a file brought opens the step on line 0
}

TEST(AmplitudeWizard, VoltsOnTheHFPairAndTheLFPairWithTheirCeilingsAndBands)
{
    struct Case {
        int line;
        std::vector<std::string> fields;
        bool band;
        const char* picture;
    };
    for (const Case& c : {Case{0, {"0", "10", "0.5", "24"}, true, "lumbrecht_1002_volts.png"},
                          Case{2, {"0", "5", "0.5", "24"}, false, "lumbrecht_1002_lf.png"}}) {
        WizardRun run;
        MeasurementDouble measurement(run.app.m_setup);
        Seen pair, parameters;
        run.answerer.Dialog(IDD_PAIR)
            .Call([&](plat::CDialog& d) { pair.caption = d.windowTitle().toStdString(); })
            .Select(IDC_PAIR, c.line)
            .End(plat::IDOK, "lumbrecht_1000.png");
        run.answerer.Dialog(IDD_PARAMETERS).Call(Record(parameters)).End(plat::IDCANCEL, c.picture);
        EXPECT_EQ(run.Go(), 0);
        EXPECT_EQ(pair.caption, "Настройка амплитудной характеристики, Шаг 1");
        EXPECT_EQ(parameters.caption, "Настройка амплитудной характеристики, Шаг 2");
        EXPECT_EQ(parameters.fields, c.fields) << c.line;
        EXPECT_EQ(parameters.bandShown, c.band) << c.line;
        // The pair chosen in the first step is kept even though the second step was cancelled.
        EXPECT_EQ(run.amplitude.m_nPair, AmplitudePairs().PairOfLine(c.line, true));
    }
}

TEST(AmplitudeWizard, InDBnTheCeilingIsRoundedAndTheFloorSixtyBelowWithTheLeastStep)
{
    WizardRun run;
    run.app.m_pribor.m_nOutInfo = 1;
    MeasurementDouble measurement(run.app.m_setup);
    Seen parameters;
    double bounds[3] = {};
    run.answerer.Dialog(IDD_PAIR).End(plat::IDOK);
    run.answerer.Dialog(IDD_PARAMETERS)
        .Call(Record(parameters))
        .Call([&](plat::CDialog& d) {
            // The bounds are copied while the step is open. The cast to a reference throws if
            // another dialog came up, instead of yielding a null pointer.
            auto& step = dynamic_cast<CAmplitudestep2&>(d);
            bounds[0] = step.m_uMax, bounds[1] = step.m_uMin, bounds[2] = step.m_uStepMin;
        })
        .End(plat::IDCANCEL, "lumbrecht_1002_dbn.png");
    run.Go();
    // 10 V over 0.7746 V is 22.2185 dB, rounded to 22.22. The floor follows from the rounded
    // value, -37.78, and the stop field still starts at the plain 20.
    EXPECT_DOUBLE_EQ(bounds[0], 22.22);
    EXPECT_DOUBLE_EQ(bounds[1], 22.22 - 60.0);
    EXPECT_DOUBLE_EQ(bounds[2], 0.05);
    EXPECT_EQ(parameters.fields, (std::vector<std::string>{"0", "20", "0.5", "24"}));
    EXPECT_EQ(parameters.labels, (std::vector<std::string>{"дБн начальное", "дБн конечное", "шаг по дБн", " дБн"}));
}

TEST(AmplitudeWizard, AStopTooCloseToTheStartOrAStepBeyondTheSpanShowsTheBoundsAndKeepsTheLastValue)
{
    struct Case {
        int id;
        const char* typed;
        const char* message;
    };
    // The bounds depend on the other fields. With start 0, stop 10 and a least step of 0.001, the
    // stop may go down to 0.001, the start up to 9.999 and the step up to the whole span of 10.
    for (const Case& c : {Case{IDC_LEVEL_STOP, "0.0005", "Значение должно быть между 0.001 и 10."},
                          Case{IDC_LEVEL_STEP, "11", "Значение должно быть между 0.001 и 10."},
                          Case{IDC_LEVEL_START, "10", "Значение должно быть между 0 и 9.999."},
                          Case{IDC_FREQ, "700", "Значение должно быть между 24 и 630."}}) {
        WizardRun run;
        MeasurementDouble measurement(run.app.m_setup);
        // Prepares the answer to the message box that the rejected value brings up; the wizard
        // cannot go on until it is closed.
        run.answerer.Answer(plat::IDOK);
        std::string after;
        run.answerer.Dialog(IDD_PAIR).End(plat::IDOK);
        run.answerer.Dialog(IDD_PARAMETERS)
            .Text(c.id, c.typed)
            .Call([&](plat::CDialog& d) { after = d.GetDlgItemText(c.id).toStdString(); })
            .End(plat::IDCANCEL);
        run.Go();
        EXPECT_EQ(BoxTexts(run.answerer), (std::vector<std::string>{c.message})) << c.typed;
        // The field has gone back from the rejected text. The list of dialogs checked next shows
        // that the step stayed open and no later one was reached.
        EXPECT_NE(after, c.typed);
        EXPECT_EQ(DialogsShown(run.answerer), (std::vector<unsigned>{IDD_PAIR, IDD_PARAMETERS})) << c.typed;
    }
}

TEST(AmplitudeWizard, TheMeasuringTimeReachesTheMeasurementAsItsCodeWithTheMeterSlotHeldMeanwhile)
{
    WizardRun run;
    MeasurementDouble measurement(run.app.m_setup);
    // Taken before the wizard runs, to show at the end that the time slot was lent for the
    // measurement and then given back.
    const int before = run.app.m_setup.m_nTizm[3];
    // The measurement loaded a file: its values come back to the parameter step.
    measurement.Answer(IDBACK, [](measurement::CMeasureSettings& s) {
        s.m_dLevelStart = 1.0;
        s.m_dLevelStop = 3.0;
        s.m_dLevelStep = 0.25;
        s.m_dFreq = 100000.0;
    });
    Seen scheme, schemeAgain, parametersAgain;
    int shownIndex = -1;
    run.answerer.Dialog(IDD_PAIR).End(plat::IDOK);
    run.answerer.Dialog(IDD_PARAMETERS).Select(measurement::IDC_TIME, 5).End(plat::IDOK);
    run.answerer.Dialog(IDD_SCHEME)
        .Call([&](plat::CDialog& d) { scheme.caption = d.windowTitle().toStdString(); })
        .End(plat::IDOK, "lumbrecht_1004.png");
    run.answerer.Dialog(IDD_SCHEME)
        .Call([&](plat::CDialog& d) { schemeAgain.caption = d.windowTitle().toStdString(); })
        .End(measurement::IDC_BACK);
    run.answerer.Dialog(IDD_PARAMETERS)
        .Call(Record(parametersAgain))
        .Call([&](plat::CDialog& d) { shownIndex = d.Item<QComboBox>(measurement::IDC_TIME)->currentIndex(); })
        .End(plat::IDCANCEL);
    run.Go();
    ASSERT_EQ(measurement.Visits().size(), 1u);
    // The visit holds the settings as they were handed over, before the double changed them: 24000
    // and 10, not 100000 and 3.
    const MeasurementVisit& visit = measurement.Visits()[0];
    EXPECT_EQ(visit.step, 4);
    EXPECT_EQ(visit.given.m_nTimeIndex, 6);
    EXPECT_EQ(visit.tizm[3], 2344);
    EXPECT_EQ(visit.given.m_dFreq, 24000.0);
    EXPECT_EQ(visit.given.m_dLevelStop, 10.0);
    EXPECT_EQ(visit.given.m_nProcedure, measurement::procedureOrdinary);
    EXPECT_EQ(int(run.app.m_setup.m_nTizm[3]), before);
    EXPECT_EQ(scheme.caption, "Настройка амплитудной характеристики, Шаг 3");
    EXPECT_EQ(schemeAgain.caption, scheme.caption);
    EXPECT_EQ(parametersAgain.caption, "Настройка амплитудной характеристики, Шаг 2");
    // The values are those the double set, not the ones first entered. The frequency is held in
    // hertz and shown in kilohertz, so 100000 appears as 100.
    EXPECT_EQ(parametersAgain.fields, (std::vector<std::string>{"1", "3", "0.25", "100"}));
    EXPECT_EQ(shownIndex, 5);
}

TEST(AmplitudeWizard, CancelInThePairStepOpensNothingElse)
{
    WizardRun run;
    MeasurementDouble measurement(run.app.m_setup);
    run.answerer.Dialog(IDD_PAIR).End(plat::IDCANCEL);
    EXPECT_EQ(run.Go(), 0);
    EXPECT_EQ(DialogsShown(run.answerer), (std::vector<unsigned>{IDD_PAIR}));
    EXPECT_TRUE(measurement.Visits().empty());
}

}  // namespace
}  // namespace lumbrecht
