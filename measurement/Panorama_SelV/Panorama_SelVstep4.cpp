// CPanorama_SelVstep4: the template, the opening, the run's steps, the points, the monitor and
// the files.
#include "Panorama_SelVstep4.h"

#include "MeasurementHelpers.h"
#include "PanoramaIds.h"
#include "PanoramaSweep.h"
#include "Panorama_SelVSpecification.h"
#include "StepControls.h"
#include "StepTemplate.h"
#include "StringHelpers.h"
#include "FileErrors.h"
#include "tagSetup.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/tooltipctrl.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zintobar {

namespace {

using namespace measurement;
using plat::DialogControl;
using plat::WS_HIDDEN;

// Runs the sweep, draws its level against frequency and saves or loads the result. PrepareRun
// settles the range and clears the run's state, OnProcess hands a copy of the parameters to
// CPanoramaSweep, and the sweep's reports arrive in OnStep, which updates the graph and labels.
// Frequencies are members in kHz but graph coordinates in Hz. Levels are measured and filed in
// volts, while the graph stores them in the chosen unit, so Shown and Volts stand at each
// crossing.
constexpr double kFloorDB = -60.0;
constexpr double kOhms = 75.0;  // the dB conversions' load

// The pictures beside the graph-view radios: a line, and bars.
QWidget* ViewPicture(QWidget* parent, bool bars)
{
    QPixmap icon(20, 16);
    icon.fill(Qt::white);
    QPainter p(&icon);
    p.setPen(QPen(Qt::darkBlue, 2));
    // The heights come from (x * 7) % 12 + 2: x = 3, 8, 13, 18 gives bars 11, 10, 9 and 8 pixels
    // tall, all inside the 16-pixel picture.
    if (bars)
        for (int x : {3, 8, 13, 18})
            p.drawLine(x, 15, x, 15 - (x * 7) % 12 - 2);
    else
        p.drawPolyline(QPolygon({{1, 13}, {6, 5}, {10, 10}, {14, 3}, {19, 9}}));
    auto* label = new QLabel(parent);
    label->setPixmap(icon);
    return label;
}
// The template's factory entry has no place for the `bars` argument, hence one small function for
// each picture.
QWidget* LinePicture(QWidget* parent) { return ViewPicture(parent, false); }
QWidget* BarsPicture(QWidget* parent) { return ViewPicture(parent, true); }

// The hidden IDC_FRAME is not decoration: its rectangle is where PlaceGraph puts the graph. The
// controls from x = 430 on lie outside the width of 421, yet must stay in the list because
// DoDataExchange uses their ids.
const plat::DialogTemplate& Step4Template()
{
    static const plat::DialogTemplate tmpl = [] {
        const int y = 202;
        plat::DialogTemplate t{421, 221, {
            {DialogControl::group, IDC_FRAME, {5, 3, 300, 170}, "", nullptr, WS_HIDDEN},
            {DialogControl::custom, IDC_UNDO, {289, 6, 14, 12}, "UNDO_", nullptr, 0, NewUndoButton},
            {DialogControl::button, IDC_REDO, {275, 6, 14, 12}, "REDO", nullptr, WS_HIDDEN},
            {DialogControl::label, plat::IDC_STATIC, {5, 178, 34, 9}, "Частота", "Frequency"},
            {DialogControl::label, IDC_CURRENT_FREQ, {40, 178, 100, 9}, ""},
            {DialogControl::label, IDC_OVERLOAD, {150, 178, 150, 9}, "Внимание !!! Вход перегружен !",
             "Warning!!! The input is overloaded!", WS_HIDDEN},
            {DialogControl::group, plat::IDC_STATIC, {310, 3, 106, 66}, ""},
            {DialogControl::group, plat::IDC_STATIC, {310, 72, 106, 44}, "Вид графика", "Graph view"},
            {DialogControl::custom, 1205, {318, 85, 14, 11}, "", nullptr, 0, LinePicture},
            {DialogControl::radio, IDC_VIEW_LINE, {336, 86, 74, 10}, "линия", "line", plat::WS_GROUP},
            {DialogControl::custom, 1206, {318, 99, 14, 11}, "", nullptr, 0, BarsPicture},
            {DialogControl::radio, IDC_VIEW_BARS, {336, 100, 74, 10}, "гистограмма", "bars"},
            {DialogControl::group, IDC_WIDE_GROUP, {310, 120, 106, 26}, "Широкополос. вольтметр", "Wide-band voltmeter",
             WS_HIDDEN},
            {DialogControl::label, IDC_WIDE_LEVEL, {316, 132, 94, 9}, "", nullptr, WS_HIDDEN},
            {DialogControl::button, IDC_START_STOP, {5, y, 50, 14}, "&Старт", "&Start", plat::BS_DEFPUSHBUTTON},
            {DialogControl::button, IDBACK, {59, y, 50, 14}, "Назад", "Back"},
            {DialogControl::button, IDC_LOAD_CHARACTER, {113, y, 50, 14}, "Загрузить", "Load"},
            {DialogControl::button, IDC_SAVE_CHARACTER, {167, y, 50, 14}, "Сохранить", "Save"},
            {DialogControl::button, IDC_REFINE, {221, y, 70, 14}, "Уточнение хар-ки", "Refine", plat::WS_DISABLED},
            {DialogControl::button, plat::IDHELP, {310, y, 50, 14}, "Помощь", "Help"},
            {DialogControl::button, plat::IDCANCEL, {366, y, 50, 14}, "Выход", "Exit"},
            // Beyond the right edge, not shown: the monitor of the band's r.m.s. level and the
            // extra value.
            {DialogControl::group, plat::IDC_STATIC, {430, 3, 110, 80}, "Монитор дейст. значения", "R.m.s. monitor",
             WS_HIDDEN},
            {DialogControl::label, plat::IDC_STATIC, {436, 16, 30, 9}, "F мин", "F min", WS_HIDDEN},
            {DialogControl::custom, IDC_UD_MIN, {468, 14, 44, 12}, "", nullptr, WS_HIDDEN, NewTeskEdit},
            {DialogControl::label, plat::IDC_STATIC, {516, 16, 18, 9}, "кГц", "kHz", WS_HIDDEN},
            {DialogControl::label, plat::IDC_STATIC, {436, 32, 30, 9}, "F макс", "F max", WS_HIDDEN},
            {DialogControl::custom, IDC_UD_MAX, {468, 30, 44, 12}, "", nullptr, WS_HIDDEN, NewTeskEdit},
            {DialogControl::label, plat::IDC_STATIC, {516, 32, 18, 9}, "кГц", "kHz", WS_HIDDEN},
            {DialogControl::label, plat::IDC_STATIC, {436, 48, 30, 9}, "U действ.", "U rms", WS_HIDDEN},
            {DialogControl::label, IDC_UD, {468, 48, 66, 9}, "", nullptr, WS_HIDDEN},
            {DialogControl::button, IDC_RECALC, {468, 62, 66, 14}, "Пересчитать", "Recalculate", WS_HIDDEN},
            {DialogControl::custom, IDC_EXTRA, {430, 90, 44, 12}, "", nullptr, WS_HIDDEN, NewTeskEdit},
        }};
        return t;
    }();
    return tmpl;
}

// Called while the base class is being constructed, before this class's members exist, so it is a
// free function built from constants alone.
MeasureDialogLayout Layout()
{
    MeasureDialogLayout l;
    l.runLocked = {IDBACK, plat::IDHELP, plat::IDCANCEL, IDC_SAVE_CHARACTER, IDC_LOAD_CHARACTER, IDC_REFINE,
                   IDC_UD_MIN, IDC_UD_MAX, IDC_RECALC, IDC_VIEW_LINE, IDC_VIEW_BARS};
    l.graphButtons = {{0, IDC_UNDO, 0}};
    l.viewOnlyDisabled = {IDC_START_STOP, IDBACK};
    l.viewOnlyCaption = IDS_VIEW_CAPTION;
    l.savesMassFreq = false;
    l.refineStays = true;
    // A filter string is made of description and pattern pairs parted by "|" and closed by "||"; a
    // new file type needs both halves.
    l.files = {kPanoramaFormat, {"spk"}, {"txt", "sel", "chr"}, "spk",
               "Файлы анализатора спектра (*.spk)|*.spk|Текстовый файл (*.txt)|*.txt|Все файлы (*.*)|*.*||",
               "Файлы значений(*.spk)|*.spk|Текстовый файл (*.txt)|*.txt|Файлы значений(*.chr)|*.chr|Все файлы (*.*)|*.*||"};
    return l;
}

// The slot of tagSetup.m_nTizm the pair's meter measures with; -1 for none.
int TizmSlotOfPair(int pair)
{
    switch (pair) {
    case 0: return 3;
    case 2: case 3: return 2;
    case 4: case 5: return 1;
    default: return -1;
    }
}

// The graph's key line of the text form, from the host's records (the default without them).
std::string GraphKey(const halvorsk::tagSetup* setup)
{
    return setup ? setup->m_szGraphKey[1].Text() : std::string("character achh for zhf");
}

}  // namespace

// These values hold until GiveMembers replaces them. m_graphs gets the address of the dialog's own
// graph, which it does not own.
CPanorama_SelVstep4::CPanorama_SelVstep4(QWidget* parent, std::optional<CPluginHost> host)
    : CMeasureDialog(IDD_MEASURE, parent, std::move(host), Layout())
{
    m_nIDHelp = IDH_PANORAMA;
    m_dFreqStart = m_dFreqStop = m_dFreqStep = 0.0;
    m_nBand = 0;
    m_nRange = kAutomatic;
    m_nMode = 1;
    m_dPause = m_dWait = 0.5;
    m_nUnit = unitVolt;
    m_graphs = {&m_graph};
}

// The stop cannot be left to the base destructor: by then this class's own members are destroyed,
// and a sweep still running would use them.
CPanorama_SelVstep4::~CPanorama_SelVstep4()
{
    Worker().Stop();  // the sweep uses this dialog's members
}

void CPanorama_SelVstep4::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Step4Template());
    setWindowTitle(TemplateText("Измерение панорамы с помощью селективного вольтметра",
                                "Panorama measurement with the selective voltmeter"));
}

// The base copies the settings in kHz; CheckMinMaxF works in Hz, so each end is multiplied by
// 1000, clamped and divided again.
void CPanorama_SelVstep4::GiveMembers(const CMeasureSettings& settings, int mode, int step)
{
    CMeasureDialog::GiveMembers(settings, mode, step);
    for (double* f : {&m_dFreqStart, &m_dFreqStop}) {
        double hz = *f * 1000.0;
        CheckMinMaxF(hz);
        *f = hz / 1000.0;
    }
}

// A negative frequency is the signal to empty the collection; 0 and above are appended.
void CPanorama_SelVstep4::AddToColl(double f)
{
    if (f < 0)
        m_arrCollection.clear();
    else
        m_arrCollection.push_back(f);
}

// Takes and returns Hz. Without a record the frequency stays as it is. On the newer model the
// lower limit is a hundredth of the recorded one and the upper four times it, so a recorded
// minimum of 20000 lets 200 through.
void CPanorama_SelVstep4::CheckMinMaxF(double& f) const
{
    const halvorsk::tagSetup* setup = Setup();
    if (!setup)
        return;
    const bool newer = setup->m_bNewHF25 != 0;
    const double low = newer ? setup->m_dHFreqMin / 100.0 : double(setup->m_dHFreqMin);
    const double high = newer ? setup->m_dHFreqMax * 4.0 : double(setup->m_dHFreqMax);
    f = std::clamp(f, low, high);
}

// Null means either no record or an older model, so a single test tells callers whether the newer
// model's features apply.
halvorsk::tagSetup* CPanorama_SelVstep4::NewModelSetup() const
{
    halvorsk::tagSetup* setup = Setup();
    return setup && setup->m_bNewHF25 ? setup : nullptr;
}

// The base exchange is called on CDialogM by name, which passes over the version CMeasureDialog
// would supply. UpdateData(FALSE) rewrites the labels from their strings, so code that sets a
// label directly must set its string too, as SetFreqOnScreen does.
void CPanorama_SelVstep4::DoDataExchange(plat::CDataExchange* pDX)
{
    halvorsk::CDialogM::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_UD_MAX, m_state.udFreqMax);
    if (!pDX->m_bFailed)
        plat::DDX_Text(pDX, IDC_UD_MIN, m_state.udFreqMin);
    plat::DDX_Text(pDX, IDC_UD, m_strUd);
    plat::DDX_Text(pDX, IDC_CURRENT_FREQ, m_strFreq);
    plat::DDX_Text(pDX, IDC_WIDE_LEVEL, m_strWide);
    plat::DDX_Radio(pDX, IDC_VIEW_LINE, m_nGraphView);
    if (!pDX->m_bFailed)
        plat::DDX_Text(pDX, IDC_EXTRA, m_dExtra);
}

plat::BOOL CPanorama_SelVstep4::OnInitDialog()
{
    halvorsk::CDialogM::OnInitDialog();
    m_tips = std::make_unique<plat::CToolTipCtrl>();
    // Tips are switched on only if the control and both tools were added; a failure leaves the
    // dialog working without them.
    if (m_tips->Create(this, plat::TTS_ALWAYSTIP) && m_tips->AddTool(GetDlgItem(IDC_UNDO), IDS_UNDO_TIP)
        && m_tips->AddTool(GetDlgItem(IDC_REDO), IDS_REDO_TIP))
        m_tips->Activate(plat::TRUE);
    if (auto* warning = Item<QLabel>(IDC_OVERLOAD))
        warning->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); background: rgb(0, 0, 0);"));
    PlaceGraph();
    // The graph has to be created and placed before the texts, type, range and colour below are
    // given to it.
    AddInscriptions();
    m_graph.SetTypeGraph(2);
    m_graph.SetUndoRedoButton(Item<QAbstractButton>(IDC_UNDO), nullptr);
    m_state.autoPhase = 1;
    m_state.autoStop = 0;
    // Clamped again for ends that did not come through GiveMembers, such as the constructor's 0.
    for (double* f : {&m_dFreqStart, &m_dFreqStop}) {
        double hz = *f * 1000.0;
        CheckMinMaxF(hz);
        *f = hz / 1000.0;
    }
    m_graph.SetMinMaxX(m_dFreqStart * 1000.0, m_dFreqStop * 1000.0);
    m_graph.ChangeColor(plat::RGB(0, 0, 255));
    // Recalculation stays off from the opening until AfterLoadAttempt enables it.
    for (int id : {IDC_UD_MIN, IDC_UD_MAX, IDC_RECALC})
        EnableDlgItem(id, false);
    ShowFullScale();
    const halvorsk::tagSetup* setup = Setup();
    const int slot = TizmSlotOfPair(m_nPair);
    // Without a record or a slot for the pair, 2000 / 400 makes the waiting time at least 5; a
    // longer time already set is kept.
    const double t = (setup && slot >= 0 ? halvorsk::GetTime(setup->m_nTizm[slot]) : 2000.0) / 400.0;
    m_dWait = std::max(m_dWait, t);
    const bool wideBand = NewModelSetup() != nullptr;
    ShowDlgItem(IDC_WIDE_GROUP, wideBand);
    ShowDlgItem(IDC_WIDE_LEVEL, wideBand);
    UpdateData(plat::FALSE);
    ApplyViewOnly();
    return plat::TRUE;
}

// The unit must be settled before this call, since it decides the axis settings here and is passed
// to the graph at the end.
void CPanorama_SelVstep4::PlaceGraph()
{
    m_graph.Create(this, 0);
    if (m_nUnit == unitDBn || m_nUnit == unitDBm) {
        m_graph.m_bAxisMode = 0;
        m_graph.m_nLineMode = 0;
        m_graph.CheckLogAxis(0);
        m_graph.CheckLogAxis(1);
    }
    m_graph.SetTypeProw(1);
    m_graph.setEnabled(true);
    m_graph.show();
    m_graph.setGeometry(GetItemRect(IDC_FRAME).ToQRect());
    GetDlgItem(IDC_UNDO)->raise();  // the button lies on the graph's corner
    EnableDlgItem(IDC_UNDO, m_graph.Undo(1) != 0);
    m_graph.SetStateMarker(0.7, 1, 1);
    m_graph.ClearCollInscription(0);
    m_graph.SetV_dBn(m_nUnit);
}

// Each limit marks where the next larger unit takes over, in volts for the level and Hz for the
// frequency: 0.5 V falls under " мВ", 500000 Hz under " кГц". The last argument is 2 for level
// texts and 1 for frequency texts. A dB unit needs one text only.
void CPanorama_SelVstep4::AddInscriptions()
{
    if (m_nUnit == unitVolt) {
        for (const auto& [text, limit] : {std::pair{"мкВ", 0.001}, {" мВ", 1.0}, {" В", 1000.0}, {" кВ", 1e6},
                                          {"МВ", 1e9}, {"ГВ", 1e12}})
            m_graph.AddInscriptionToColl(text, 7, 3, limit, 2);
    } else {
        m_graph.AddInscriptionToColl(m_nUnit == unitDBn ? " дБн" : " дБм", 7, 2, 1000.0, 2);
    }
    for (const auto& [text, limit] : {std::pair{" Гц", 1000.0}, {" кГц", 1e6}, {" МГц", 1e9}, {"ГГц", 1e12}})
        m_graph.AddInscriptionToColl(text, 7, 3, limit, 1);
}

// Points are stored in the graph after this conversion, so m_nUnit must not change while the graph
// holds points; Volts would turn them back by the wrong rule.
double CPanorama_SelVstep4::Shown(double volts) const
{
    if (m_nUnit == unitDBn)
        return halvorsk::ConvertVTodB(volts, 3, kOhms, 1, 400);
    if (m_nUnit == unitDBm)
        return halvorsk::ConvertVTodB(volts, 4, kOhms, 1, 400);
    return volts;
}

double CPanorama_SelVstep4::Volts(double shown) const
{
    return m_nUnit == unitVolt ? shown : halvorsk::ReCalcParam_From_To_U(shown, m_nUnit, 0, kOhms, 0);
}

// The full scale of the range code; an automatic one shows 1 V without limit lines.
void CPanorama_SelVstep4::ShowFullScale()
{
    const bool automatic = m_nRange < 1 || m_nRange > 5;
    // Codes 1 to 5 give 0.01, 0.1, 1, 10 and 100 V: code 5 is 10 to the power 2.
    const double p = automatic ? 1.0 : std::pow(10.0, m_nRange - 3);
    if (!automatic)
        SetLimitLines(p);
    m_graph.SetMinMaxY(0.0, Shown(p));
}

// Takes volts in any unit setting. An automatic range gets its lines here during the run, when
// OnStep receives kPointFullScale.
void CPanorama_SelVstep4::SetLimitLines(double volts)
{
    m_graph.SetMinMaxPredel(Shown(volts), 1.1, 0.03);
}

plat::BOOL CPanorama_SelVstep4::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    const plat::UINT code = plat::HIWORD(wParam);
    // PrepareRun hands m_dExtra to the host without reading the fields, so a typed value has to
    // reach the member when its field is left.
    if (code == plat::EN_KILLFOCUS && id == IDC_EXTRA) {
        UpdateData(plat::TRUE);
        return plat::TRUE;
    }
    if (code == plat::BN_CLICKED && id == IDC_RECALC) {
        OnCalcUd();
        return plat::TRUE;
    }
    if (code == plat::BN_CLICKED && (id == IDC_VIEW_LINE || id == IDC_VIEW_BARS)) {
        OnBnClickedVidGraph();
        return plat::TRUE;
    }
    return CMeasureDialog::OnCommand(wParam, lParam);
}

void CPanorama_SelVstep4::ClearGraphsForRun()
{
    m_graph.ClearColl();
    m_graph.ShowGraph();
}

// The flag tells PrepareRun that the run's range is settled; without it PrepareRun would call this
// method again.
void CPanorama_SelVstep4::TakeRunParameters()
{
    CMeasureDialog::TakeRunParameters();
    m_bRunRangeSet = true;
}

// A start: the host's record gets the extra value; a refinement loaded from a file without a
// run range of its own sweeps the file's range.
void CPanorama_SelVstep4::PrepareRun()
{
    if (Host())
        Host()->App().m_pVirtualPribor->m_SelV.m_dAux3 = m_dExtra;
    if (!m_bRunRangeSet)
        TakeRunParameters();
    m_graph.SetMinMaxX(m_dFreqStart * 1000.0, m_dFreqStop * 1000.0);
    m_graph.ShowGraph();
    m_dFreqStart = std::max(m_dFreqStart, 0.0);
    m_state.currentFreq = m_dFreqStart;
    m_state.copyStart = m_dFreqStart;
    m_state.copyStop = m_dFreqStop;
    m_state.copyStep = m_dFreqStep;
    // The r.m.s. sum covers the whole sweep until other limits are entered.
    m_state.udFreqMin = m_dFreqStart;
    m_state.udFreqMax = m_dFreqStop;
    m_state.extremumFreq = -1.0;
    if (m_nProcedure == procedureAuto)
        m_state.extremumThreshold = 0.0;
    m_state.pointCounter = 0;
    m_state.busy = 0;
    // Slot 3 is used whatever the pair, the same slot OnProcess passes to the sweep. The pause is
    // only ever raised here: a time of 2000 makes it at least 2, and it stays so for later runs.
    if (const halvorsk::tagSetup* setup = Setup())
        m_dPause = std::max(m_dPause, halvorsk::GetTime(setup->m_nTizm[3]) / 1000.0);
    m_strWide = QStringLiteral(" ");
    UpdateData(plat::FALSE);
}

void CPanorama_SelVstep4::AfterRun()
{
    ShowDlgItem(IDC_OVERLOAD, false);
    m_strWide = QStringLiteral(" ");
    UpdateData(plat::FALSE);
}

unsigned CPanorama_SelVstep4::OnProcess()
{
    const halvorsk::tagSetup* setup = Setup();
    // The sweep receives its parameters by value in this record, so it does not look them up in
    // the dialog while running. Without a host it gets a null instrument pointer, and without a
    // record a time code of 0.
    const PanoramaSweepParameters p{m_nRunProcedure, m_dRunStart, m_dRunStop, m_dRunStep, m_nCoarseSteps,
                                    m_nRange, m_nBand, NewModelSetup() != nullptr, setup ? setup->m_nTizm[3] : 0};
    CPanoramaSweep sweep(Worker(), p, Host() ? Host()->App().m_pSelVW : nullptr);
    const double spacing = sweep.Run();
    // The auto procedure works out its own spacing; storing it makes OnAfcSpecification offer it
    // as the step of a refinement.
    if (m_nRunProcedure == procedureAuto)
        m_dFreqStep = spacing;
    return 0;
}

// The frequency's unit depends on the kind: SetFreqOnScreen expects kHz, while a read value goes
// to the graph unscaled and so has to come in Hz. Value1 is in volts, for a level and for a full
// scale alike.
void CPanorama_SelVstep4::OnStep(plat::WPARAM kind, const SweepPoint& point)
{
    switch (kind) {
    case kPointFrequencySet:
        SetFreqOnScreen(point.Freq);
        break;
    case kPointValuesRead: {
        double x = point.Freq;
        double y = Shown(point.Value1);
        // A level near 0 V has no useful dB value, as the logarithm falls without bound; -75 is
        // drawn at -60, while -20 stays. The floored value is what the graph keeps, so Volts later
        // gives the floor's voltage for such a point.
        if (m_nUnit != unitVolt)
            y = std::max(y, kFloorDB);
        m_graph.AddPointToColl(x, y, 1, 1, 0, 0);
        m_graph.ShowGraph();
        break;
    }
    case kPointWideBandAwaited:
        // The frequency label is borrowed for the point's index until the next kPointFrequencySet
        // writes a frequency there.
        m_strFreq = QString::number(point.Index);
        SetDlgItemText(IDC_CURRENT_FREQ, m_strFreq);
        break;
    case kPointFullScale:
        SetLimitLines(point.Value1);
        break;
    default:
        break;
    }
}

void CPanorama_SelVstep4::SetFreqOnScreen(double f)
{
    double v = f * 1000.0;
    std::string prefix;
    halvorsk::ConvertTo(v, prefix);
    // The format supplies its own space before the unit, so blanks in the prefix would double it.
    // A value scaled to 1.5 with prefix "М" reads "1.500 МГц".
    std::erase(prefix, ' ');
    m_strFreq = QString::fromStdString(plat::Format("%0.3f %sГц", v, prefix.c_str()));
    SetDlgItemText(IDC_CURRENT_FREQ, m_strFreq);
}

// Expects x in Hz and y in volts and stores the level in the shown unit. Unlike OnStep it applies
// no floor and does not redraw.
void CPanorama_SelVstep4::AddPointToColl(double x, double y, int)
{
    double shown = Shown(y);
    m_graph.AddPointToColl(x, shown, 1, 0, 0, 0);
}

// In a dB unit each point is turned back into volts before it is summed.
void CPanorama_SelVstep4::OnCalcUd()
{
    UpdateData(plat::TRUE);
    double squares = 0.0;
    for (int i = 0; i < m_graph.GetCountPoints(); ++i) {
        double x = 0.0, y = 0.0;
        m_graph.GetAtPoint(i, x, y);
        // The limits are in kHz and the points in Hz; points lying exactly on a limit count. The
        // result is the root of the summed squares, not of their mean: points of 3 V and 4 V give
        // "5.00000 В", and no points give 0.
        if (x >= m_state.udFreqMin * 1000.0 && x <= m_state.udFreqMax * 1000.0)
            squares += Volts(y) * Volts(y);
    }
    m_strUd = QString::fromStdString(plat::Format("%0.5f В", std::sqrt(squares)));
    UpdateData(plat::FALSE);
}

void CPanorama_SelVstep4::OnBnClickedVidGraph()
{
    UpdateData(plat::TRUE);
    // Only the second radio, index 1, selects the bars (type 4); the first, or none, gives the
    // line (type 2) that OnInitDialog also sets.
    m_graph.SetTypeGraph(m_nGraphView == 1 ? 4 : 2);
    m_graph.ShowGraph();
}

// Cancelling leaves everything as it was. Otherwise the colour changes from blue to cyan before
// new points arrive, and the flag is set before StartRefinement so that PrepareRun does not
// replace the range just entered. The full-scale code is carried over unchanged.
void CPanorama_SelVstep4::OnAfcSpecification()
{
    CPanorama_SelVSpecification refine(nullptr);
    refine.m_dFreqStart = m_dFreqStart;
    refine.m_dFreqStop = m_dFreqStop;
    refine.m_dFreqStep = m_dFreqStep;
    if (refine.DoModal() != plat::IDOK)
        return;
    m_graph.ChangeColor(plat::RGB(0, 255, 255));
    m_bRunRangeSet = true;
    StartRefinement(refine.m_dFreqStart, refine.m_dFreqStop, refine.m_dFreqStep, m_nRange);
}

// The four readouts of the graph's markers, drawn beside it.
void CPanorama_SelVstep4::OnGraph()
{
    QString level, m1, m2, band;
    double x1 = 0.0, x2 = 0.0;
    m_graph.GetParam(level, m1, m2, band, x1, x2);
    // A single blank from the graph stands for no value and becomes twenty blanks. Otherwise
    // prefix and padding add up to 26 characters, 6 + 20 for the first three lines and 9 + 17 for
    // the last, so the boxes are equally wide in a fixed-pitch font.
    const auto line = [](const char* prefix, const QString& text, int width) {
        return text == QStringLiteral(" ") ? QString(20, QLatin1Char(' '))
                                            : QString::fromUtf8(prefix) + text.rightJustified(width, QLatin1Char(' '));
    };
    m_readouts[0] = line("Уров. ", level, 20);
    m_readouts[1] = line("f1 -> ", m1, 20);
    m_readouts[2] = line("f2 -> ", m2, 20);
    m_readouts[3] = line("U(f1.f2)=", band, 17);
    update();
}

void CPanorama_SelVstep4::paintEvent(QPaintEvent* event)
{
    CMeasureDialog::paintEvent(event);
    // Nothing is drawn until OnGraph has run; after that the first readout is never empty, so
    // testing it is enough for all four.
    if (m_readouts[0].isEmpty())
        return;
    QPainter p(this);
    QFont font(QStringLiteral("Courier New Cyr"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(8);
    p.setFont(font);
    const QFontMetrics metrics(font);
    const QRect graph = m_graph.geometry();
    int y = graph.top() + 8;
    for (const QString& text : m_readouts) {
        const QRect box(graph.right() + 10, y, metrics.horizontalAdvance(text), metrics.height());
        p.fillRect(box, QColor(191, 191, 191));
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
        y += metrics.height() + 5;
    }
}

SettingSlots CPanorama_SelVstep4::BlockSlots()
{
    // Both fields are set before PanoramaSlots is given the dialog and its state, so it finds the
    // current refine flag and a back flag of 0.
    m_bRefineKept = m_bRefine;
    m_state.back = 0;
    return PanoramaSlots(*this, *this, m_state);
}

// The file holds volts whatever unit the graph shows.
std::vector<std::pair<double, double>> CPanorama_SelVstep4::FilePoints(int index)
{
    // The base returns the levels as the graph stores them; the loop converts them in place and
    // leaves the frequencies alone. Saved in dB, they would be converted a second time by
    // AddPointToColl, which expects volts.
    std::vector<std::pair<double, double>> points = CMeasureDialog::FilePoints(index);
    for (auto& [x, y] : points)
        y = Volts(y);
    return points;
}

void CPanorama_SelVstep4::SaveText(const std::string& path)
{
    GraphBlock block{m_graph.GetScaleX(), m_graph.GetScaleY(), m_graph.GetMaxX(), m_graph.GetMinX(),
                     m_graph.GetMaxY(), m_graph.GetMinY(), FilePoints(0)};
    // The graph returns colours as COLORREF, the block holds int32_t, so they pass through locals.
    plat::COLORREF color = 0, colorPeregruz = 0, colorIndikator = 0;
    m_graph.GetMinMaxPredel(block.predel, block.peregruz, block.indikator);
    m_graph.GetColorGraph(color, colorPeregruz, colorIndikator);
    block.color = int32_t(color);
    block.colorPeregruz = int32_t(colorPeregruz);
    block.colorIndikator = int32_t(colorIndikator);
    // A cause other than 0 means the write failed and is reported to the user; 0 ends quietly.
    if (const int cause = SaveCharacteristicBytes(path, FormatPanoramaText(GraphKey(Setup()), block)))
        halvorsk::WorkWithFileError(cause, 0);
}

// Empties the graph and gives both axes the range 0 to 1, so what a text file omits starts from a
// known state rather than the last measurement.
void CPanorama_SelVstep4::BeginTextLoad()
{
    m_graph.ClearColl();
    m_graph.SetMinMaxX(0.0, 1.0);
    m_graph.SetMinMaxY(0.0, 1.0);
}

// The limit and colour lines of a text file are left as they are.
void CPanorama_SelVstep4::TakeText(const measurement::CharacteristicText& t)
{
    // Each value is applied only if the file had it; a missing Y limit keeps what BeginTextLoad
    // set.
    if (t.nx)
        m_graph.SetScaleX(short(*t.nx));
    if (t.ny)
        m_graph.SetScaleY(short(*t.ny));
    if (t.minY)
        m_graph.SetMinY(*t.minY);
    if (t.maxY)
        m_graph.SetMaxY(*t.maxY);
}

// Lifts the lock set in OnInitDialog whatever came of the load, then shows the members' present
// values in the fields.
void CPanorama_SelVstep4::AfterLoadAttempt()
{
    for (int id : {IDC_UD_MIN, IDC_UD_MAX, IDC_RECALC})
        EnableDlgItem(id, true);
    UpdateData(plat::FALSE);
}

}  // namespace zintobar
