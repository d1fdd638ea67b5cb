// CKanalZatuchstep4: the template, the opening, the monitor's hand-over and its records, and
// the files' block.
#include "KanalZatuchstep4.h"

#include "KanalZatuch.h"
#include "KanalZatuchIds.h"
#include "StepControls.h"
#include "StepTemplate.h"
#include "StringHelpers.h"
#include "ZatuchFiles.h"
#include "tagSetup.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <cstdio>

namespace ferrostek {

namespace {

using namespace measurement;
using plat::DialogControl;
using plat::WS_HIDDEN;

// Runs the receiver's end: a monitor working on the worker measures, and this dialog shows and
// draws what it reports. OnInitDialog starts the monitor once, when there is a frame, and it lives
// until EndMonitor; StartSweep and StopSweep only begin and end sweeps within it. Its records
// arrive in OnStep, which moves the progress, the graph and the attenuation readout. The typed
// generator level is copied into the monitor, and m_nSweep tells one sweep's records from
// another's.
constexpr int kDrawingType = 3;

const plat::DialogTemplate& Step4Template()
{
    static const plat::DialogTemplate tmpl = [] {
        // The top of the bottom button row, shared by its seven buttons, so the row moves as one.
        const int y = 262;
        plat::DialogTemplate t{420, 282, {
            {DialogControl::group, IDC_GRAPH, {5, 3, 300, 200}, "", nullptr, WS_HIDDEN},
            {DialogControl::custom, IDC_UNDO, {289, 6, 14, 12}, "UNDO_", nullptr, 0, NewUndoButton},
            {DialogControl::button, IDC_REDO, {275, 6, 14, 12}, "REDO", nullptr, WS_HIDDEN},
            {DialogControl::button, IDC_3DB, {253, 6, 20, 12}, "3 дБ", "3 dB"},
            {DialogControl::label, plat::IDC_STATIC, {312, 6, 100, 9}, "Уровень генератора", "Generator level"},
            {DialogControl::custom, IDC_GEN_LEVEL, {312, 17, 50, 12}, "", nullptr, 0, NewTeskEdit},
            {DialogControl::label, plat::IDC_STATIC, {366, 19, 20, 9}, "дБн", "dBn"},
            {DialogControl::label, plat::IDC_STATIC, {312, 36, 100, 9}, "Затухание", "Attenuation"},
            {DialogControl::label, IDC_ATTENUATION_NOW, {312, 47, 50, 9}, ""},
            {DialogControl::label, plat::IDC_STATIC, {366, 47, 20, 9}, "дБ", "dB"},
            {DialogControl::label, IDC_LEVEL_MARK, {312, 66, 104, 9}, ""},
            {DialogControl::label, IDC_M1, {312, 78, 104, 9}, ""},
            {DialogControl::label, IDC_M2, {312, 90, 104, 9}, ""},
            {DialogControl::label, IDC_DF, {312, 102, 104, 9}, ""},
            {DialogControl::label, plat::IDC_STATIC, {312, 122, 16, 9}, "R1"},
            {DialogControl::custom, IDC_R1, {330, 120, 40, 12}, "", nullptr, 0, NewTeskEdit},
            {DialogControl::label, plat::IDC_STATIC, {374, 122, 16, 9}, "Ом", "Ohm"},
            {DialogControl::label, plat::IDC_STATIC, {312, 138, 16, 9}, "R2"},
            {DialogControl::custom, IDC_R2, {330, 136, 40, 12}, "", nullptr, 0, NewTeskEdit},
            {DialogControl::label, plat::IDC_STATIC, {374, 138, 16, 9}, "Ом", "Ohm"},
            {DialogControl::check, IDC_OVERLAY, {312, 156, 104, 10}, "Наложение графика", "Overlay"},
            {DialogControl::check, IDC_SCAN, {312, 170, 104, 10}, "Режим сканирования", "Scan mode"},
            {DialogControl::label, plat::IDC_STATIC, {312, 188, 30, 9}, "T нуль", "T zero"},
            {DialogControl::custom, IDC_TZERO, {344, 186, 40, 12}, "", nullptr, 0, NewTeskEdit},
            {DialogControl::label, plat::IDC_STATIC, {5, 208, 34, 9}, "Частота", "Frequency"},
            {DialogControl::label, IDC_CURRENT_FREQ, {40, 208, 120, 9}, ""},
            {DialogControl::group, IDC_PROGRESS_GROUP, {5, 222, 410, 27}, ""},
            {DialogControl::custom, IDC_PROGRESS, {11, 233, 398, 11}, "", nullptr, 0, NewProgress},
            {DialogControl::button, IDC_START_STOP, {5, y, 50, 14}, "&Старт", "&Start", plat::BS_DEFPUSHBUTTON},
            {DialogControl::button, IDBACK, {59, y, 50, 14}, "Назад", "Back"},
            {DialogControl::button, IDC_LOAD_CHARACTER, {113, y, 50, 14}, "Загрузить", "Load"},
            {DialogControl::button, IDC_SAVE_CHARACTER, {167, y, 50, 14}, "Сохранить", "Save"},
            {DialogControl::button, IDC_REFINE, {221, y, 76, 14}, "Уточнение хар-ки", "Refine"},
            {DialogControl::button, plat::IDHELP, {310, y, 50, 14}, "Помощь", "Help"},
            {DialogControl::button, plat::IDCANCEL, {365, y, 50, 14}, "Выход", "Exit"},
        }};
        return t;
    }();
    return tmpl;
}

MeasureDialogLayout Layout()
{
    MeasureDialogLayout l;
    // The start button is left out because the same button has to stop the run.
    l.runLocked = {IDBACK, plat::IDHELP, plat::IDCANCEL, IDC_SAVE_CHARACTER, IDC_LOAD_CHARACTER, IDC_REFINE,
                   IDC_OVERLAY, IDC_SCAN, IDC_GEN_LEVEL};
    l.readouts = {IDC_ATTENUATION_NOW};
    l.graphButtons = {{0, IDC_UNDO, IDC_3DB}};
    // Without an instrument to measure with, the dialog still serves to look at files, so loading,
    // saving and leaving stay available.
    l.viewOnlyDisabled = {IDBACK, IDC_START_STOP, IDC_GEN_LEVEL, IDC_SCAN};
    l.idleGroupText = IDS_PASS_MEASURING;
    l.viewOnlyCaption = IDS_VIEW_CAPTION;
    l.savesMassFreq = false;
    l.files = {kZatuchFormat, {"zkn"}, {"txt", "chr"}, "zkn",
               "Файлы значений затухания канал (*.zkn)|*.zkn|Текстовый файл (*.txt)|*.txt|Все файлы (*.*)|*.*||",
               "Файлы значений затухания канал (*.zkn)|*.zkn|Текстовый файл (*.txt)|*.txt|Все файлы (*.*)|*.*||"};
    return l;
}

}  // namespace

// The owner may be null; OnInitDialog then opens without loading a frequency collection.
CKanalZatuchstep4::CKanalZatuchstep4(QWidget* parent, std::optional<CPluginHost> host, const CKanalZatuch* owner)
    : CMeasureDialog(IDD_RECEIVER, parent, std::move(host), Layout()), m_pOwner(owner)
{
    m_nIDHelp = IDH_ZATUCH;
    m_nPair = roleReceiver;
    m_nProcedure = procedureOrdinary;
    m_dFreqStart = m_dFreqStop = m_dFreqStep = 0.0;
    m_dLevel = 0.0;
    m_dR1 = 75.0;
    m_dR2 = 400.0;
    m_bAttenuation = 1;
    m_spare.beforeLeftCount = kReservedAt248;
    m_graphs = {&m_graph};
}

// The worker's function reaches the monitor through this object, so it has to end before the
// members are destroyed.
CKanalZatuchstep4::~CKanalZatuchstep4() { EndMonitor(); }

void CKanalZatuchstep4::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Step4Template());
    setWindowTitle(TemplateText("Измерение затухания в канале", "Channel attenuation measurement"));
}

void CKanalZatuchstep4::AddToColl(double f)
{
    // Any negative value empties the list and is not stored itself; zero is stored like other
    // frequencies.
    if (f < 0)
        m_arrCollection.clear();
    else
        m_arrCollection.push_back(f);
}

void CKanalZatuchstep4::SetFreqOnScreen(double f)
{
    // Kept in the member as well as shown, because DoDataExchange writes m_strFreq to the same
    // label and would otherwise bring back an older text.
    m_strFreq = QString::fromStdString(plat::Format("%.1f", f));
    SetDlgItemText(IDC_CURRENT_FREQ, m_strFreq);
}

// The generator level is missing on purpose: OnUGenChange reads it as it is typed. Once one of the
// three numbers fails, the remaining ones are not read.
void CKanalZatuchstep4::DoDataExchange(plat::CDataExchange* pDX)
{
    halvorsk::CDialogM::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_CURRENT_FREQ, m_strFreq);
    for (const auto& [id, member] : {std::pair{int(IDC_R1), &m_dR1}, {int(IDC_R2), &m_dR2}, {int(IDC_TZERO), &m_dTZero}})
        if (!pDX->m_bFailed)
            plat::DDX_Text(pDX, id, *member);
    plat::DDX_Text(pDX, IDC_DF, m_strDF);
    plat::DDX_Text(pDX, IDC_M1, m_strM1);
    plat::DDX_Text(pDX, IDC_M2, m_strM2);
    plat::DDX_Text(pDX, IDC_LEVEL_MARK, m_strLevel);
    plat::DDX_Check(pDX, IDC_OVERLAY, m_bOverlay);
    plat::DDX_Check(pDX, IDC_SCAN, m_bScan);
}

void CKanalZatuchstep4::PlaceGraph()
{
    AddTips(IDC_UNDO, IDC_REDO, IDC_3DB, IDS_UNDO_TIP, IDS_REDO_TIP, IDS_3DB_TIP);
    CMeasureDialog::PlaceGraph(m_graph, kDrawingType, "Затухание в канале", IDC_GRAPH, IDC_UNDO);
    m_graph.m_bDbFlag = m_bAttenuation != 0;
    // The old captions go first, so that the ones added below do not pile up on them.
    m_graph.ClearCollInscription(0);
    m_graph.AddInscriptionToColl("дБ", 7, 3, 1000.0, 2);
    m_graph.SetStateMarker(0.7, -1.0, -1.0);
    // The limits rise by a factor of 1000 from unit to unit, in ascending order; 24000 Hz lies
    // between 1000 and 1e6, in the kHz span.
    for (const auto& [text, limit] : {std::pair{" Гц", 1000.0}, {" кГц", 1e6}, {" МГц", 1e9}, {"ГГц", 1e12}})
        m_graph.AddInscriptionToColl(text, 7, 3, limit, 1);
    m_graph.SetMinMaxY(0.0, 1.0);
    m_graph.SetMinMaxX(m_dFreqStart, m_dFreqStop);
    m_graph.ClearBase();
}

plat::BOOL CKanalZatuchstep4::OnInitDialog()
{
    halvorsk::CDialogM::OnInitDialog();
    PlaceGraph();
    if (m_pOwner)
        m_pOwner->LoadCollection(*this);
    SetDlgItemText(IDC_PROGRESS_GROUP, QString::fromStdString(tessaprim::LS(IDS_PASS_MEASURING)));
    UpdateData(plat::FALSE);
    // Written separately, since the exchange above does not cover this field.
    SetDlgItemText(IDC_GEN_LEVEL, QString::fromStdString(plat::Format("%0.2f", m_dLevel)));
    // The edit reports its changes as the user types.
    if (auto* edit = Item<QLineEdit>(IDC_GEN_LEVEL))
        connect(edit, &QLineEdit::textEdited, this, [this] { OnUGenChange(); });
    // Without a frame m_monitor stays null, which is why the methods using it test it first. The
    // host is dereferenced only inside this branch.
    if (Worker().HasFrame()) {
        const CPluginHost& host = *Host();
        m_monitor = std::make_unique<CReceiverMonitor>(Worker(), Parameters(), host.App().m_pSelVW);
        // Set before the worker starts, so the monitor's first reading already has the right
        // generator level.
        m_monitor->m_dLevel = m_dLevel;
        Worker().Start(GetSafeHwnd(), [this] { m_monitor->Run(); });
    }
    ApplyViewOnly();
    return plat::TRUE;
}

ReceiverParameters CKanalZatuchstep4::Parameters() const
{
    const halvorsk::tagSetup* setup = Setup();
    // Slot 3 is the selective voltmeter's, the same one the wizard names in kSelVTizmSlot. With no
    // set-up the slot value falls back to 0 and the flag to false.
    return {m_dFreqStart, m_dFreqStop, m_dFreqStep, m_nBand, m_nRange, setup ? int(setup->m_nTizm[3]) : 0,
            setup && setup->m_bNewHF25 != 0};
}

void CKanalZatuchstep4::OnUGenChange()
{
    const QString text = GetDlgItemText(IDC_GEN_LEVEL).trimmed();
    double level = 0.0;
    // An empty field counts as 0, while text that does not begin with a number keeps the last
    // level. Typing -15 passes through "-", which is ignored, then -1, then -15.
    if (!text.isEmpty() && std::sscanf(text.toUtf8().constData(), "%lf", &level) != 1)
        return;
    m_dLevel = level;
    // Handed on at once, so a changed level reaches the monitor without a new sweep.
    if (m_monitor)
        m_monitor->m_dLevel = level;
}

plat::BOOL CKanalZatuchstep4::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == IDC_REFINE)
        return plat::TRUE;  // the refinement does nothing here
    // Qt's textEdited stays silent when the program sets the text, so leaving the field reads it
    // once more.
    if (plat::LOWORD(wParam) == IDC_GEN_LEVEL && plat::HIWORD(wParam) == plat::EN_KILLFOCUS) {
        OnUGenChange();
        return plat::TRUE;
    }
    return CMeasureDialog::OnCommand(wParam, lParam);
}

void CKanalZatuchstep4::ClearGraphsForRun()
{
    m_graph.ClearColl();
    m_graph.ShowGraph();
}

void CKanalZatuchstep4::StartSweep()
{
    // The new number marks this sweep's records, and the parameters are gathered afresh, so
    // settings changed since the last sweep take effect.
    if (m_monitor)
        m_monitor->Start(Parameters(), ++m_nSweep);
}

// Only a sweep under way is waited for; the monitor watches on.
void CKanalZatuchstep4::StopSweep()
{
    // The wait can return for something other than the finished pass, so it repeats until the
    // event itself is reported. When Stop returns false there is nothing to wait for.
    if (m_monitor && m_monitor->Stop())
        while (plat::MsgWaitForSingleObject(m_monitor->PassDone(), plat::INFINITE) != plat::WAIT_OBJECT_0) {
        }
}

void CKanalZatuchstep4::EndMonitor()
{
    // Makes a repeated call harmless and covers a dialog that never had a monitor.
    if (!m_monitor)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The order is binding: the sweep is told to stop, the monitor is woken in case it is waiting,
    // the worker is stopped, and only then is the monitor its function runs on destroyed.
    m_monitor->Stop();
    m_monitor->Wake();
    Worker().Stop();
    m_monitor.reset();
    QApplication::restoreOverrideCursor();
}

// Handles one record from the monitor; the kind decides which fields of the point are used, and
// unknown kinds are ignored.
void CKanalZatuchstep4::OnStep(plat::WPARAM kind, const SweepPoint& point)
{
    switch (kind) {
    case kPointFrequencySet:
        ShowStepProgress(point);
        SetFreqOnScreen(point.Freq);
        break;
    case kPointValuesRead: {
        // Copies are needed because the graph takes its coordinates by non-const reference and the
        // point is const.
        double x = point.Freq, y = point.Value1;
        m_graph.AddPointToColl(x, y);
        StepProgress();
        m_graph.ShowGraph();
        break;
    }
    case kPointWatch:
        // Changes only the readout; these values do not enter the graph.
        SetDlgItemText(IDC_ATTENUATION_NOW, QString::fromStdString(plat::Format("%5.2f", point.Value1)));
        break;
    case kPointSweepEnded:
        // The number guards against a late record: if sweep 1 was stopped and sweep 2 is running,
        // an end record with index 1 does nothing. A matching one ends the run the way the start
        // button does.
        if (m_bRunning && point.Index == m_nSweep)
            OnStart();
        break;
    default:
        break;
    }
}

// The last argument goes unused, as this dialog has a single graph.
void CKanalZatuchstep4::AddPointToColl(double x, double y, int)
{
    m_graph.AddPointToColl(x, y);
}

// A binary file's X range is always its start to stop.
void CKanalZatuchstep4::InitializeAfterLoad()
{
    // Loading may have replaced both the attenuation flag and the level, so the graph and the
    // edit, which hold their own copies, are brought up to date.
    m_graph.m_bDbFlag = m_bAttenuation != 0;
    SetDlgItemText(IDC_GEN_LEVEL, QString::fromStdString(plat::Format("%0.2f", m_dLevel)));
}

SettingSlots CKanalZatuchstep4::BlockSlots()
{
    m_bRefineKept = m_bRefine;
    return ZatuchSlots(*this, *this, m_nPair, m_bBack);
}

}  // namespace ferrostek
