// The panorama's wizard on its real dialogs, the test answerer playing the user: the first step
// with its start values on both models, "Отмена", the walk to the measurement dialog and back
// with the values last confirmed, the neighbourhood's hand-over, the measuring time and the
// selective voltmeter's slot around the measurement, and the table step's list.
#include "PanoramaIds.h"
#include "PanoramaTestHost.h"
#include "Panorama_SelVstep4.h"
#include "tagSetup.h"
#include "platform/dialog.h"
#include "platform/listctrl.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace zintobar {
namespace {

using namespace measurement;

const std::vector<int> kSweepFields = {IDC_FREQ_START, IDC_FREQ_STOP, IDC_FREQ_STEP, IDC_BAND, IDC_TIME,
                                       IDC_FULL_SCALE};

// The measurement dialog's members when it opened, and the selective voltmeter's slot then.
struct Measured {
    CMeasureSettings given;
    int mode = 0, step = 0, tizm3 = 0;
};

std::function<void(plat::CDialog&)> RecordMeasurement(Measured& m, const halvorsk::tagSetup& setup)
{
    return [&m, &setup](plat::CDialog& d) {
        auto& dialog = dynamic_cast<CPanorama_SelVstep4&>(d);
        dialog.TakeMembers(m.given, m.mode);
        m.step = dialog.m_nStep;
        m.tizm3 = setup.m_nTizm[3];
    };
}

TEST(PanoramaWizard, TheFirstStepShowsTheStartValuesOfEachModel)
{
    struct Case {
        bool newer;
        std::vector<std::string> fields;
        int rangeBack;
    };
    for (const Case& c : {Case{true, {"24", "2500", "1.74", "1.74 кГц", "0.3 c", "Авто"}, 6},
                          Case{false, {"24", "630", "1.74", "1.74 кГц", "0.3 c", "100 В"}, 5}}) {
        WizardRun run;
        if (c.newer)
            NewerModel(run.app.m_setup);
        Seen first;
        Measured measured;
        run.answerer.Dialog(IDD_ORDINARY).Call(Record(first, kSweepFields)).End(plat::IDOK);
        run.answerer.Dialog(IDD_SCHEME).End(plat::IDOK);
        run.answerer.Dialog(IDD_MEASURE).Call(RecordMeasurement(measured, run.app.m_setup)).End(plat::IDCANCEL);
        EXPECT_EQ(run.Go(), 0);
        EXPECT_EQ(first.caption, "Настройка параметров измерения панорамы с помощью селективного вольтметра, Шаг 1 из ...");
        EXPECT_EQ(first.fields, c.fields) << c.newer;
        EXPECT_EQ(measured.given.m_nRange, c.rangeBack) << c.newer;
        EXPECT_EQ(measured.given.m_nBand, 1);
        EXPECT_EQ(measured.given.m_dFreqStart, 24.0);  // kHz throughout
        EXPECT_EQ(measured.step, 3);
        EXPECT_EQ(measured.mode, 1);
    }
}

TEST(PanoramaWizard, CancelInTheFirstStepOpensNothingElse)
{
    WizardRun run;
    run.answerer.Dialog(IDD_ORDINARY).End(plat::IDCANCEL);
    EXPECT_EQ(run.Go(), 0);
    EXPECT_EQ(DialogsShown(run.answerer), (std::vector<unsigned>{IDD_ORDINARY}));
}

// "Назад" of the measurement dialog reopens the scheme as step 2, and "Назад" there the sweep
// step with the values last confirmed; its back button is there, unseen.
TEST(PanoramaWizard, BackFromTheMeasurementAndTheSchemeKeepsTheValuesLastConfirmed)
{
    WizardRun run;
    NewerModel(run.app.m_setup);
    Seen scheme, firstAgain;
    run.answerer.Dialog(IDD_ORDINARY).Text(IDC_FREQ_STOP, "2000").End(plat::IDOK, "dialog_1102_first.png");
    run.answerer.Dialog(IDD_SCHEME).End(plat::IDOK);
    run.answerer.Dialog(IDD_MEASURE).End(IDBACK);
    run.answerer.Dialog(IDD_SCHEME).Call(Record(scheme, {})).End(IDC_BACK);
    run.answerer.Dialog(IDD_ORDINARY).Call(Record(firstAgain, kSweepFields)).End(plat::IDCANCEL);
    EXPECT_EQ(run.Go(), 0);
    EXPECT_EQ(scheme.caption, "Настройка параметров измерения панорамы с помощью селективного вольтметра, Шаг 2 из ...");
    EXPECT_EQ(firstAgain.fields, (std::vector<std::string>{"24", "2000", "1.74", "1.74 кГц", "0.3 c", "Авто"}));
    EXPECT_EQ(DialogsShown(run.answerer),
              (std::vector<unsigned>{IDD_ORDINARY, IDD_SCHEME, IDD_MEASURE, IDD_SCHEME, IDD_ORDINARY}));
}

// Index 4 reaches the measurement as code 5 with its 1172 samples in the selective
// voltmeter's slot, whatever the pair; the slot has its old value again afterwards.
TEST(PanoramaWizard, TheMeasuringTimeHoldsTheSelectiveVoltmetersSlotWhileTheMeasurementRuns)
{
    WizardRun run;
    NewerModel(run.app.m_setup);
    run.app.m_setup.m_nTizm[3] = 4688;
    Measured measured;
    run.answerer.Dialog(IDD_ORDINARY).Select(IDC_TIME, 4).End(plat::IDOK);
    run.answerer.Dialog(IDD_SCHEME).End(plat::IDOK);
    run.answerer.Dialog(IDD_MEASURE).Call(RecordMeasurement(measured, run.app.m_setup)).End(IDBACK);
    run.answerer.Dialog(IDD_SCHEME).End(IDC_BACK);
    int shownIndex = -1;
    run.answerer.Dialog(IDD_ORDINARY)
        .Call([&](plat::CDialog& d) { shownIndex = d.Item<QComboBox>(IDC_TIME)->currentIndex(); })
        .End(plat::IDCANCEL);
    run.Go();
    EXPECT_EQ(measured.given.m_nTimeIndex, 5);
    // Handed 0.05 s; the dialog raises it to the slot's 50 ms / 400.
    EXPECT_DOUBLE_EQ(measured.given.m_dWait, 0.125);
    EXPECT_EQ(measured.tizm3, 1172);
    EXPECT_EQ(int(run.app.m_setup.m_nTizm[3]), 4688);
    EXPECT_EQ(shownIndex, 4);
}

// A procedure a loaded file set comes back from the measurement dialog: "Назад" twice opens its
// step, the neighbourhood as step 1. Centre 100 kHz and width 50 kHz reach the measurement as 75
// and 125; back in the record they are 100 and 50 again.
std::function<void(plat::CDialog&)> LoadedProcedure(int procedure)
{
    return [procedure](plat::CDialog& d) { dynamic_cast<CPanorama_SelVstep4&>(d).m_nProcedure = procedure; };
}

TEST(PanoramaWizard, TheNeighbourhoodIsHandedOverAsItsEdges)
{
    WizardRun run;
    NewerModel(run.app.m_setup);
    Measured measured;
    Seen neighbourhood;
    run.answerer.Dialog(IDD_ORDINARY).End(plat::IDOK);
    run.answerer.Dialog(IDD_SCHEME).End(plat::IDOK);
    run.answerer.Dialog(IDD_MEASURE).Call(LoadedProcedure(procedureNeighbourhood)).End(IDBACK);
    run.answerer.Dialog(IDD_SCHEME).End(IDC_BACK);
    run.answerer.Dialog(IDD_NEIGHBOURHOOD)
        .Call(Record(neighbourhood, {}))
        .Text(IDC_CENTRE, "100")
        .Text(IDC_WIDTH, "50")
        .Text(IDC_FREQ_STEP, "5")
        .End(plat::IDOK, "dialog_1106.png");
    run.answerer.Dialog(IDD_SCHEME).End(plat::IDOK);
    run.answerer.Dialog(IDD_MEASURE).Call(RecordMeasurement(measured, run.app.m_setup)).End(IDBACK);
    run.answerer.Dialog(IDD_SCHEME).End(plat::IDCANCEL);
    run.Go();
    EXPECT_EQ(neighbourhood.caption,
              "Настройка параметров снятия панорамы с помощью селективного вольтметра, Шаг 1 из ...");
    EXPECT_EQ(measured.given.m_dFreqStart, 75.0);
    EXPECT_EQ(measured.given.m_dFreqStop, 125.0);
    EXPECT_EQ(run.panorama.m_dFreqStart, 100.0);
    EXPECT_EQ(run.panorama.m_dFreqStop, 50.0);
}

// The table keeps thousandths of a hertz: 24 kHz is item data 24000000, a number outside
// 0..1000 is told and added all the same, 3.2 MHz is above the panorama's table; the main
// object's table holds hertz, shown again on the next visit.
TEST(PanoramaWizard, TheTableStepsListBecomesTheMainObjectsTableInHertz)
{
    WizardRun run;
    NewerModel(run.app.m_setup);
    std::vector<std::string> items;
    std::vector<plat::DWORD_PTR> data;
    run.answerer.Dialog(IDD_ORDINARY).End(plat::IDOK);
    run.answerer.Dialog(IDD_SCHEME).End(plat::IDOK);
    run.answerer.Dialog(IDD_MEASURE).Call(LoadedProcedure(procedureTable)).End(IDBACK);
    run.answerer.Dialog(IDD_SCHEME).End(IDC_BACK);
    run.answerer.Answer(plat::IDOK, "1000");  // 2500 is outside 0..1000
    run.answerer.Dialog(IDD_TABLE)
        .Text(IDC_FREQ_VALUE, "24")
        .Select(IDC_FREQ_UNIT, 1)
        .Click(IDC_ADD)
        .Text(IDC_FREQ_VALUE, "2500")
        .Select(IDC_FREQ_UNIT, 0)
        .Click(IDC_ADD)
        .Text(IDC_FREQ_VALUE, "3.2")
        .Select(IDC_FREQ_UNIT, 2)
        .Click(IDC_ADD)
        .Call([&](plat::CDialog& d) {
            const auto* list = d.Item<plat::CListCtrl>(IDC_FREQ_LIST);
            for (int i = 0; i < list->GetItemCount(); ++i) {
                items.push_back(list->GetItemText(i, 0).toStdString());
                data.push_back(list->GetItemData(i));
            }
        })
        .End(plat::IDOK, "dialog_1101.png");
    run.answerer.Dialog(IDD_SCHEME).End(IDC_BACK);
    std::string shownAgain;
    run.answerer.Dialog(IDD_TABLE)
        .Call([&](plat::CDialog& d) { shownAgain = d.Item<plat::CListCtrl>(IDC_FREQ_LIST)->GetItemText(1, 0).toStdString(); })
        .End(plat::IDCANCEL);
    run.Go();
    EXPECT_EQ(items, (std::vector<std::string>{"2500.000 Гц", " 24.000 кГц"}));
    EXPECT_EQ(data, (std::vector<plat::DWORD_PTR>{2500000, 24000000}));
    EXPECT_EQ(run.panorama.m_arrFreqTable, (std::vector<double>{2500.0, 24000.0}));
    EXPECT_EQ(shownAgain, " 24.000 кГц");
}

}  // namespace
}  // namespace zintobar
