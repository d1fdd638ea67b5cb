// CRZFistep4_old: its template, four graphs, readings with waits and its files.
#include "RZFistep4_old.h"

#include "RZFiIds.h"
#include "StepControls.h"
#include "StepTemplate.h"
#include "StringHelpers.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QProgressBar>

#include <cmath>

namespace olvendra {

namespace {

using measurement::IDBACK;
using plat::DialogControl;
using plat::WS_HIDDEN;

// Builds the template on the first call and keeps it in a function-local static, so later dialogs
// share one constant copy. The four graph places are hidden group boxes whose ids PlaceGraphs
// passes on, so an id changed here must change there too.
const plat::DialogTemplate& Step4OldTemplate()
{
    static const plat::DialogTemplate tmpl = [] {
        // Top of the button row: the progress group above ends at 318 + 27 = 345, and buttons 14
        // high end at 364 of the template's 370.
        const int y = 350;
        // The graph places form a grid: columns at 5 and 5 + 310 + 5 = 320, rows at 17 and 17 +
        // 148 + 3 = 168. The second row ends at 316, just above the progress group at 318, so a
        // taller graph means moving everything below it.
        plat::DialogTemplate t{635, 370, {
            {DialogControl::label, plat::IDC_STATIC, {8, 5, 34, 9}, "Частота", "Frequency"},
            {DialogControl::label, measurement::IDC_CURRENT_FREQ, {44, 5, 90, 9}, ""},
            {DialogControl::label, plat::IDC_STATIC, {140, 5, 10, 9}, "R"},
            {DialogControl::label, IDC_R_READOUT, {152, 5, 40, 9}, ""},
            {DialogControl::label, plat::IDC_STATIC, {196, 5, 14, 9}, "|Z|"},
            {DialogControl::label, IDC_Z_READOUT, {212, 5, 40, 9}, ""},
            {DialogControl::label, plat::IDC_STATIC, {256, 5, 10, 9}, "X"},
            {DialogControl::label, IDC_X_READOUT, {268, 5, 40, 9}, ""},
            {DialogControl::label, plat::IDC_STATIC, {312, 5, 12, 9}, "Fi"},
            {DialogControl::label, IDC_FI_READOUT, {326, 5, 40, 9}, ""},
            {DialogControl::label, plat::IDC_STATIC, {370, 5, 14, 9}, "Um"},
            {DialogControl::label, IDC_UM_READOUT, {386, 5, 46, 9}, ""},
            {DialogControl::label, plat::IDC_STATIC, {436, 5, 14, 9}, "Us"},
            {DialogControl::label, IDC_US_READOUT, {452, 5, 46, 9}, ""},
            {DialogControl::label, plat::IDC_STATIC, {502, 5, 14, 9}, "Im"},
            {DialogControl::label, IDC_IM_READOUT, {518, 5, 46, 9}, ""},
            {DialogControl::label, plat::IDC_STATIC, {568, 5, 14, 9}, "R2"},
            {DialogControl::label, IDC_R0_READOUT, {584, 5, 46, 9}, ""},
            {DialogControl::group, IDC_GRAPH_R, {5, 17, 310, 148}, "", nullptr, WS_HIDDEN},
            {DialogControl::group, IDC_GRAPH_Z, {320, 17, 310, 148}, "", nullptr, WS_HIDDEN},
            {DialogControl::group, IDC_GRAPH_X, {5, 168, 310, 148}, "", nullptr, WS_HIDDEN},
            {DialogControl::group, IDC_GRAPH_FI, {320, 168, 310, 148}, "", nullptr, WS_HIDDEN},
            {DialogControl::group, measurement::IDC_PROGRESS_GROUP, {5, 318, 625, 27}, ""},
            {DialogControl::custom, measurement::IDC_PROGRESS, {11, 329, 613, 11}, "", nullptr, 0, measurement::NewProgress},
            {DialogControl::button, measurement::IDC_START_STOP, {8, y, 56, 14}, "&Старт", "&Start",
             plat::BS_DEFPUSHBUTTON},
            {DialogControl::button, IDBACK, {70, y, 56, 14}, "Назад", "Back"},
            {DialogControl::button, plat::IDHELP, {506, y, 56, 14}, "Помощь", "Help"},
            {DialogControl::button, plat::IDCANCEL, {571, y, 56, 14}, "Выход", "Exit"},
            // Not shown: they take part in the data exchange and the files only.
            {DialogControl::button, measurement::IDC_LOAD_CHARACTER, {132, y, 56, 14}, "Загрузить", "Load", WS_HIDDEN},
            {DialogControl::button, measurement::IDC_SAVE_CHARACTER, {194, y, 56, 14}, "Сохранить", "Save", WS_HIDDEN},
            {DialogControl::button, measurement::IDC_REFINE, {256, y, 60, 14}, "Уточнение хар-ки", "Refine", WS_HIDDEN},
            {DialogControl::button, IDC_UNDO_OLD, {8, 2, 14, 12}, "UNDO_", nullptr, WS_HIDDEN},
            {DialogControl::button, IDC_REDO_OLD, {8, 2, 14, 12}, "REDO", nullptr, WS_HIDDEN},
            {DialogControl::button, IDC_3DB_OLD, {8, 2, 20, 12}, "3 дБ", "3 dB", WS_HIDDEN},
        }};
        // Has to happen inside the initializer, because the finished template is const. The layout
        // below names overlay and scan controls that the list above does not hold.
        AddUnseenMeasureControls(t.items);
        return t;
    }();
    return tmpl;
}

measurement::MeasureDialogLayout Step4OldLayout()
{
    using namespace measurement;
    MeasureDialogLayout l;
    // IDC_START_STOP is left out on purpose of this list: the same button must stay usable to stop
    // the run.
    l.runLocked = {IDBACK, plat::IDHELP, plat::IDCANCEL, IDC_SAVE_CHARACTER, IDC_LOAD_CHARACTER, IDC_REFINE,
                   IDC_3DB_OLD, IDC_OVERLAY, IDC_SCAN, IDC_ATTENUATION};
    l.readouts = {IDC_R_READOUT, IDC_Z_READOUT, IDC_X_READOUT, IDC_FI_READOUT, IDC_UM_READOUT, IDC_US_READOUT,
                  IDC_R0_READOUT, IDC_IM_READOUT};
    // One entry only, in step with PlaceGraphs, which gives an undo button to the R graph alone.
    l.graphButtons = {{0, IDC_UNDO_OLD, IDC_3DB_OLD}};
    l.viewOnlyDisabled = {IDBACK, IDC_START_STOP, IDC_SCAN};
    l.idleGroupText = IDS_MEASURING;
    l.viewOnlyCaption = IDS_VIEW_CAPTION;
    // An extension in neither list is not saved: choosing r.grz here leaves no file. The two
    // filter strings differ, the first offering neither .afz nor .chr, and each is a row of
    // description and pattern pairs closed by a double bar.
    l.files = {{11, 11, 1}, {"afc", "afz"}, {"txt", "chr"}, "afc",
               "Файлы значений АЧХ (*.afc)|*.afc|Текстовый файл (*.txt)|*.txt|Все файлы (*.*)|*.*||",
               "Файлы значений АЧХ (*.afc)|*.afc|Файлы значений затухания АЧХ (*.afz)|*.afz|"
               "Текстовый файл (*.txt)|*.txt|Файлы значений(*.chr)|*.chr|Все файлы (*.*)|*.*||"};
    return l;
}

}  // namespace

CRZFistep4_old::CRZFistep4_old(QWidget* parent, std::optional<CPluginHost> host)
    : CRZFistep4(IDD_MEASURE_OLD, parent, std::move(host), Step4OldLayout())
{
    // The order R, |Z|, X, Fi is a contract: ShowValues uses the same index for m_graphs, for its
    // readouts and for AddPointToColl, so a graph moved here must move in all three.
    m_graphs = {&m_graphR, &m_graphZ, &m_graphX, &m_graphFi};
}

void CRZFistep4_old::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Step4OldTemplate());
    setWindowTitle(measurement::TemplateText("Измерение R, |Z|, X, Fi", "R, |Z|, X, Fi measurement"));
}

void CRZFistep4_old::PlaceGraphs()
{
    AddTips(IDC_UNDO_OLD, IDC_REDO_OLD, IDC_3DB_OLD, IDS_UNDO_TIP, IDS_REDO_TIP, IDS_3DB_TIP);
    // The last argument is the undo button's id; the other three graphs pass 0 and get none.
    PlaceGraph(m_graphR, kDrawingType, "R", IDC_GRAPH_R, IDC_UNDO_OLD);
    PlaceGraph(m_graphZ, kDrawingType, "Z", IDC_GRAPH_Z, 0);
    PlaceGraph(m_graphX, kDrawingType, "X", IDC_GRAPH_X, 0);
    PlaceGraph(m_graphFi, kDrawingType, "Fi", IDC_GRAPH_FI, 0);
}

void CRZFistep4_old::AddPointToColl(double x, double y, int graph)
{
    graph::CGraphAFC* graphs[] = {&m_graphR, &m_graphZ, &m_graphX, &m_graphFi};
    // An index outside 0..3 falls back to the R graph, so 4 or -1 adds to R instead of reading
    // past the array. The level and both resistances go along with each point as they are at this
    // moment.
    graphs[graph >= 0 && graph <= 3 ? graph : 0]->AddPointToColl(x, y, m_dLevel, m_dR1, m_dR2);
}

// An infinite value (no current) is shown but not drawn.
void CRZFistep4_old::ShowValues(const measurement::SweepPoint& point)
{
    // Values is virtual, so this takes the override that passes false to ComputeRZFi. With it a
    // zero current stays zero and R comes out infinite, which the checks below rely on.
    const RZFiValues v = Values(point);
    const std::pair<int, double> values[] = {{IDC_R_READOUT, v.R}, {IDC_Z_READOUT, v.Z}, {IDC_X_READOUT, v.X},
                                             {IDC_FI_READOUT, v.Fi}};
    for (int k = 0; k < 4; ++k) {
        const auto [id, value] = values[k];
        // For an undetermined point R, X and Fi show the fixed text and get no point, while |Z|
        // still shows its number and is drawn.
        const bool undetermined = k != 1 && Undetermined(v);  // |Z| is the readings' own ratio
        // Each value is tested by itself, and NaN is kept out as well as infinity, so the four
        // graphs may hold different numbers of points after the same sweep.
        if (std::isfinite(value) && !undetermined)
            AddPointToColl(point.Freq, value, k);
        SetDlgItemText(id, QString::fromStdString(undetermined ? kUndetermined : plat::Format("%0.2f", value)));
        m_graphs[size_t(k)]->ShowGraph();
    }
    // Comes last because after a Stop it empties the readouts, which the loop above has just
    // filled.
    ShowMeterReadouts(v);
}

RZFiSweepParameters CRZFistep4_old::SweepParameters() const
{
    // The base fills the whole set first; the two lines after it override single fields and would
    // be lost if they came before.
    RZFiSweepParameters p = CRZFistep4::SweepParameters();
    p.startRange = m_nRunRange;
    // Makes the sweep wait after every read and test the ranges once all three reads are in.
    p.waitAfterReads = true;
    return p;
}

// Sets up the R graph alone, since this dialog's files hold no other. Frequencies, level,
// resistances and pair are taken from the members, so these must already have their loaded values
// when this runs.
void CRZFistep4_old::InitializeAfterLoad()
{
    ShowControlsOfPair(kRZFiPairControls, AmmeterPair());
    m_graphR.SetMinMaxX(m_dFreqStart, m_dFreqStop);
    m_graphR.SetConvertParams(m_dLevel, m_dR1, m_dR2);
    OnZatuchOnOff();
}

}  // namespace olvendra
