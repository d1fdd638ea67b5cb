// CAbstract_AFCstep4: the template, the opening, the value view, the run and its points.
#include "Abstract_AFCstep4.h"

#include "Abstract_AFCIds.h"
#include "Abstract_AFCSpecification.h"
#include "AFCFileFormat.h"
#include "StepControls.h"
#include "StepTemplate.h"
#include "StringHelpers.h"
#include "tagSELV_W.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

namespace nimbrocal {

namespace {

using measurement::IDBACK;
using plat::DialogControl;
using plat::WS_HIDDEN;

// The graph draws a plain curve.
constexpr int kDrawingType = 0;

// The controls and texts that ShowControlsOfPair switches between voltmeter and ammeter pairs: the
// resistances with their labels, and the check box with its two captions.
const measurement::PairControls kPairControls{{measurement::IDC_R1, IDC_R1_TEXT, measurement::IDC_R1_OHM,
                                                measurement::IDC_R2, IDC_R2_TEXT, measurement::IDC_R2_OHM},
                                               IDC_ATTENUATION, IDS_ATTENUATION, IDS_RESISTANCE};

const plat::DialogTemplate& Step4Template()
{
    // Built on the first call and then shared by each later dialog, so it must hold nothing that
    // belongs to one dialog.
    static const plat::DialogTemplate tmpl = [] {
        // The common top of the bottom row of buttons.
        const int y = 234;
        // The hidden overlay box and T zero field must stay in the list, since DoDataExchange
        // exchanges them by id. R1, R2 and the refine button start disabled.
        plat::DialogTemplate t{391, 254, {
            {DialogControl::label, plat::IDC_STATIC, {8, 5, 34, 9}, "Частота", "Frequency"},
            {DialogControl::label, measurement::IDC_CURRENT_FREQ, {44, 5, 120, 9}, ""},
            {DialogControl::group, IDC_GRAPH, {5, 17, 381, 148}, "", nullptr, WS_HIDDEN},
            {DialogControl::custom, IDC_UNDO, {370, 19, 14, 12}, "UNDO_", nullptr, 0, measurement::NewUndoButton},
            {DialogControl::button, IDC_REDO, {356, 19, 14, 12}, "REDO", nullptr, WS_HIDDEN},
            {DialogControl::button, IDC_3DB, {346, 4, 38, 12}, "3 дБ", "3 dB"},
            {DialogControl::label, IDC_LEVEL_MARK, {5, 168, 76, 9}, ""},
            {DialogControl::label, IDC_M1, {81, 168, 76, 9}, ""},
            {DialogControl::label, IDC_M2, {157, 168, 76, 9}, ""},
            {DialogControl::label, IDC_DF, {233, 168, 76, 9}, ""},
            {DialogControl::label, IDC_FMID, {309, 168, 80, 9}, ""},
            {DialogControl::label, IDC_UNUSED_1, {5, 168, 10, 9}, "", nullptr, WS_HIDDEN},
            {DialogControl::label, IDC_UNUSED_2, {5, 168, 10, 9}, "", nullptr, WS_HIDDEN},
            {DialogControl::check, IDC_ATTENUATION, {8, 182, 90, 10}, "Рабочее затухание", "Operating attenuation"},
            {DialogControl::label, IDC_R1_TEXT, {106, 183, 12, 9}, "R1"},
            {DialogControl::custom, measurement::IDC_R1, {120, 181, 40, 12}, "", nullptr, plat::WS_DISABLED,
             measurement::NewTeskEdit},
            {DialogControl::label, measurement::IDC_R1_OHM, {162, 183, 14, 9}, "Ом", "Ohm"},
            {DialogControl::label, IDC_R2_TEXT, {182, 183, 12, 9}, "R2"},
            {DialogControl::custom, measurement::IDC_R2, {196, 181, 40, 12}, "", nullptr, plat::WS_DISABLED,
             measurement::NewTeskEdit},
            {DialogControl::label, measurement::IDC_R2_OHM, {238, 183, 14, 9}, "Ом", "Ohm"},
            {DialogControl::check, measurement::IDC_SCAN, {270, 182, 110, 10}, "Режим сканирования", "Scan mode"},
            {DialogControl::check, IDC_OVERLAY, {270, 182, 90, 10}, "Наложение графика", "Overlay", WS_HIDDEN},
            {DialogControl::label, IDC_TZERO_LABEL, {8, 2, 30, 9}, "T нуль", "T zero", WS_HIDDEN},
            {DialogControl::custom, IDC_TZERO, {8, 2, 40, 12}, "", nullptr, WS_HIDDEN, measurement::NewTeskEdit},
            {DialogControl::group, measurement::IDC_PROGRESS_GROUP, {5, 198, 381, 28}, ""},
            {DialogControl::custom, measurement::IDC_PROGRESS, {11, 210, 369, 11}, "", nullptr, 0,
             measurement::NewProgress},
            {DialogControl::button, measurement::IDC_START_STOP, {5, y, 48, 14}, "&Старт", "&Start",
             plat::BS_DEFPUSHBUTTON},
            {DialogControl::button, IDBACK, {56, y, 48, 14}, "Назад", "Back"},
            {DialogControl::button, measurement::IDC_LOAD_CHARACTER, {107, y, 50, 14}, "Загрузить", "Load"},
            {DialogControl::button, measurement::IDC_SAVE_CHARACTER, {160, y, 50, 14}, "Сохранить", "Save"},
            {DialogControl::button, measurement::IDC_REFINE, {213, y, 70, 14}, "Уточнение хар-ки", "Refine",
             plat::WS_DISABLED},
            {DialogControl::button, plat::IDHELP, {286, y, 48, 14}, "Помощь", "Help"},
            {DialogControl::button, plat::IDCANCEL, {337, y, 49, 14}, "Выход", "Exit"},
        }};
        return t;
    }();
    return tmpl;
}

// The dialogs' texts and the forms by extension.
measurement::CharacteristicFiles AFCFiles()
{
    // The initialisers are positional, so their order must follow the fields of
    // CharacteristicFiles. In the filter strings a bar separates each text from its pattern, and
    // two bars end the list.
    measurement::CharacteristicFiles f{
        AFCFormat(),
        {"afc", "afz"},
        {"txt", "chr"},
        "afc",
        "Файлы значений АЧХ (*.afc)|*.afc|Текстовый файл (*.txt)|*.txt|Все файлы (*.*)|*.*||",
        "Файлы значений АЧХ (*.afc)|*.afc|Файлы значений затухания АЧХ (*.afz)|*.afz|Текстовый файл (*.txt)|*.txt|"
        "Файлы значений(*.chr)|*.chr|Все файлы (*.*)|*.*||",
    };
    f.textPointFormat = "%0.10f";
    f.scalesApplied = false;
    return f;
}

measurement::MeasureDialogLayout Layout()
{
    using namespace measurement;
    MeasureDialogLayout l;
    // The start/stop button is left out of this list because it must still work during a run to
    // stop it.
    l.runLocked = {IDBACK,   plat::IDHELP, plat::IDCANCEL, IDC_SAVE_CHARACTER, IDC_LOAD_CHARACTER, IDC_REFINE,
                   IDC_3DB, IDC_OVERLAY,  IDC_SCAN,       IDC_ATTENUATION};
    l.graphButtons = {{0, IDC_UNDO, IDC_3DB}};
    l.viewOnlyDisabled = {IDBACK, IDC_START_STOP, IDC_SCAN};
    l.idleGroupText = IDS_MEASURING;
    l.viewOnlyCaption = IDS_VIEW_CAPTION;
    l.files = AFCFiles();
    return l;
}

}  // namespace

// The layout is handed to the base at construction, before this class's members exist, so Layout
// may use nothing of the dialog.
CAbstract_AFCstep4::CAbstract_AFCstep4(QWidget* parent, std::optional<CPluginHost> host)
    : measurement::CMeasureDialog(IDD_MEASURE, parent, std::move(host), Layout())
{
    m_nIDHelp = HelpOf(IDD_MEASURE);
    // Starting values in ohms, in force until the wizard, the user or a loaded file sets others.
    m_dR1 = 75.0;
    m_dR2 = 400.0;
    m_dFreqStart = m_dFreqStop = m_dFreqStep = 0.0;
    m_dLevel = 0.0;
    // The base reaches the graph through this pointer. The graph stays a member of this dialog, so
    // nobody may delete it through the list.
    m_graphs = {&m_graph};
}

CAbstract_AFCstep4::~CAbstract_AFCstep4()
{
    // The stop has to happen here and not in a base destructor: by then m_graph and m_drawnInRun
    // would already be destroyed while the worker could still be using them.
    Worker().Stop();  // the sweep uses this dialog's members
}

void CAbstract_AFCstep4::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Step4Template());
    setWindowTitle(measurement::TemplateText("Измерение АЧХ", "Frequency response measurement"));
}

void CAbstract_AFCstep4::DoDataExchange(plat::CDataExchange* pDX)
{
    // This goes straight to CDialogM, past CMeasureDialog, so the fields of this template are all
    // listed below.
    halvorsk::CDialogM::DoDataExchange(pDX);
    plat::DDX_Text(pDX, measurement::IDC_CURRENT_FREQ, m_strFreq);
    plat::DDX_Check(pDX, IDC_ATTENUATION, m_bAttenuation);
    plat::DDX_Text(pDX, measurement::IDC_R1, m_dR1);
    plat::DDX_Text(pDX, measurement::IDC_R2, m_dR2);
    plat::DDX_Text(pDX, IDC_FMID, m_strFMid);
    plat::DDX_Text(pDX, IDC_DF, m_strDF);
    plat::DDX_Text(pDX, IDC_M1, m_strM1);
    plat::DDX_Text(pDX, IDC_M2, m_strM2);
    plat::DDX_Text(pDX, IDC_LEVEL_MARK, m_strLevel);
    plat::DDX_Check(pDX, IDC_OVERLAY, m_bOverlay);
    plat::DDX_Check(pDX, measurement::IDC_SCAN, m_bScan);
    plat::DDX_Text(pDX, IDC_TZERO, m_dTZero);
}

plat::BOOL CAbstract_AFCstep4::OnInitDialog()
{
    halvorsk::CDialogM::OnInitDialog();
    AddTips(IDC_UNDO, IDC_REDO, IDC_3DB, IDS_UNDO_TIP, IDS_REDO_TIP, IDS_3DB_TIP);
    // The graph is placed before its range, conversion parameters and value type are set below.
    PlaceGraph(m_graph, kDrawingType, "АЧХ", IDC_GRAPH, IDC_UNDO);
    // The template already shows the controls as the voltmeter pairs need them, so only the
    // ammeter pairs need a change here. After a load the pair may be of either kind, and
    // InitializeAfterLoad makes the call for both.
    if (AmmeterPair())
        ShowPairControls();
    TakeTableRange();
    m_graph.SetMinMaxX(m_dFreqStart, m_dFreqStop);
    m_graph.ClearColl();
    // The level, R1 and R2 go to the graph for its value conversions; AddPointToColl passes the
    // same three with each point.
    m_graph.SetConvertParams(m_dLevel, m_dR1, m_dR2);
    SetValueType();
    SetDlgItemText(measurement::IDC_PROGRESS_GROUP, measurement::ResourceText(IDS_MEASURING));
    ApplyViewOnly();
    return plat::TRUE;
}

void CAbstract_AFCstep4::ShowPairControls()
{
    ShowControlsOfPair(kPairControls, AmmeterPair());
}

void CAbstract_AFCstep4::SetValueType()
{
    // A pair outside 0 to 9 leaves the graph's type as it is.
    if (m_nPair < 0 || m_nPair >= 10)
        return;
    // The ammeter pairs 3 and 5 take type 1 whatever the unit. For the others dBn gives 5, dBm
    // gives 6 and the remaining units 0.
    if (AmmeterPair())
        m_graph.SetTypeGraph(1);
    else
        m_graph.SetTypeGraph(m_nUnit == measurement::unitDBn ? 5 : m_nUnit == measurement::unitDBm ? 6 : 0);
    // The base type is what OnZatuchOnOff returns to. With dBm both are 6; ticking the box makes
    // the type 2, and clearing it restores 6.
    m_graph.SetBaseType(m_graph.GetTypeGraph());
}

plat::BOOL CAbstract_AFCstep4::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // The click is handled completely here and does not reach the base class.
    if (plat::LOWORD(wParam) == IDC_ATTENUATION && plat::HIWORD(wParam) == plat::BN_CLICKED) {
        OnZatuchOnOff();
        return plat::TRUE;
    }
    return measurement::CMeasureDialog::OnCommand(wParam, lParam);
}

void CAbstract_AFCstep4::OnZatuchOnOff()
{
    // The box is read directly and stored at once. OnGraph later writes the members back to the
    // controls, and a stale member would undo the user's click.
    m_bAttenuation = IsDlgButtonChecked(IDC_ATTENUATION);
    // With no valid pair the box has no effect on the type, which is 0 either way.
    if (m_nPair < 0 || m_nPair >= 10)
        m_graph.SetTypeGraph(0);
    else if (AmmeterPair())
        m_graph.SetTypeGraph(m_bAttenuation ? 4 : 1);
    else
        m_graph.SetTypeGraph(m_bAttenuation ? 2 : m_graph.GetBaseType());
}

void CAbstract_AFCstep4::OnAfcSpecification()
{
    // The refine dialog works in kHz and this one in Hz: 10000 Hz is shown as 10 and comes back as
    // 10000. It edits its own copies, so cancelling changes nothing here.
    CAbstract_AFCSpecification refine(this);
    refine.m_dFreqStart = m_dFreqStart / 1000.0;
    refine.m_dFreqStop = m_dFreqStop / 1000.0;
    refine.m_dFreqStep = m_dFreqStep / 1000.0;
    refine.m_nRange = m_nRange;
    refine.m_nPair = m_nPair;
    refine.m_nUnit = m_nUnit;
    if (refine.DoModal() == plat::IDOK)
        StartRefinement(refine.m_dFreqStart * 1000.0, refine.m_dFreqStop * 1000.0, refine.m_dFreqStep * 1000.0,
                        refine.m_nRange);
}

void CAbstract_AFCstep4::ClearGraphsForRun()
{
    m_graph.ClearColl();
    // The old points go first, then the scale is reset to a small span above zero, and the empty
    // graph is drawn last.
    m_graph.SetMinMaxY(0.0, 0.001);
    m_graph.ShowGraph();
}

void CAbstract_AFCstep4::PrepareRun()
{
    // The conversion is taken when the run is prepared, and the sweep looks for its extreme
    // through it. The search thus works on the values as drawn, not on the raw readings.
    m_drawnInRun = m_graph.ConverterOfType();
}

void CAbstract_AFCstep4::AfterRun()
{
    // The template leaves the refine button disabled; a run is what makes it available.
    EnableDlgItem(measurement::IDC_REFINE, true);
}

AFCSweepParameters CAbstract_AFCstep4::SweepParameters() const
{
    // The values are matched to the fields of AFCSweepParameters by position alone. Two exchanged
    // values of the same type would still compile, so a change of the field order must be repeated
    // here. The sixth value, m_dFreqStep, becomes the step of the fine passes, and the frequency
    // table is copied.
    return {m_nPair,    m_nRunProcedure, m_dRunStart, m_dRunStop, m_dRunStep,        m_dFreqStep,     m_nCoarseSteps,
            m_nFilterType, m_bAttenuation != 0, m_dLevel, m_nBand, m_nRunRange, m_arrFreqTable, m_bScan != 0};
}

unsigned CAbstract_AFCstep4::OnProcess()
{
    // Without a host both pointers stay null, which the sweep's code allows for.
    AFCRecords records;
    if (Host())
        records = {Host()->App().m_pSetup, Host()->App().m_pSelVW};
    // The results start from the dialog's present values, so a run that leaves them alone changes
    // nothing. They are a local that must outlive the sweep, and are copied back after Run
    // returns.
    AFCSweepResults results{m_dThreshold, m_nLeftCount};
    CAbstract_AFCSweep sweep(Worker(), SweepParameters(), records, m_drawnInRun, results);
    const unsigned result = sweep.Run();
    m_dThreshold = results.threshold;
    m_nLeftCount = results.leftCount;
    return result;
}

// Uses the dialog's present pair, whereas a running sweep switches off the pair it was given at
// its start.
void CAbstract_AFCstep4::OffPribor() { CAbstract_AFCSweep::OffPribor(Worker(), m_nPair); }

void CAbstract_AFCstep4::OnStep(plat::WPARAM kind, const measurement::SweepPoint& point)
{
    // The worker reports a point in two stages: the frequency being set, which only updates the
    // texts and progress, and then the reading, which is drawn.
    if (kind == measurement::kPointFrequencySet) {
        if (m_bRunning) {
            ShowStepProgress(point);
            SetFreqOnScreen(point.Freq);
        }
        return;
    }
    // The reading is added even when no run is marked as active; only the progress depends on
    // m_bRunning.
    AddPointToColl(point.Freq, point.Value1);
    m_graph.ShowGraph();
    if (m_bRunning)
        StepProgress();
}

void CAbstract_AFCstep4::AddPointToColl(double x, double y)
{
    // The raw reading is passed on unconverted, with the parameters the graph needs to convert it.
    m_graph.AddPointToColl(x, y, m_dLevel, m_dR1, m_dR2);
}

// There is a single graph here, so the base's graph number is ignored.
void CAbstract_AFCstep4::AddPointToColl(double x, double y, int) { AddPointToColl(x, y); }

void CAbstract_AFCstep4::OnGraph()
{
    QString level, m1, m2, dF, fMid;
    double x1 = 0.0, x2 = 0.0;
    m_graph.GetParam(level, m1, m2, dF, fMid, x1, x2);
    m_strLevel = measurement::MarkerReadout("Уров. ", level);
    m_strM1 = measurement::MarkerReadout("M1 -> ", m1);
    m_strM2 = measurement::MarkerReadout("M2 -> ", m2);
    m_strDF = measurement::MarkerReadout("dF -> ", dF);
    m_strFMid = measurement::MarkerReadout("Fср -> ", fMid);
    // FALSE copies the members into the controls, which is how the five texts above become
    // visible.
    UpdateData(plat::FALSE);
}

void CAbstract_AFCstep4::BeforeLoad()
{
    m_graph.ClearColl();
    // The type -1 marks a load in progress. AfterLoadAttempt takes a type that is still -1 as a
    // sign that nothing set one.
    m_graph.SetTypeGraph(-1);
    m_bAttenuation = 0;
}

void CAbstract_AFCstep4::TakeCharacteristic(const measurement::Characteristic& c)
{
    m_bAttenuation = 0;
    m_graph.m_bDbFlag = false;
    // The present unit is passed along with the file's data. The result counts when SetValueType
    // next picks the type from m_nUnit.
    m_nUnit = LevelUnitOfFile(c, m_nUnit);
}

void CAbstract_AFCstep4::TakeText(const measurement::CharacteristicText& text)
{
    // The base reads the text first, so that clearing the attenuation afterwards overrides
    // whatever it stored.
    measurement::CMeasureDialog::TakeText(text);
    m_bAttenuation = 0;  // "Zatuch" is read and has no effect
}

// A load that read nothing (a damaged file, another extension) would leave the graph without a
// value type: it gets the wizard's again.
void CAbstract_AFCstep4::AfterLoadAttempt()
{
    if (m_graph.GetTypeGraph() == -1)
        SetValueType();
}

void CAbstract_AFCstep4::InitializeAfterLoad()
{
    // This repeats the part of OnInitDialog that depends on the data, now with the loaded pair,
    // range and parameters. The points are left alone, as BeforeLoad has already cleared the old
    // ones.
    ShowPairControls();
    m_graph.SetMinMaxX(m_dFreqStart, m_dFreqStop);
    m_graph.SetConvertParams(m_dLevel, m_dR1, m_dR2);
    // Replaces the -1 set by BeforeLoad with the type for the loaded pair and unit.
    SetValueType();
}

}  // namespace nimbrocal
