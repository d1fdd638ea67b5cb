// CRZFistep4: the template, the opening, the sweep's parameters and the point handling.
#include "RZFistep4.h"

#include "RZFiIds.h"
#include "RZFiSpecification.h"
#include "StepControls.h"
#include "StepTemplate.h"
#include "StringHelpers.h"
#include "tagSetup.h"
#include "platform/dialogtemplate.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/tooltipctrl.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QProgressBar>

#include <fstream>
#include <limits>

namespace olvendra {

namespace {

using measurement::IDBACK;
using plat::DialogControl;
using plat::WS_HIDDEN;

// The readouts of the last point: R, |Z|, Us, Um, R2, Im.
const std::vector<int> kReadouts{IDC_R_READOUT, IDC_Z_READOUT, IDC_UM_READOUT, IDC_US_READOUT, IDC_R0_READOUT,
                                 IDC_IM_READOUT};

// Built once and shared by every dialog of this class. The two hidden group boxes only mark the
// areas of the graphs; PlaceGraphs hands their ids to PlaceGraph together with the undo buttons.
const plat::DialogTemplate& Step4Template()
{
    static const plat::DialogTemplate tmpl = [] {
        const int y = 350;
        plat::DialogTemplate t{395, 370, {
            {DialogControl::label, plat::IDC_STATIC, {8, 5, 34, 9}, "Частота", "Frequency"},
            {DialogControl::label, measurement::IDC_CURRENT_FREQ, {44, 5, 110, 9}, ""},
            {DialogControl::label, plat::IDC_STATIC, {170, 5, 10, 9}, "R"},
            {DialogControl::label, IDC_R_READOUT, {182, 5, 60, 9}, ""},
            {DialogControl::label, plat::IDC_STATIC, {260, 5, 14, 9}, "|Z|"},
            {DialogControl::label, IDC_Z_READOUT, {276, 5, 60, 9}, ""},
            {DialogControl::group, IDC_GRAPH_R, {5, 17, 385, 148}, "", nullptr, WS_HIDDEN},
            {DialogControl::group, IDC_GRAPH_Z, {5, 168, 385, 148}, "", nullptr, WS_HIDDEN},
            {DialogControl::custom, IDC_UNDO_R, {374, 19, 14, 12}, "UNDO_", nullptr, 0, measurement::NewUndoButton},
            {DialogControl::button, IDC_REDO_R, {360, 19, 14, 12}, "REDO", nullptr, WS_HIDDEN},
            {DialogControl::button, IDC_3DB_R, {340, 19, 20, 12}, "3 дБ", "3 dB", WS_HIDDEN},
            {DialogControl::custom, IDC_UNDO_Z, {374, 170, 14, 12}, "UNDO_", nullptr, 0, measurement::NewUndoButton},
            {DialogControl::button, IDC_REDO_Z, {360, 170, 14, 12}, "REDO", nullptr, WS_HIDDEN},
            {DialogControl::button, IDC_3DB_Z, {340, 170, 20, 12}, "3 дБ", "3 dB", WS_HIDDEN},
            {DialogControl::group, measurement::IDC_PROGRESS_GROUP, {5, 318, 385, 27}, ""},
            {DialogControl::custom, measurement::IDC_PROGRESS, {11, 329, 373, 11}, "", nullptr, 0, measurement::NewProgress},
            {DialogControl::button, measurement::IDC_START_STOP, {8, y, 56, 14}, "&Старт", "&Start",
             plat::BS_DEFPUSHBUTTON},
            {DialogControl::button, IDBACK, {70, y, 56, 14}, "Назад", "Back"},
            {DialogControl::button, measurement::IDC_LOAD_CHARACTER, {132, y, 56, 14}, "Загрузить", "Load"},
            {DialogControl::button, measurement::IDC_SAVE_CHARACTER, {194, y, 56, 14}, "Сохранить", "Save"},
            {DialogControl::button, plat::IDHELP, {256, y, 56, 14}, "Помощь", "Help"},
            {DialogControl::button, plat::IDCANCEL, {331, y, 56, 14}, "Выход", "Exit"},
            // Not shown: they take part in the data exchange and the files only.
            {DialogControl::button, measurement::IDC_REFINE, {8, 2, 60, 14}, "Уточнение хар-ки", "Refine",
             WS_HIDDEN | plat::WS_DISABLED},
            {DialogControl::label, IDC_US_READOUT, {8, 2, 40, 9}, "", nullptr, WS_HIDDEN},
            {DialogControl::label, IDC_UM_READOUT, {8, 2, 40, 9}, "", nullptr, WS_HIDDEN},
            {DialogControl::label, IDC_R0_READOUT, {8, 2, 40, 9}, "", nullptr, WS_HIDDEN},
            {DialogControl::label, IDC_IM_READOUT, {8, 2, 40, 9}, "", nullptr, WS_HIDDEN},
        }};
        // DoDataExchange binds several of these ids, among them the attenuation check box, R1, R2
        // and the marks, so the template must contain them although they start hidden.
        AddUnseenMeasureControls(t.items);
        return t;
    }();
    return tmpl;
}

// Describes to the base dialog which controls are locked during a run, which are readouts and
// which files it handles. The numbers in graphButtons are positions in m_graphs, 0 for R and 1 for
// Z, so the two lists must keep the same order.
measurement::MeasureDialogLayout Step4Layout()
{
    using namespace measurement;
    MeasureDialogLayout l;
    l.runLocked = {IDBACK, plat::IDHELP, plat::IDCANCEL, IDC_SAVE_CHARACTER, IDC_LOAD_CHARACTER, IDC_REFINE,
                   IDC_3DB_R, IDC_OVERLAY, IDC_SCAN, IDC_ATTENUATION};
    l.readouts = kReadouts;
    l.graphButtons = {{0, IDC_UNDO_R, IDC_3DB_R}, {1, IDC_UNDO_Z, IDC_3DB_Z}};
    l.viewOnlyDisabled = {IDBACK, IDC_START_STOP, IDC_SCAN};
    l.idleGroupText = IDS_MEASURING;
    l.viewOnlyCaption = IDS_VIEW_CAPTION;
    l.files = {{11, 11, 2}, {"grz"}, {"txt", "chr"}, "grz",
               "Файлы значений R,Z (*.grz)|*.grz|Текстовый файл (*.txt)|*.txt|Все файлы (*.*)|*.*||",
               "Файлы значений АЧХ (*.grz)|*.grz|Текстовый файл (*.txt)|*.txt|Все файлы (*.*)|*.*||"};
    return l;
}

}  // namespace

// The resistor fields and the attenuation box that OnInitDialog passes to ShowControlsOfPair for
// an ammeter pair.
const measurement::PairControls kRZFiPairControls{
    {measurement::IDC_R1, measurement::IDC_R2, IDC_R1_TEXT, IDC_R2_TEXT, measurement::IDC_R1_OHM,
     measurement::IDC_R2_OHM},
    IDC_ATTENUATION, IDS_ATTENUATION, IDS_RESISTANCE};

// Appends to the caller's list and leaves what is there. The items all sit at 8, 2 on top of one
// another, which does no harm while they stay hidden; one that is to be shown needs a place of its
// own.
void AddUnseenMeasureControls(std::vector<plat::DialogItem>& items)
{
    items.insert(items.end(), {
        {DialogControl::check, IDC_ATTENUATION, {8, 2, 80, 10}, "Рабочее затухание", "Operating attenuation",
         WS_HIDDEN},
        {DialogControl::label, IDC_R1_TEXT, {8, 2, 10, 9}, "R1", nullptr, WS_HIDDEN},
        {DialogControl::custom, measurement::IDC_R1, {8, 2, 40, 12}, "", nullptr, WS_HIDDEN, measurement::NewTeskEdit},
        {DialogControl::label, measurement::IDC_R1_OHM, {8, 2, 14, 9}, "Ом", "Ohm", WS_HIDDEN},
        {DialogControl::label, IDC_R2_TEXT, {8, 2, 10, 9}, "R2", nullptr, WS_HIDDEN},
        {DialogControl::custom, measurement::IDC_R2, {8, 2, 40, 12}, "", nullptr, WS_HIDDEN, measurement::NewTeskEdit},
        {DialogControl::label, measurement::IDC_R2_OHM, {8, 2, 14, 9}, "Ом", "Ohm", WS_HIDDEN},
        {DialogControl::label, IDC_LEVEL_MARK, {8, 2, 80, 9}, "", nullptr, WS_HIDDEN},
        {DialogControl::label, IDC_M1, {8, 2, 80, 9}, "", nullptr, WS_HIDDEN},
        {DialogControl::label, IDC_M2, {8, 2, 80, 9}, "", nullptr, WS_HIDDEN},
        {DialogControl::label, IDC_DF, {8, 2, 80, 9}, "", nullptr, WS_HIDDEN},
        {DialogControl::check, IDC_OVERLAY, {8, 2, 80, 10}, "Наложение графика", "Overlay", WS_HIDDEN},
        {DialogControl::check, measurement::IDC_SCAN, {8, 2, 80, 10}, "Режим сканирования", "Scan mode", WS_HIDDEN},
        {DialogControl::label, IDC_TZERO_LABEL, {8, 2, 30, 9}, "T нуль", "T zero", WS_HIDDEN},
        {DialogControl::custom, IDC_TZERO, {8, 2, 40, 12}, "", nullptr, WS_HIDDEN, measurement::NewTeskEdit},
    });
}

// Hands this dialog's own template id and layout to the constructor below, which can also take
// others.
CRZFistep4::CRZFistep4(QWidget* parent, std::optional<CPluginHost> host)
    : CRZFistep4(IDD_MEASURE, parent, std::move(host), Step4Layout())
{
}

CRZFistep4::CRZFistep4(plat::UINT templateId, QWidget* parent, std::optional<CPluginHost> host,
                       measurement::MeasureDialogLayout layout)
    : measurement::CMeasureDialog(templateId, parent, std::move(host), std::move(layout))
{
    m_nIDHelp = IDH_RZFI;
    // Starting values for the two resistances. They are bound to the R1 and R2 fields and go with
    // the level into each graph's conversion parameters and each added point.
    m_dR1 = 75.0;
    m_dR2 = 400.0;
    m_dFreqStart = m_dFreqStop = m_dFreqStep = 0.0;
    m_dLevel = 0.0;
    // The position in this list is the graph index used by Characteristic and by the layout's
    // graphButtons. The graphs are members, so the list holds plain pointers and owns nothing.
    m_graphs = {&m_graphR, &m_graphZ};
}

// Stopping in the base destructor would be too late: this class's members are destroyed before it
// runs, while the callback given to the sweep in OnProcess still refers to the dialog.
CRZFistep4::~CRZFistep4()
{
    Worker().Stop();  // the sweep uses this dialog's members
}

// One fixed file for all runs; ShowValues only appends to it, so it grows from one measurement to
// the next.
std::string CRZFistep4::LogPath() { return plat::DataRoot() + "/RZFI.txt"; }

void CRZFistep4::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Step4Template());
    setWindowTitle(measurement::TemplateText("Измерение R, |Z|", "R, |Z| measurement"));
}

// Only the fields listed here move between controls and members. The R, |Z| and meter readouts are
// not among them: ShowValues and ShowMeterReadouts write those straight to the controls.
void CRZFistep4::DoDataExchange(plat::CDataExchange* pDX)
{
    halvorsk::CDialogM::DoDataExchange(pDX);
    plat::DDX_Text(pDX, measurement::IDC_CURRENT_FREQ, m_strFreq);
    plat::DDX_Check(pDX, IDC_ATTENUATION, m_bAttenuation);
    plat::DDX_Text(pDX, measurement::IDC_R1, m_dR1);
    plat::DDX_Text(pDX, measurement::IDC_R2, m_dR2);
    plat::DDX_Text(pDX, IDC_DF, m_strDF);
    plat::DDX_Text(pDX, IDC_M1, m_strM1);
    plat::DDX_Text(pDX, IDC_M2, m_strM2);
    plat::DDX_Text(pDX, IDC_LEVEL_MARK, m_strLevel);
    plat::DDX_Check(pDX, IDC_OVERLAY, m_bOverlay);
    plat::DDX_Check(pDX, measurement::IDC_SCAN, m_bScan);
    plat::DDX_Text(pDX, IDC_TZERO, m_dTZero);
}

// The ids passed with each graph tie it to its hidden group box and its undo button in the
// template, so a graph moved in the template needs no change here.
void CRZFistep4::PlaceGraphs()
{
    AddTips(IDC_UNDO_R, IDC_REDO_R, IDC_3DB_R, IDS_UNDO_TIP, IDS_REDO_TIP, IDS_3DB_TIP);
    PlaceGraph(m_graphR, kDrawingType, "R", IDC_GRAPH_R, IDC_UNDO_R);
    PlaceGraph(m_graphZ, kDrawingType, "Z", IDC_GRAPH_Z, IDC_UNDO_Z);
}

// The graphs have to be placed before they are given axes and types, and the view-only state is
// applied last, over whatever the earlier steps have enabled.
plat::BOOL CRZFistep4::OnInitDialog()
{
    // The member is bound to the check box, so it is set before the base call, where the first
    // data exchange belongs in the MFC pattern; set later, it would not reach the box.
    if (m_nUnit != 0)
        m_bAttenuation = 1;
    halvorsk::CDialogM::OnInitDialog();
    PlaceGraphs();
    ClearReadouts();
    if (AmmeterPair())
        ShowControlsOfPair(kRZFiPairControls, true);
    // Comes before the loop because the loop gives m_dFreqStart and m_dFreqStop to the graphs as
    // the limits of their X axes.
    TakeTableRange();
    for (size_t k = 0; k < m_graphs.size(); ++k) {
        graph::CGraphAFC* g = &Characteristic(int(k));
        g->SetMinMaxX(m_dFreqStart, m_dFreqStop);
        g->ClearColl();
        g->SetConvertParams(m_dLevel, m_dR1, m_dR2);
        // With an ammeter pair neither graph gets its type in this loop; R is given type 1 below
        // and Z keeps the type it has.
        if (!AmmeterPair())
            g->SetTypeGraph(6);
    }
    if (AmmeterPair())
        m_graphR.SetTypeGraph(1);
    SetDlgItemText(measurement::IDC_PROGRESS_GROUP, measurement::ResourceText(IDS_MEASURING));
    ApplyViewOnly();
    return plat::TRUE;
}

plat::BOOL CRZFistep4::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // Only a click on the attenuation box is handled here and ends here; other notifications from
    // that box, and all other commands, go on to the base dialog.
    if (plat::LOWORD(wParam) == IDC_ATTENUATION && plat::HIWORD(wParam) == plat::BN_CLICKED) {
        OnZatuchOnOff();
        return plat::TRUE;
    }
    return measurement::CMeasureDialog::OnCommand(wParam, lParam);
}

// The state is read from the control, since a click does not bring it into the member by itself.
// The graph type then depends on two things: with an ammeter pair it is 4 when checked and 1 when
// not, otherwise 2 and 0. Only the R graph is switched, and the unchecked ammeter case gives the
// same type 1 as OnInitDialog.
void CRZFistep4::OnZatuchOnOff()
{
    m_bAttenuation = IsDlgButtonChecked(IDC_ATTENUATION);
    m_graphR.SetTypeGraph(AmmeterPair() ? (m_bAttenuation ? 4 : 1) : (m_bAttenuation ? 2 : 0));
}

// The refine dialog works on copies. After a cancel nothing here has changed, and after OK the
// entered range goes to StartRefinement as arguments, without being written to this dialog's
// fields in this method.
void CRZFistep4::OnAfcSpecification()
{
    CRZFiSpecification refine(nullptr);
    refine.m_dFreqStart = m_dFreqStart;
    refine.m_dFreqStop = m_dFreqStop;
    refine.m_dFreqStep = m_dFreqStep;
    refine.m_nRange = m_nRange;
    refine.m_nPair = m_nPair;
    refine.m_nUnit = m_nUnit;
    if (refine.DoModal() == plat::IDOK)
        StartRefinement(refine.m_dFreqStart, refine.m_dFreqStop, refine.m_dFreqStep, refine.m_nRange);
}

graph::CGraphAFC& CRZFistep4::Characteristic(int index)
{
    // at() throws std::out_of_range for a bad index, and a negative one becomes a huge size_t and
    // throws too. The cast is unchecked, so a graph of another class must not be put into
    // m_graphs.
    return *static_cast<graph::CGraphAFC*>(m_graphs.at(size_t(index)));  // every graph here is one
}

// Graph 1 is Z. Indexes 2 and 3 are dropped, as this dialog has no such graphs, and any other
// index goes to R.
void CRZFistep4::AddPointToColl(double x, double y, int graph)
{
    if (graph == 2 || graph == 3)
        return;
    (graph == 1 ? m_graphZ : m_graphR).AddPointToColl(x, y, m_dLevel, m_dR1, m_dR2);
}

// The values are matched to the fields of RZFiSweepParameters by position alone. Many neighbours
// are plain numbers, so a field moved or inserted there can shift values here without a compile
// error. The run's step becomes `step`, while the dialog's m_dFreqStep becomes `fineStep`. The
// closing 2 and false are the start range and the choice of reading without the older dialog's
// waits.
RZFiSweepParameters CRZFistep4::SweepParameters() const
{
    return {m_nPair, m_nRunProcedure, m_dRunStart, m_dRunStop, m_dRunStep, m_dFreqStep, m_nCoarseSteps,
            m_nFilterType, m_dLevel, m_nBand, m_arrFreqTable, m_bScan != 0, 2, false};
}

// Without a host all three pointers are null, which the sweep accepts: it then fills no request
// record, takes 0 for the measuring-time codes and does no ranging. With one, the pointers still
// belong to the application.
RZFiRecords CRZFistep4::Records() const
{
    if (!Host())
        return {};
    CHollcarnAppBase& app = Host()->App();
    return {app.m_pSetup, app.m_pSelVW, app.m_pVirtualPribor};
}

// The results record starts from the dialog's current threshold and left count, so a run that sets
// neither hands the old values back. Both are copied back whatever Run returns.
unsigned CRZFistep4::OnProcess()
{
    RZFiSweepResults results{m_dThreshold, m_nLeftCount};
    // The callback gives the sweep the same R that the graph shows, so the extreme is sought among
    // drawn points only. It captures `this` and must not be called once the dialog is gone.
    CRZFiSweep sweep(Worker(), SweepParameters(), Records(),
                     [this](const measurement::SweepPoint& p) { return DrawnR(p); }, results);
    const unsigned result = sweep.Run();
    m_dThreshold = results.threshold;
    m_nLeftCount = results.leftCount;
    return result;
}

void CRZFistep4::OffPribor() { CRZFiSweep::OffPribor(Worker(), m_nPair); }

void CRZFistep4::OnStep(plat::WPARAM kind, const measurement::SweepPoint& point)
{
    // Each point arrives as two records, the frequency first and the values after it. A frequency
    // record that comes when no run is on is dropped, but a values record is still drawn and
    // logged, so a reading already taken is not lost.
    if (kind == measurement::kPointFrequencySet) {
        if (m_bRunning)
            ShowFrequencySet(point);
        return;
    }
    ShowValues(point);
}

void CRZFistep4::ShowFrequencySet(const measurement::SweepPoint& point)
{
    SetFreqOnScreen(point.Freq);
    ShowStepProgress(point);
}

// Only pairs 0 and 1 supply the three readings that the check needs; for the others MeasurePoint
// fills Value1 alone. By ComputeRZFi, a level of 1 V with U3 0.4, U2 0.6 and I 0.002 A gives U1
// 0.6, a resistance of -75 and |Z| 300. The error allowed is 9, and -75 lies below -9, so R is
// undetermined although v.R holds 75.
bool CRZFistep4::Undetermined(const RZFiValues& v) const
{
    return !v.possible && (m_nPair == 0 || m_nPair == 1);
}

// Not-a-number tells the sweep that the point has no R to compare. ShowValues makes the same
// Undetermined test, so the search and the graph agree on which points count.
double CRZFistep4::DrawnR(const measurement::SweepPoint& point) const
{
    const RZFiValues v = Values(point);
    return Undetermined(v) ? std::numeric_limits<double>::quiet_NaN() : v.R;
}

// Readings no impedance gives leave R undetermined: it is neither drawn nor shown as a number.
void CRZFistep4::ShowValues(const measurement::SweepPoint& point)
{
    const RZFiValues v = Values(point);
    const bool undetermined = Undetermined(v);
    if (!undetermined)
        AddPointToColl(point.Freq, v.R, 0);
    SetDlgItemText(IDC_R_READOUT, QString::fromStdString(undetermined ? kUndetermined : plat::Format("%0.2f", v.R)));
    m_graphR.ShowGraph();
    AddPointToColl(point.Freq, v.Z, 1);
    SetDlgItemText(IDC_Z_READOUT, QString::fromStdString(plat::Format("%0.2f", v.Z)));
    m_graphZ.ShowGraph();
    // The folder is created before the file is opened, since opening a file does not create its
    // folder. The log is opened and closed for each point, so the lines of earlier points are
    // already in the file if the run breaks off. Binary mode keeps the line's own CR LF from being
    // altered.
    plat::CreateFolders(plat::DataRoot());
    std::ofstream log(LogPath(), std::ios::binary | std::ios::app);
    log << plat::ToCp1251(RZFiLogLine(point.Freq, v, undetermined));  // a log that cannot be written is skipped
    ShowMeterReadouts(v);
}

void CRZFistep4::ShowMeterReadouts(const RZFiValues& v)
{
    // Us is the selective voltmeter's U3 and Um the HF voltmeter's U2. R0 is U3 / I, computed and
    // not read from a meter.
    const std::pair<int, double> values[] = {{IDC_US_READOUT, v.U3}, {IDC_UM_READOUT, v.U2}, {IDC_R0_READOUT, v.R0},
                                             {IDC_IM_READOUT, v.I}};
    for (const auto& [id, value] : values)
        SetDlgItemText(id, QString::fromStdString(plat::Format("%0.5f", value)));
    // A values record that comes after the run has ended does not advance the progress. The
    // readouts are cleared instead, R and |Z| being in the layout's readout list too, while the
    // point stays in the graphs and the log.
    if (m_bRunning)
        StepProgress();
    else
        ClearReadouts();
}

}  // namespace olvendra
