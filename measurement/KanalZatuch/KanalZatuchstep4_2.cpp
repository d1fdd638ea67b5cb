// CKanalZatuchstep4_2: the template, the Start/Stop toggle and the generator's run.
#include "KanalZatuchstep4_2.h"

#include "CommandValue.h"
#include "GenLevel.h"
#include "KanalZatuchIds.h"
#include "MeasureDialog.h"
#include "MeasurementHelpers.h"
#include "StepControls.h"
#include "StepDialog.h"
#include "StepTemplate.h"
#include "ZemilMessages.h"
#include "tagSetup.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "platform/window.h"

#include <QApplication>
#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ferrostek {

namespace {

using namespace measurement;
using plat::DialogControl;

// Posted by a run that ended by itself: its Stop, unless another run began meanwhile.
constexpr plat::UINT UM_RUN_ENDED = 0x8000 + 0x128;
// The level range of the parameter step: the far end subtracts from the level shown here.
constexpr double kLevelLow = -15.0, kLevelHigh = 10.0;

const plat::DialogTemplate& Step4_2Template()
{
    // Built on the first call and shared by later dialogs; the texts are kept in both languages.
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{250, 150, {}};
        AddRows(t.items, {10, 100, 114, 60, 178, 24}, 10, 16, {
            {IDC_FREQ_START, "начальная частота", "start frequency", NewTeskEdit, "Гц", "Hz"},
            {IDC_FREQ_STOP, "конечная частота", "stop frequency", NewTeskEdit, "Гц", "Hz"},
            {IDC_LEVEL, "Uвыхода (Rвых 75 Ом)", "Output level (75 Ohm)", NewTeskEdit, "дБн", "dBn"},
            {IDC_GEN_FREQ, "текущая частота", "current frequency", NewTeskEdit, "Гц", "Hz"},
        });
        // Created hidden: OnProcess shows the bar once CGenLevel has closed and hides it again at
        // the end of the run.
        t.items.push_back({DialogControl::custom, IDC_PROGRESS, {10, 84, 230, 11}, "", nullptr, plat::WS_HIDDEN,
                           NewProgress});
        const int y = 126;
        t.items.insert(t.items.end(), {
            {DialogControl::button, IDC_START_STOP, {8, y, 50, 14}, "&Старт", "&Start", plat::BS_DEFPUSHBUTTON},
            {DialogControl::button, IDBACK, {66, y, 50, 14}, "Назад", "Back"},
            {DialogControl::button, plat::IDHELP, {134, y, 50, 14}, "Помощь", "Help"},
            {DialogControl::button, plat::IDCANCEL, {192, y, 50, 14}, "Выход", "Exit"},
        });
        return t;
    }();
    return tmpl;
}

}  // namespace

// m_worker is built from the member m_host, the parameter having been moved from, so m_host must
// stay declared before m_worker. Without a host or a parent the worker gets no frame.
CKanalZatuchstep4_2::CKanalZatuchstep4_2(QWidget* parent, std::optional<CPluginHost> host)
    : halvorsk::CDialogM(IDD_GENERATOR, parent),
      m_host(std::move(host)),
      m_worker(m_host && parent ? m_host->FrameWindow() : 0, m_host && parent ? &m_host->Frame() : nullptr)
{
    m_nIDHelp = IDH_ZATUCH;
}

// The run uses m_pacer, which is destroyed before m_worker, so the worker has to be stopped here,
// ahead of the members.
CKanalZatuchstep4_2::~CKanalZatuchstep4_2() { Stop(); }

void CKanalZatuchstep4_2::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Step4_2Template());
    setWindowTitle(TemplateText("Измерение затухания в канале, Шаг %d из ...", "Channel attenuation, step %d of ..."));
}

// The cast assigns the settings base alone, so the dialog's own state, such as the run number, is
// untouched.
void CKanalZatuchstep4_2::GiveMembers(const CMeasureSettings& settings, int mode, int step)
{
    static_cast<CMeasureSettings&>(*this) = settings;
    m_nMode = mode;
    m_nStep = step;
}

void CKanalZatuchstep4_2::TakeMembers(CMeasureSettings& settings, int& mode) const
{
    settings = *this;
    mode = m_nMode;
}

// Counts the start itself and truncates: 1000 to 2000 by 300 gives 4.33, so 4 frequencies, the
// last 1900. Equal ends give 1. A step of zero or less, a stop below the start, or a count too big
// for int gives 0, and the run then steps nothing.
int CKanalZatuchstep4_2::PointCount(double start, double stop, double step)
{
    const double n = step > 0 ? (stop - start) / step + 1 : 0.0;
    return n >= 1 && n < double(std::numeric_limits<int>::max()) ? int(n) : 0;
}

// Without a host or its setup record f stays as it is.
void CKanalZatuchstep4_2::CheckMinMaxF(double& f) const
{
    if (const halvorsk::tagSetup* setup = m_host ? m_host->App().m_pSetup : nullptr)
        f = std::min(std::max(f, double(setup->m_dHFreqMin)), double(setup->m_dHFreqMax));
}

plat::BOOL CKanalZatuchstep4_2::OnInitDialog()
{
    if (m_nStep != 0)
        setWindowTitle(windowTitle().replace(QStringLiteral("%d"), QString::number(m_nStep)));
    // A level handed over outside the range is pulled to its edge: 12 becomes 10, -20 becomes -15.
    m_dLevel = std::clamp(m_dLevel, kLevelLow, kLevelHigh);
    if (const halvorsk::tagSetup* setup = m_host ? m_host->App().m_pSetup : nullptr)
        m_dWait = std::max(m_dWait, halvorsk::GetTime(setup->m_nTizm[3]) / 400.0);
    m_dFreq = m_dFreqStart;
    halvorsk::CDialogM::OnInitDialog();
    return plat::TRUE;
}

void CKanalZatuchstep4_2::DoDataExchange(plat::CDataExchange* pDX)
{
    // After the first field that fails, the others are skipped, so one bad entry is dealt with at
    // a time.
    for (const auto& [id, member] : {std::pair{int(IDC_FREQ_START), &m_dFreqStart}, {int(IDC_FREQ_STOP), &m_dFreqStop},
                                     {int(IDC_LEVEL), &m_dLevel}, {int(IDC_GEN_FREQ), &m_dFreq}})
        if (!pDX->m_bFailed)
            plat::DDX_Text(pDX, id, *member);
}

plat::BOOL CKanalZatuchstep4_2::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        switch (plat::LOWORD(wParam)) {
        case IDC_START_STOP: OnStart(); return plat::TRUE;
        case IDBACK: EndDialog(IDBACK); return plat::TRUE;
        case plat::IDHELP: ShowDialogHelp(*this); return plat::TRUE;
        default: break;
        }
    }
    return halvorsk::CDialogM::OnCommand(wParam, lParam);
}

plat::LRESULT CKanalZatuchstep4_2::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (message == UM_RUN_ENDED) {
        // The message is queued, so the user may have pressed Stop before it arrives. OnStart is a
        // toggle and would then begin a run; hence the check of m_bRunning. The number covers a
        // restart: run 3's message is dropped while run 4 is under way.
        if (m_bRunning && int(wParam) == m_nRun)
            OnStart();
        return 0;
    }
    return halvorsk::CDialogM::WindowProc(message, wParam, lParam);
}

void CKanalZatuchstep4_2::OnCancel()
{
    if (m_bRunning)
        OnStart();
    halvorsk::CDialogM::OnCancel();
}

// The Start/Stop button stays enabled, being the way to end a run.
void CKanalZatuchstep4_2::Lock(bool running)
{
    for (int id : {int(IDBACK), int(plat::IDHELP), int(plat::IDCANCEL)})
        EnableDlgItem(id, !running);
    SetDlgItemText(IDC_START_STOP, running ? TemplateText("&Стоп", "&Stop") : TemplateText("&Старт", "&Start"));
}

// One toggle for the button, for OnCancel and for a run that ended by itself. Fields are read just
// before a start; if that fails, nothing has changed yet.
void CKanalZatuchstep4_2::OnStart()
{
    if (!m_bRunning && !UpdateData(plat::TRUE))
        return;
    m_bRunning = !m_bRunning;
    Lock(m_bRunning);
    if (m_bRunning) {
        const int run = ++m_nRun;
        // Stop sets the wake even when no wait is there to take it. Left over, it would end the
        // new run's first hold at once, so it is dropped before the worker starts.
        m_pacer.ClearWake();
        m_worker.Start(GetSafeHwnd(), [this, run] { OnProcess(run); });
    } else {
        Stop();
    }
}

// The wake comes first so that a hold of up to 5 s ends at once; if the worker is between waits,
// the wake is kept for its next one.
void CKanalZatuchstep4_2::Stop()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_pacer.Wake();
    m_worker.Stop();
    QApplication::restoreOverrideCursor();
}

void CKanalZatuchstep4_2::ShowOnDialog(int id, const std::string& text)
{
    SendToDialog(GetSafeHwnd(), [this, id, text] { SetDlgItemText(id, QString::fromStdString(text)); });
}

// Called on the worker, which stays blocked until the dialog closes; that is why the locals can be
// captured by reference. The level is taken over on Cancel too. Without a window the step does not
// run and the result is false.
bool CKanalZatuchstep4_2::AskLevel(double f, double& level)
{
    bool ok = false;
    SendToDialog(GetSafeHwnd(), [&] {
        CGenLevel dialog(this, m_worker);
        dialog.m_dFreq = f;
        dialog.m_dLevel = level;
        ok = dialog.DoModal() == plat::IDOK;
        level = dialog.m_dLevel;
    });
    return ok;
}

// The generator steps on the 5 s beats counted from CGenLevel's close; a stop wakes the wait.
void CKanalZatuchstep4_2::OnProcess(int run)
{
    const plat::HWND dialog = GetSafeHwnd();
    m_worker.RemoteMode(CMD_ON);
    const int n = PointCount(m_dFreqStart, m_dFreqStop, m_dFreqStep);
    double f = m_dFreqStart;
    double level = m_dLevel;
    m_worker.SendMessageToFrame(UM_HFGEN, CMD_ON, 0);
    m_worker.SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, FrequencyParam(f));
    m_worker.SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, CGenLevel::LevelWord(level));
    ShowOnDialog(IDC_GEN_FREQ, plat::Format("%5.0f", f));
    // Cancelled: no frequency is stepped.
    int counter = AskLevel(f, level) ? 0 : n;
    ShowOnDialog(IDC_LEVEL, plat::Format("%0.2f", level));
    // Taken after CGenLevel closes, so the time spent in it does not shorten the first hold.
    const int64_t beat = CWorkerPacer::Now();
    SendToDialog(dialog, [this, n] {
        if (auto* bar = Item<QProgressBar>(IDC_PROGRESS)) {
            bar->setRange(0, n);
            bar->setValue(0);
            bar->show();
        }
    });
    for (; !m_worker.StopRequested() && counter < n; ++counter) {
        m_worker.SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, FrequencyParam(f));
        // The level goes out with the frequency because CGenLevel may have changed it since the
        // first setting.
        m_worker.SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, CGenLevel::LevelWord(level));
        ShowOnDialog(IDC_GEN_FREQ, plat::Format("%5.0f", f));
        // Deadlines count from the one beat: the third frequency ends 15000 ms after it, however
        // long the sends took. The 64-bit product matters from 429497 frequencies on, where int
        // would overflow.
        if (!m_pacer.WaitUntil(beat + int64_t(kHoldMs) * (counter + 1)))
            break;
        f += m_dFreqStep;
        SendToDialog(dialog, [this, counter] {
            if (auto* bar = Item<QProgressBar>(IDC_PROGRESS))
                bar->setValue(counter + 1);
        });
    }
    m_worker.SendMessageToFrame(UM_HFGEN, CMD_OFF, CMD_OFF);
    // The fields get the settings back because the next start reads them into the members;
    // otherwise the level chosen for this run would replace m_dLevel.
    ShowOnDialog(IDC_LEVEL, plat::Format("%0.2f", m_dLevel));
    ShowOnDialog(IDC_GEN_FREQ, plat::Format("%0.0f", m_dFreqStart));
    if (!m_worker.StopRequested())
        m_pacer.Sleep(100);
    SendToDialog(dialog, [this] { ShowDlgItem(IDC_PROGRESS, false); });
    // Posted, not sent: its handler stops this very worker, which still has to leave the remote
    // mode. A cancelled CGenLevel comes through here too, which turns the button back to Start.
    if (!m_worker.StopRequested())
        plat::PostMessage(dialog, UM_RUN_ENDED, plat::WPARAM(run), 0);
    m_worker.RemoteMode(CMD_OFF);
}

}  // namespace ferrostek
