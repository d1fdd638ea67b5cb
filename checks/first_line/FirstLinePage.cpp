// The first line's check page skeleton.
#include "FirstLinePage.h"

#include "HostConnection.h"
#include "MeasurementHelpers.h"
#include "TeskEdit.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const CPageProtocolView kNoProtocol;

double CellNumber(const std::string& text) { return std::atof(text.c_str()); }

}  // namespace

CFirstLinePage::CFirstLinePage(plat::UINT templateId, int nCells, CFirstLinePageRule rule, int capacity,
                               CHostConnection* host)
    : CPP(templateId), CCheckCells(nCells, capacity), CCheckPageKit(*this, *host, rule.spinWrap),
      m_rule(std::move(rule)), m_pSetup(host->m_pSetup), m_noValue(m_rule.noValue), m_pView(&kNoProtocol)
{
}

CFirstLinePage::~CFirstLinePage() = default;

void CFirstLinePage::DoDataExchange(plat::CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate)
        m_dFrequencyBeforeSave = CellNumber(m_strCell[0]) * 1000.0;
    const int shown = m_rule.nShownCells < 0 ? m_nCells : m_rule.nShownCells;
    for (int i = 0; i < shown; ++i)
        plat::DDX_Text(pDX, m_rule.ids.nFirstCell + i, m_strCell[size_t(i)]);
    plat::DDX_Text(pDX, m_rule.ids.nMeasured, m_strMeasured);
}

plat::BOOL CFirstLinePage::OnSetActive()
{
    if (!m_bActivated) {
        m_bActivated = true;
        m_dFrequencyBeforeSave = CellNumber(m_strCell[0]) * 1000.0;
        if (m_rule.nHeaderFrequencyCell >= 0)
            TakeHeaderFrequency();
        OnFirstActivation();
        resizeEvent(nullptr);
    }
    TakeFrameOfSheet(GetParentSheet());
    return CPP::OnSetActive();
}

void CFirstLinePage::TakeHeaderFrequency()
{
    if (m_strCell[0] != "T1")
        return;
    const double kHz = HeaderKHz(m_rule.nHeaderFrequencyCell);
    SetDlgItemText(m_rule.ids.nFirstCell, QString::fromStdString(plat::Format("%0.2f", kHz)));
    m_strCell[0] = plat::Format("%0.3f", kHz);
    m_dFrequencyBeforeSave = kHz * 1000.0;
}

double CFirstLinePage::HeaderKHz(int cell) const
{
    return CellNumber(m_pView->HeaderCell(cell)) * m_rule.dHeaderToKHz;
}

void CFirstLinePage::resizeEvent(QResizeEvent* e)
{
    if (e)
        CPP::resizeEvent(e);
    if (m_bActivated)
        FitFrameBox(m_rule.ids.nFrame);
}

plat::BOOL CFirstLinePage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    const plat::UINT code = plat::HIWORD(wParam);
    const CFirstLinePageIds& ids = m_rule.ids;
    if (code == plat::EN_KILLFOCUS && id == ids.nFirstCell && (m_rule.nHeaderFrequencyCell >= 0 || m_rule.bFrequencyEdit)) {
        OnKillFocusFrequency();
        return plat::TRUE;
    }
    if (code != plat::BN_CLICKED)
        return plat::FALSE;
    if (id == ids.nStartStop)
        OnStartStop();
    else if (id == ids.nBack)
        OnBack();
    else if (id == ids.nNext)
        OnNext();
    else if (id == ids.nRecord)
        OnRecord();
    else
        return plat::FALSE;
    return plat::TRUE;
}

void CFirstLinePage::OnStartStop()
{
    m_bRunning = !m_bRunning;
    if (m_bRunning)
        StartRun();
    else
        StopRun();
}

void CFirstLinePage::StartRun()
{
    UpdateDataGuarded(plat::TRUE);
    ResetResults();
    SetDlgItemText(m_rule.ids.nStartStop, QStringLiteral("Стоп"));
    UpdateDataGuarded(plat::FALSE);
    if (!ValidateStart()) {
        if (m_bRunning)
            OnStartStop();
        return;
    }
    PrepareRun();
    m_bBusy = 1;
    if (!StartPageTimer(m_rule.timer.Period(Records()))) {
        // Without its timer the page cannot run: it stays stopped and usable.
        m_bRunning = 0;
        m_bBusy = 0;
        SetDlgItemText(m_rule.ids.nStartStop, QStringLiteral("Старт"));
        CommonEnd();
        return;
    }
    SwitchOnInstruments();
    const int waitMeter = m_rule.nStartWaitMeter >= 0 ? m_rule.nStartWaitMeter : m_rule.timer.nMeter;
    const double measureMs = halvorsk::GetTime(Records().MeasureTimeCode(waitMeter < 0 ? 2 : waitMeter));
    // A page without a start wait dispatches nothing here.
    if (m_rule.dStartWaitTimes > 0.0 && (!WaitStillBusy(measureMs * m_rule.dStartWaitTimes / 1000.0) || !m_bRunning))
        return;  // stopped during the wait: the stop did the rest
    AfterStartWait();
    m_bBusy = 0;
    CommonEnd();
}

void CFirstLinePage::StopRun()
{
    KillPageTimer();
    m_bBusy = 0;
    OnStopRun();
    m_nPoint = 0;
    for (plat::UINT instrument : m_rule.instruments)
        SwitchOff({instrument});
    m_strMeasured.clear();
    SetDlgItemText(m_rule.ids.nStartStop, QStringLiteral("Старт"));
    CommonEnd();
}

void CFirstLinePage::CommonEnd()
{
    UpdateDataGuarded(plat::FALSE);
    for (int id : m_rule.setupControls)
        EnableDlgItem(id, !m_bRunning);
    EnableDlgItem(m_rule.ids.nBack, m_bRunning != 0);
    EnableDlgItem(m_rule.ids.nRecord, false);
    SetCurrentPoint(m_nPoint);
}

void CFirstLinePage::ResetResults()
{
    for (int i = 1; i < m_nCells; ++i)
        m_strCell[size_t(i)] = "не изм.";
}

void CFirstLinePage::OnTimer(plat::UINT_PTR id)
{
    TurnSpinner(id, m_rule.ids.nSpin);
    if (m_bBusy || id != m_nTimerId)
        return;
    m_bBusy = 1;
    OnTick();
}

bool CFirstLinePage::ReadInputs(uint32_t& inputs)
{
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    if (!WaitStillBusy(0.1))
        return false;
    inputs = Records().Inputs();
    return true;
}

bool CFirstLinePage::TakeReading(plat::UINT meter, long measureTimeCode, double& value)
{
    SendMessageToFrame(meter, CMD_READ_U, int(measureTimeCode));
    if (!WaitStillBusy(halvorsk::GetTime(measureTimeCode) / 500.0))
        return false;
    value = meter == UM_SELV ? Records().SelVLevel() : Records().HfVoltage();
    if (value < 0.0) {
        m_noValueThen = m_noValue.Miss();
        return false;
    }
    m_noValue.Hit();
    return true;
}

void CFirstLinePage::OnRecord()
{
    UpdateDataGuarded(plat::FALSE);
}

void CFirstLinePage::OnBack()
{
    EnableDlgItem(m_rule.ids.nRecord, false);
    --m_nPoint;
    SetCurrentPoint(m_nPoint);
    OnBackReset();
}

void CFirstLinePage::OnNext()
{
    ++m_nPoint;
    SetCurrentPoint(m_nPoint);
}

void CFirstLinePage::SetCurrentPoint(int point) { SetPointButtons(point, m_nCells - 1); }

void CFirstLinePage::SetPointButtons(int point, int lastPoint)
{
    EnableDlgItem(m_rule.ids.nBack, point >= 2);
    EnableDlgItem(m_rule.ids.nNext, point <= lastPoint && point != 0);
}

void CFirstLinePage::ShowPointHint(unsigned hintString, int point)
{
    if (point == 0) {
        SetDlgItemText(m_rule.ids.nHint, QString());
        return;
    }
    const QString insert = QString::fromStdString(plat::LoadString(hintString + unsigned(point)));
    SetDlgItemText(m_rule.ids.nHint, QString::fromStdString(plat::LoadString(hintString)).replace("%s", insert));
}

void CFirstLinePage::OnKillFocusFrequency()
{
    const double before = m_dFrequencyBeforeSave;
    UpdateDataGuarded(plat::TRUE);
    m_dFreq = CellNumber(m_strCell[0]) * 1000.0;
    if (std::fabs(m_dFreq - before) > m_rule.dFrequencyTolerance)
        ResetResults();
    if (m_rule.bClampFrequency) {
        const double clamped = std::clamp(m_dFreq, WorkingMin(), WorkingMax());
        if (clamped != m_dFreq)
            m_strCell[0] = plat::Format("%0.3f", clamped / 1000.0);
        m_dFreq = clamped;
    }
    UpdateDataGuarded(plat::FALSE);
}

double CFirstLinePage::WorkingMin() const { return double(m_pSetup->m_dHFreqMin) + 12000.0; }

double CFirstLinePage::WorkingMax() const { return double(m_pSetup->m_dHFreqMax) - 30000.0; }

bool CFirstLinePage::LeftWorkingRange(double hertz)
{
    if (hertz <= WorkingMax() && hertz >= WorkingMin())
        return false;
    ShowMessage(plat::Format("Частота на выходе вышла за границы рабочего диапазона (%0.1f...%0.1f Гц), "
                             "\nпроверьте правильность подключения",
                             WorkingMin(), WorkingMax()));
    return true;
}

void CFirstLinePage::OnDestroy()
{
    KillPageTimer();
    for (plat::UINT instrument : m_rule.instruments)
        SwitchOff({instrument});
    for (plat::UINT instrument : m_rule.closingInstruments)
        SwitchOff({instrument});
    CPP::OnDestroy();
}

QWidget* CFirstLinePage::NewCellEdit(QWidget* parent) { return new controls::CTeskEdit(parent); }

void CFirstLinePage::ShowMessage(const std::string& text) { plat::AfxMessageBox(text, plat::MB_OK); }
