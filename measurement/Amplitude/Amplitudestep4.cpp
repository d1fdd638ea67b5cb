// CAmplitudestep4: the template, the opening, the run's parameters, the points and the files'
// own members.
#include "Amplitudestep4.h"

#include "AmplitudeIds.h"
#include "AmplitudeSettingsBlock.h"
#include "AmplitudeSpecification.h"
#include "SettingsBlock.h"
#include "StringHelpers.h"
#include "StepTemplate.h"
#include "tagSELV_W.h"
#include "tagVirtualPribor.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace lumbrecht {

namespace {

using measurement::IDBACK;
using plat::DialogControl;
using plat::WS_HIDDEN;

// The graph draws a thin curve with a cross at each point.
constexpr int kDrawingType = 4;

// Built on the first call and shared by later dialogs, so a state that differs per dialog belongs
// in its controls, as BuildTemplate does with ShowDlgItem, and not in this object.
const plat::DialogTemplate& Step4Template()
{
    static const plat::DialogTemplate tmpl = [] {
        // The top of the bottom button row: 250 plus the height of 14 ends at 264, inside the
        // template's 270.
        const int y = 250;
        plat::DialogTemplate t{395, 270, {
            {DialogControl::label, plat::IDC_STATIC, {8, 5, 80, 9}, "Уровень генератора", "Generator level"},
            {DialogControl::label, measurement::IDC_CURRENT_FREQ, {90, 5, 110, 9}, ""},
            {DialogControl::group, IDC_GRAPH, {5, 17, 385, 170}, "", nullptr, WS_HIDDEN},
            {DialogControl::custom, IDC_UNDO, {374, 19, 14, 12}, "UNDO_", nullptr, 0, measurement::NewUndoButton},
            {DialogControl::button, IDC_REDO, {360, 19, 14, 12}, "REDO", nullptr, WS_HIDDEN},
            {DialogControl::button, IDC_3DB, {340, 19, 20, 12}, "3 дБ", "3 dB", WS_HIDDEN},
            {DialogControl::label, IDC_LEVEL_MARK, {8, 190, 92, 9}, ""},
            {DialogControl::label, IDC_M1, {104, 190, 92, 9}, ""},
            {DialogControl::label, IDC_M2, {200, 190, 92, 9}, ""},
            {DialogControl::label, IDC_DU, {296, 190, 92, 9}, ""},
            {DialogControl::check, IDC_OVERLAY, {8, 202, 90, 10}, "Наложение графика", "Overlay", WS_HIDDEN},
            {DialogControl::check, measurement::IDC_SCAN, {104, 202, 90, 10}, "Режим сканирования", "Scan mode",
             WS_HIDDEN},
            {DialogControl::group, measurement::IDC_PROGRESS_GROUP, {5, 214, 385, 27}, ""},
            {DialogControl::custom, measurement::IDC_PROGRESS, {11, 225, 373, 11}, "", nullptr, 0,
             measurement::NewProgress},
            {DialogControl::button, measurement::IDC_START_STOP, {5, y, 48, 14}, "&Старт", "&Start",
             plat::BS_DEFPUSHBUTTON},
            {DialogControl::button, IDBACK, {57, y, 48, 14}, "Назад", "Back"},
            {DialogControl::button, measurement::IDC_LOAD_CHARACTER, {109, y, 50, 14}, "Загрузить", "Load"},
            {DialogControl::button, measurement::IDC_SAVE_CHARACTER, {163, y, 50, 14}, "Сохранить", "Save"},
            {DialogControl::button, measurement::IDC_REFINE, {217, y, 70, 14}, "Уточнение хар-ки", "Refine",
             plat::WS_DISABLED},
            {DialogControl::button, plat::IDHELP, {291, y, 48, 14}, "Помощь", "Help"},
            {DialogControl::button, plat::IDCANCEL, {343, y, 47, 14}, "Выход", "Exit"},
        }};
        return t;
    }();
    return tmpl;
}

// A free function, because its result goes to the base constructor before the members of
// CAmplitudestep4 exist.
measurement::MeasureDialogLayout Layout()
{
    using namespace measurement;
    MeasureDialogLayout l;
    l.runLocked = {IDBACK, plat::IDHELP, plat::IDCANCEL, IDC_SAVE_CHARACTER, IDC_LOAD_CHARACTER, IDC_REFINE,
                   IDC_3DB, IDC_OVERLAY, IDC_SCAN, IDC_RUN_LOCKED};
    l.graphButtons = {{0, IDC_UNDO, IDC_3DB}};
    l.viewOnlyDisabled = {IDBACK, IDC_START_STOP, IDC_SCAN};
    l.idleGroupText = IDS_MEASURING;
    l.viewOnlyCaption = IDS_VIEW_CAPTION;
    l.differencePrefix = "dU -> ";
    // {0, 0, 1} stands for one graph and no version. The filter strings hold pairs of shown name
    // and pattern split by |, with || at the end; only the second list offers *.chr.
    l.files = {{0, 0, 1}, {"ampl"}, {"txt", "chr"}, "ampl",
               "Файлы значений ампл. характеристики (*.ampl)|*.ampl|Текстовый файл (*.txt)|*.txt|Все файлы (*.*)|*.*||",
               "Файлы значений ампл. характеристики (*.ampl)|*.ampl|Текстовый файл (*.txt)|*.txt|"
               "Файлы значений(*.chr)|*.chr|Все файлы (*.*)|*.*||",
               false};
    return l;
}

}  // namespace

// The zeros hold until GiveMembers or a file brings the real values. GiveMembers has to come
// before the dialog is created, since OnInitDialog sets the level axis from them.
CAmplitudestep4::CAmplitudestep4(QWidget* parent, std::optional<CPluginHost> host)
    : measurement::CMeasureDialog(IDD_MEASURE, parent, std::move(host), Layout())
{
    m_nIDHelp = IDH_AMPLITUDE;
    m_nPair = 0;
    m_nProcedure = measurement::procedureOrdinary;
    m_dLevelStart = m_dLevelStop = m_dLevelStep = 0.0;
    m_dFreq = 0.0;
    m_nBand = 0;
    m_dR1 = m_dR2 = 0.0;
    // Filled in the body because m_graph is constructed after the base. The pointer owns nothing.
    m_graphs = {&m_graph};
}

// The stop can't be left to the base destructor: by then m_graph and m_spares are gone, and
// virtual calls such as OnProcess no longer reach this class.
CAmplitudestep4::~CAmplitudestep4()
{
    Worker().Stop();  // the sweep uses this dialog's members
}

// Without a host the answer is volts. A host must bring its m_pVirtualPribor record, which is read
// on each call, so the unit follows the record and not m_nGraphType.
bool CAmplitudestep4::InDBn() const
{
    return Host() && Host()->App().m_pVirtualPribor->m_nOutInfo != 0;
}

void CAmplitudestep4::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Step4Template());
    setWindowTitle(measurement::TemplateText("Измерение амплитудной характеристики",
                                             "Amplitude characteristic measurement"));
    // The English set shows the scan mode and the 3 dB line.
    const bool english = plat::ResourceLanguage() == plat::Language::english;
    ShowDlgItem(measurement::IDC_SCAN, english);
    ShowDlgItem(IDC_3DB, english);
}

// Calls CDialogM's version by name, so a version in CMeasureDialog would not run; shared controls
// such as the scan check are therefore listed here too.
void CAmplitudestep4::DoDataExchange(plat::CDataExchange* pDX)
{
    halvorsk::CDialogM::DoDataExchange(pDX);
    plat::DDX_Text(pDX, measurement::IDC_CURRENT_FREQ, m_strFreq);
    plat::DDX_Text(pDX, IDC_DU, m_strDF);
    plat::DDX_Text(pDX, IDC_M1, m_strM1);
    plat::DDX_Text(pDX, IDC_M2, m_strM2);
    plat::DDX_Text(pDX, IDC_LEVEL_MARK, m_strLevel);
    plat::DDX_Check(pDX, IDC_OVERLAY, m_bOverlay);
    plat::DDX_Check(pDX, measurement::IDC_SCAN, m_bScan);
}

plat::BOOL CAmplitudestep4::OnInitDialog()
{
    halvorsk::CDialogM::OnInitDialog();
    AddTips(IDC_UNDO, IDC_REDO, IDC_3DB, IDS_UNDO_TIP, IDS_REDO_TIP, IDS_3DB_TIP);
    PlaceGraph(m_graph, kDrawingType, "Амплитудная характеристика", IDC_GRAPH, IDC_UNDO);
    // The instrument decides the first type; a loaded file may replace it later through
    // AfterLoadAttempt.
    m_nGraphType = InDBn() ? 1 : 0;
    m_graph.SetTypeGraph(m_nGraphType);
    m_graph.SetStateMarker(-1.0, -1.0, -1.0);
    m_graph.SetMinMaxX(m_dLevelStart, m_dLevelStop);
    m_graph.ClearColl();
    SetDlgItemText(measurement::IDC_PROGRESS_GROUP, QString::fromStdString(tessaprim::LS(IDS_MEASURING)));
    ApplyViewOnly();
    return plat::TRUE;
}

// Meant for an ordinary start: a refinement must keep the points already measured, so it has to go
// without this call.
void CAmplitudestep4::ClearGraphsForRun()
{
    m_graph.ClearColl();
    m_graph.ShowGraph();
}

// Copies the level range and procedure for the run, so it must come before OnProcess.
// SweepParameters reads the levels from these copies, but takes pair, frequency, band and scan
// mode from the members themselves.
void CAmplitudestep4::TakeRunParameters()
{
    m_dRunStart = m_dLevelStart;
    m_dRunStop = m_dLevelStop;
    m_dRunStep = m_dLevelStep;
    m_nRunProcedure = m_nProcedure;
}

// The braces fill the fields by position. Start, stop and step are all doubles, so a swap would
// compile and sweep the wrong range.
AmplitudeSweepParameters CAmplitudestep4::SweepParameters() const
{
    return {m_nPair, m_dRunStart, m_dRunStop, m_dRunStep, InDBn(), m_dFreq, m_nBand, m_bScan != 0};
}

// Without a host the records stay empty and the sweep is still run; the sweep's result is passed
// on as this method's own.
unsigned CAmplitudestep4::OnProcess()
{
    AmplitudeRecords records;
    if (Host())
        records = {Host()->App().m_pSetup, Host()->App().m_pSelVW};
    return CAmplitudeSweep(Worker(), SweepParameters(), records).Run();
}

void CAmplitudestep4::OffPribor() { CAmplitudeSweep::OffPribor(Worker(), m_nPair); }

// The text goes to the member as well as the control, or the next DoDataExchange would put the old
// text back. A level of 1.5 in volts gives "     1.500  В".
void CAmplitudestep4::SetFreqOnScreen(double level)
{
    m_strFreq = QString::fromStdString(plat::Format("%10.3f %s", level, InDBn() ? " дБн" : " В"));
    SetDlgItemText(measurement::IDC_CURRENT_FREQ, m_strFreq);
}

// Two kinds of message arrive for a level: first that it is set, which only updates the texts,
// then its reading, which adds a point. A reading that arrives after the run has stopped is still
// drawn, but the progress stays put. point.Freq carries the level here.
void CAmplitudestep4::OnStep(plat::WPARAM kind, const measurement::SweepPoint& point)
{
    if (kind == measurement::kPointFrequencySet) {
        if (m_bRunning)
            ShowLevelSet(point);
        return;
    }
    AddPointToColl(point.Freq, point.Value1, 0);
    m_graph.ShowGraph();
    if (m_bRunning)
        StepProgress();
}

void CAmplitudestep4::ShowLevelSet(const measurement::SweepPoint& point)
{
    ShowStepProgress(point);
    SetFreqOnScreen(point.Freq);
}

// The graph takes x and y by non-const reference, which the by-value parameters satisfy. With one
// graph, the index is ignored.
void CAmplitudestep4::AddPointToColl(double x, double y, int)
{
    m_graph.AddPointToColl(x, y, 1, 1);
}

// Cancel leaves the range as it was. OK overwrites it for good: after narrowing 0.5 to 1.5 down to
// 0.9 to 1.1, a later Start and a save use 0.9 to 1.1 as well.
void CAmplitudestep4::OnAfcSpecification()
{
    CAmplitudeSpecification refine(this, InDBn());
    refine.m_dStart = m_dLevelStart;
    refine.m_dStop = m_dLevelStop;
    refine.m_dStep = m_dLevelStep;
    if (refine.DoModal() != plat::IDOK)
        return;
    m_dLevelStart = refine.m_dStart;
    m_dLevelStop = refine.m_dStop;
    m_dLevelStep = refine.m_dStep;
    StartRefinement(m_dLevelStart, m_dLevelStop, m_dLevelStep, m_nRange);
}

// Adds this dialog's own fields to the base's slots. They refer to the members themselves, so a
// load writes straight into the dialog and the slots must not outlive it.
measurement::SettingSlots CAmplitudestep4::BlockSlots()
{
    return AmplitudeSettingsSlots(CMeasureDialog::BlockSlots(), *this, m_nGraphType, m_spares);
}

// The text keys have their own names: zatuch carries the graph type and ugen the frequency, so
// TakeText must read them back the same way.
void CAmplitudestep4::FillText(measurement::CharacteristicText& t)
{
    t.zatuch = m_nGraphType;
    t.r1 = m_dR1;
    t.r2 = m_dR2;
    t.ugen = m_dFreq;
}

// A key the file lacks keeps the present value, except the value range.
void CAmplitudestep4::TakeText(const measurement::CharacteristicText& t)
{
    if (t.zatuch)
        m_nGraphType = *t.zatuch;
    if (t.nx)
        m_graph.SetScaleX(short(*t.nx));
    if (t.ny)
        m_graph.SetScaleY(short(*t.ny));
    // Missing ends fall back to 0 and 1, not to the range of the graph shown before.
    m_graph.SetMinMaxY(t.minY.value_or(0.0), t.maxY.value_or(1.0));
    m_dR1 = t.r1.value_or(m_dR1);
    m_dR2 = t.r2.value_or(m_dR2);
    m_dFreq = t.ugen.value_or(m_dFreq);
}

// A load sets only the members; these calls carry the type and level range to the graph, and
// SetTypeGraph redraws the kept points in the new unit.
void CAmplitudestep4::AfterLoadAttempt()
{
    m_graph.SetTypeGraph(m_nGraphType);
    m_graph.SetStateMarker(-1.0, -1.0, -1.0);
    m_graph.SetMinMaxX(m_dLevelStart, m_dLevelStop);
    m_graph.ShowGraph();
}

}  // namespace lumbrecht
