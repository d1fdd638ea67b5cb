// The checks of the sweep steps as the user meets them: a field left with a value out of its
// bounds shows the message with the bounds and gets its last accepted value back, the
// neighbourhood kept inside the band, the level shown again in another unit, the lists that
// follow the pair, and the older model's shorter pair list.
#include "LevelUnits.h"
#include "Rounding.h"
#include "RZFiIds.h"
#include "RZFiParamAuto.h"
#include "RZFiTestHost.h"
#include "RZFistep1.h"
#include "RZFistep2.h"
#include "RZFistepNEIGHBOURHOOD.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

#include <string>
#include <vector>

namespace olvendra {
namespace {

using namespace measurement;

// googletest builds a new fixture for each test, so answers queued in one never reach another.
// Tests that loop over cases use a local answerer instead, so that the boxes counted belong to one
// case.
class StepChecks : public testing::Test {
protected:
    StepChecks()
    {
        // The bounds in the expected messages depend on the model: here the band ends at 2500 kHz,
        // while the older model's ends at 630 kHz.
        m_app.NewerModel();
    }
    // The settings as the wizard gives them to a sweep step (kHz).
    CMeasureSettings Given() const
    {
        CMeasureSettings s;
        s.m_dFreqStart = 24.0;
        s.m_dFreqStop = 2500.0;
        s.m_dFreqStep = 5.0;
        return s;
    }
    // The neighbourhood steps' settings: 100 kHz ± 20 kHz.
    CMeasureSettings Neighbourhood() const
    {
        CMeasureSettings s = Given();
        // For the neighbourhood steps the start field carries the centre and the stop field the
        // full width, so 100 and 40 mean 80 to 120 kHz.
        s.m_dFreqStart = 100.0;
        s.m_dFreqStop = 40.0;
        return s;
    }
    // The environment points into m_app, so a step built from it must not outlive the fixture.
    StepEnvironment Env() const { return {&m_app.m_setup, false, IDH_RZFI}; }
    std::string Field(plat::CDialog& d, int id) { return d.GetDlgItemText(id).toStdString(); }

    plat::ResourceModuleGuard m_module{"olvendra"};
    RecordsApp m_app;
    plat::TestAnswerer m_answerer;
};

TEST_F(StepChecks, AFieldOutOfItsBoundsShowsTheBoundsAndGetsItsLastValueBack)
{
    // The bounds follow from the other fields of Given(), which leave room for two steps. The stop
    // starts at 24 + 2 * 5 = 34, the start ends at 2500 - 2 * 5 = 2490, and the step may not
    // exceed 2500 - 24 = 2476. Each typed value lies just on the wrong side of one bound.
    struct Case {
        int id;
        const char* typed;
        std::string message;
    };
    const std::vector<Case> cases = {
        {IDC_FREQ_STOP, "20", "Значение должно быть между 34 и 2500."},
        {IDC_FREQ_STEP, "3000", "Значение должно быть между 1 и 2476."},
        {IDC_FREQ_START, "2495", "Значение должно быть между 24 и 2490."},
        {IDC_LEVEL, "11", "Значение должно быть между 0 и 10."},
    };
    for (const Case& c : cases) {
        plat::TestAnswerer answerer;
        // This answers the message box raised by the bad value. It is queued first although the
        // step dialog is shown first, which is why the message is entry 1 of Shown() below.
        answerer.Answer(plat::IDOK);
        std::string after;
        answerer.Dialog(IDD_ORDINARY).Text(c.id, c.typed).Call([&](plat::CDialog& d) { after = Field(d, c.id); })
            .End(plat::IDCANCEL);
        CRZFistep2 step(nullptr, Env());
        step.GiveMembers(Given(), 1, 1);
        EXPECT_EQ(step.RunModal(), plat::IDCANCEL);
        EXPECT_EQ(BoxTexts(answerer), (std::vector<std::string>{c.message})) << c.typed;
        EXPECT_NE(after, c.typed);
        ASSERT_EQ(answerer.Shown().size(), 2u);
        EXPECT_EQ(answerer.Shown()[1].type, plat::MB_ICONEXCLAMATION | plat::MB_OK);
    }
}

TEST_F(StepChecks, ResistancesAboveZeroAndTheNeighbourhoodInsideTheBand)
{
    // Two answers are queued because two messages come, in the order of typing. Zero is itself
    // refused for a resistance, and a centre of 2490 with half the width of 40 reaches 2510, above
    // the band's 2500.
    m_answerer.Answer(plat::IDOK);
    m_answerer.Answer(plat::IDOK);
    m_answerer.Dialog(IDD_NEIGHBOURHOOD)
        .Text(IDC_R1, "0")
        .Text(IDC_CENTRE, "2490")
        .End(plat::IDCANCEL);
    CRZFistepNEIGHBOURHOOD step(nullptr, Env());
    step.GiveMembers(Neighbourhood(), 1, 1);
    step.RunModal();
    EXPECT_EQ(BoxTexts(m_answerer), (std::vector<std::string>{"Значение должно быть больше 0",
                                                            "Верхняя граница окрестности должна быть меньше 2500."}));
}

TEST_F(StepChecks, CoarseStepsAboveOne)
{
    m_answerer.Answer(plat::IDOK);
    // The bound is exclusive: 1 itself is refused.
    m_answerer.Dialog(IDD_AUTO).Text(IDC_COARSE_STEPS, "1").End(plat::IDCANCEL);
    CRZFiParamAuto step(nullptr, Env());
    step.GiveMembers(Given(), 1, 1);
    step.RunModal();
    EXPECT_EQ(BoxTexts(m_answerer), (std::vector<std::string>{"Значение должно быть больше 1"}));
}

TEST_F(StepChecks, TheLevelIsShownAgainInTheUnitChosen)
{
    // All cases start from a level of 1 V; the expected text depends on both the unit and the load
    // typed into R2. The volt case checks that choosing the unit already in use changes nothing.
    struct Case {
        const char* r2;
        int unit;
        const char* shown;
    };
    for (const Case& c : {Case{"75", unitDBn, "-3.78"}, Case{"150", unitDBm, "2.24"}, Case{"75", unitVolt, "1.000"}}) {
        plat::TestAnswerer answerer;
        std::string shown, back, label;
        // The close-up notification is sent by hand after each selection, standing in for the user
        // closing the list.
        const auto closeUp = [](plat::CDialog& d) { d.SendCommand(IDC_INFO_TYPE, CBN_CLOSEUP); };
        answerer.Dialog(IDD_NEIGHBOURHOOD)
            .Text(IDC_R2, c.r2)
            .Select(IDC_INFO_TYPE, c.unit)
            .Call(closeUp)
            .Call([&](plat::CDialog& d) { shown = Field(d, IDC_LEVEL), label = Field(d, IDC_UNIT_LABEL); })
            .Select(IDC_INFO_TYPE, unitVolt)
            .Call(closeUp)
            .Call([&](plat::CDialog& d) { back = Field(d, IDC_LEVEL); })
            .End(plat::IDCANCEL);
        CRZFistepNEIGHBOURHOOD step(nullptr, Env());
        CMeasureSettings s = Neighbourhood();
        s.m_dLevel = 1.0;
        step.GiveMembers(s, 1, 1);
        step.RunModal();
        EXPECT_EQ(shown, c.shown) << c.unit;
        // Going back to volts must give the starting figure, so the detour through decibels may
        // not shift the level by as much as the third decimal.
        EXPECT_EQ(back, "1.000") << c.unit;
        EXPECT_EQ(label, LevelUnitLabel(c.unit).toStdString());
    }
}

TEST_F(StepChecks, WithOutputInformationTheLevelIsInDBnWithinSixtyDecibelsBelowTheCeiling)
{
    std::string unitLabel, shownLevel;
    int unitLine = -1;
    // One answer, for the message about -70.
    m_answerer.Answer(plat::IDOK);
    m_answerer.Dialog(IDD_NEIGHBOURHOOD)
        .Call([&](plat::CDialog& d) {
            unitLabel = Field(d, IDC_UNIT_LABEL);
            shownLevel = Field(d, IDC_LEVEL);
            unitLine = d.Item<QComboBox>(IDC_INFO_TYPE)->currentIndex();
        })
        .Text(IDC_LEVEL, "-70")
        .End(plat::IDOK);
    StepEnvironment env = Env();
    // With this flag the step shows dBn, although the settings hold volts and no unit is chosen in
    // the script.
    env.outInfo = true;
    CRZFistepNEIGHBOURHOOD step(nullptr, env);
    CMeasureSettings s = Neighbourhood();
    s.m_dLevel = 0.5;  // V
    step.GiveMembers(s, 1, 1);
    // OK still succeeds after the message, because the refused -70 has been replaced by the last
    // accepted level.
    ASSERT_EQ(step.RunModal(), plat::IDOK);
    EXPECT_EQ(unitLabel, " дБн");
    EXPECT_EQ(unitLine, unitDBn);
    // The expected text uses the same conversion function as the program, so this checks the
    // rounding to two decimals and the field, not the formula.
    EXPECT_EQ(shownLevel, plat::Format("%g", tessaprim::dRound(LevelInUnit(0.5, unitDBn, 75, 75), 2)));
    ASSERT_EQ(BoxTexts(m_answerer).size(), 1u);
    // The limits are read from the step because they are computed there; the test itself fixes
    // only their distance of 60 dB.
    EXPECT_EQ(BoxTexts(m_answerer)[0], plat::Format("Значение должно быть между %.15g и %.15g.", step.m_uMin, step.m_uMax));
    EXPECT_DOUBLE_EQ(step.m_uMax - step.m_uMin, 60.0);
    CMeasureSettings back;
    int mode = 1;
    step.TakeMembers(back, mode);
    // Rounding to 0.01 dB moves the level by at most 0.005 dB, about 0.06 %, or 0.0003 V at 0.5 V,
    // which is well inside the tolerance.
    EXPECT_NEAR(back.m_dLevel, 0.5, 1e-3);  // still volts (as the field rounds it), the rejected level not taken
    EXPECT_EQ(back.m_nUnit, unitDBn);
}

TEST_F(StepChecks, ListsAndFieldsFollowThePair)
{
    // The last two members say whether the resistance fields and the band list are visible for the
    // pair. Pair 0 has both, pair 3 has neither, and pair 7 has only the resistances.
    struct Case {
        int pair;
        QStringList ranges;
        bool resistances, band;
    };
    const std::vector<Case> cases = {
        {0, {"Авто", "10 мВ", "100 мВ", "1 В", "10 В", "100 В"}, true, true},
        {3, {"Авто", "100 mA", "1 A"}, false, false},
        {7, {"Авто", "100 мВ", "1 В", "10 В", "100 В"}, true, false},
    };
    for (const Case& c : cases) {
        plat::TestAnswerer answerer;
        QStringList ranges, loads;
        bool resistances = false, band = false;
        answerer.Dialog(IDD_NEIGHBOURHOOD)
            .Call([&](plat::CDialog& d) {
                auto* range = d.Item<QComboBox>(IDC_RANGE);
                for (int i = 0; i < range->count(); ++i)
                    ranges << range->itemText(i);
                auto* r1 = d.Item<QComboBox>(IDC_R1);
                for (int i = 0; i < r1->count(); ++i)
                    loads << r1->itemText(i);
                // isVisibleTo asks whether the control would show whenever the dialog does, so the
                // result does not depend on the dialog itself being on screen.
                resistances = d.GetDlgItem(IDC_R1)->isVisibleTo(&d) && d.GetDlgItem(IDC_R2_LABEL)->isVisibleTo(&d);
                band = d.GetDlgItem(IDC_BAND)->isVisibleTo(&d);
            })
            .End(plat::IDCANCEL, "dialog_1006_pair" + std::to_string(c.pair) + ".png");
        CRZFistepNEIGHBOURHOOD step(nullptr, Env());
        CMeasureSettings s = Neighbourhood();
        s.m_nPair = c.pair;
        if (c.pair == 7) {  // the LF band ends at 24 kHz
            // The neighbourhood becomes 12 ± 2 kHz, 10 to 14 kHz; the default one around 100 kHz
            // would lie outside this band.
            s.m_dFreqStart = 12.0;
            s.m_dFreqStop = 4.0;
        }
        step.GiveMembers(s, 1, 1);
        step.RunModal();
        EXPECT_EQ(ranges, c.ranges) << c.pair;
        // The load list is filled even where it is hidden: pair 3 still holds 75 and 150.
        EXPECT_EQ(loads, c.pair == 7 ? QStringList{"600"} : QStringList({"75", "150"})) << c.pair;
        EXPECT_EQ(resistances, c.resistances) << c.pair;
        EXPECT_EQ(band, c.band) << c.pair;
    }
}

TEST_F(StepChecks, EnterAndEscInTheFieldsNeitherGoOnNorCancel)
{
    // Starting from true makes the test fail if the callback never runs.
    bool ended = true;
    m_answerer.Dialog(IDD_NEIGHBOURHOOD)
        .Call([&](plat::CDialog& d) {
            for (auto [id, key] : {std::pair{IDC_CENTRE, Qt::Key_Return}, std::pair{IDC_R1, Qt::Key_Return},
                                   std::pair{IDC_LEVEL, Qt::Key_Escape}, std::pair{IDC_RANGE, Qt::Key_Escape}}) {
                QWidget* field = d.GetDlgItem(id);
                // A widget with a focus proxy hands its keyboard focus on, so the key is sent to
                // the proxy, where a real key press would arrive.
                QWidget* target = field->focusProxy() ? field->focusProxy() : field;
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QCoreApplication::sendEvent(target, &press);
            }
            // This has to be read inside the callback, because the scripted Cancel ends the dialog
            // right afterwards.
            ended = d.ModalEnded();
        })
        .End(plat::IDCANCEL);
    CRZFistepNEIGHBOURHOOD step(nullptr, Env());
    step.GiveMembers(Neighbourhood(), 1, 1);
    EXPECT_EQ(step.RunModal(), plat::IDCANCEL);
    EXPECT_FALSE(ended);
}

TEST_F(StepChecks, TheOlderModelListsNinePairs)
{
    struct Case {
        int given, line, chosenLine, pair;
    };
    for (const Case& c : {Case{3, 2, 1, 2}, Case{0, 0, 0, 0}, Case{9, 8, 8, 9}}) {
        // A separate app is needed because the fixture has already switched its own to the newer
        // model.
        RecordsApp older;  // m_bNewHF25 clear
        plat::TestAnswerer answerer;
        int lines = 0, shownLine = -1;
        std::string second;
        answerer.Dialog(IDD_PAIR)
            .Call([&](plat::CDialog& d) {
                auto* list = d.Item<QComboBox>(IDC_PAIR);
                lines = list->count();
                shownLine = list->currentIndex();
                second = list->itemText(1).toStdString();
            })
            .Select(IDC_PAIR, c.chosenLine)
            .End(plat::IDOK);
        CRZFistep1 step(nullptr, older.m_setup);
        CMeasureSettings s;
        s.m_nPair = c.given;
        step.GiveMembers(s, 1, 1);
        ASSERT_EQ(step.RunModal(), plat::IDOK);
        int mode = 1;
        step.TakeMembers(s, mode);
        EXPECT_EQ(lines, 9);
        EXPECT_EQ(second, "ГВЧ/ВЧ вольтметр");
        EXPECT_EQ(shownLine, c.line) << c.given;
        EXPECT_EQ(s.m_nPair, c.pair) << c.chosenLine;
    }
}

}  // namespace
}  // namespace olvendra
