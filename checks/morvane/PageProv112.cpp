// The gain distribution check: the level search, then the three points of the receive path.
#include "PageProv112.h"

#include "MeasurementHelpers.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "tagSetup.h"


#include <algorithm>
#include <cstdlib>

namespace morvane {

namespace {

// Searches for the generator level that brings the HF multimeter just above a threshold, then
// holds that level while the user moves the probe through three points. PrepareRun and
// SwitchOnInstruments put the search at its start, AfterStartWait lets the level climb, and OnTick
// passes settled readings to OnAboveThreshold or OnBelowThreshold. The third crossing from below
// hands over to MeasurePoints, which stays inside that one tick until the points are done or a
// stop comes. m_bBusy marks a tick at work and is cleared when the tick ends; m_bRunning tells
// MeasurePoints whether the run goes on.
constexpr double kThreshold = 0.1;  // V, the reading the level search looks for
constexpr int kStableReadings = 4;  // readings without a range change before one counts
constexpr int kTicksPerRaise = 5;
constexpr int kFoundPhase = 3;
constexpr int kPointReadings = 50;
constexpr int kPointMisses = 10;

const char* const kProbePrompts[CPageProv112::kPoints] = {
    "Подключите ВЧ мультиметр к гнездам ВЫХ и корпус блока ЛФ",
    "Подключите ВЧ мультиметр к гнездам УВЧ и корпус блока ПРМ-1",
    "Подключите ВЧ мультиметр к гнездам ПЧ и корпус блока ПРМ-1",
};

CFirstLinePageRule Page112Rule()
{
    CFirstLinePageRule rule;
    rule.headerFrequency = CHeaderField::receive;
    rule.refusal.column = "частота приема";
    rule.instruments = {UM_HFMULT, UM_HFGEN, UM_RELAYS};
    rule.switchedOffOnly = {UM_RELAYS};
    rule.noValue = {10, CNoValueRule::Then::goOn};
    return rule;
}

}  // namespace

CPageProv112::CPageProv112(CHostConnection* host) : CFirstLinePage(IDD, 4, Page112Rule(), 50, host)
{
    setWindowTitle(QStringLiteral("Проверка и настройка"));
}

void CPageProv112::BuildTemplate()
{
    const CCheckPageIds& ids = m_rule.ids;
    using plat::DialogControl;
    plat::BuildDialogTemplate(*this, {300, 170, {
        FrameBox(ids, {4, 4, 292, 162}),
        {DialogControl::label, plat::IDC_STATIC, {14, 18, 70, 8}, "Частота приема"},
        CellEditItem(ids, 0, {86, 16, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {140, 18, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 40, 70, 8}, "ЛФ"},
        CellEditItem(ids, 1, {86, 38, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {140, 40, 20, 8}, "мВ"},
        {DialogControl::label, plat::IDC_STATIC, {14, 56, 70, 8}, "\"УВЧ\" ПРМ-1"},
        CellEditItem(ids, 2, {86, 54, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {140, 56, 20, 8}, "мВ"},
        {DialogControl::label, plat::IDC_STATIC, {14, 72, 70, 8}, "\"ПЧ\" ПРМ-1"},
        CellEditItem(ids, 3, {86, 70, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {140, 72, 20, 8}, "мВ"},
        HintBox(ids, {166, 14, 122, 66}),
        {DialogControl::label, plat::IDC_STATIC, {14, 96, 120, 8}, "Выдаем ВЧ генератором"},
        {DialogControl::label, IDC_LEVEL, {136, 96, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {178, 96, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {14, 112, 120, 8}, "Измерено ВЧ Мультиметром"},
        MeasuredLabel(ids, {136, 112, 40, 8}),
        {DialogControl::label, plat::IDC_STATIC, {178, 112, 10, 8}, "В"},
        RunButtonItem(ids, RunButton::startStop, 14, 144),
        RunButtonItem(ids, RunButton::back, 70, 144),
        RunButtonItem(ids, RunButton::next, 126, 144, plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::record, 182, 144, plat::WS_DISABLED),
        BusyIndicator(ids, 240, 147),
    }});
    // Cell 0 is the receiving frequency and stays open to the user; cells 1 to 3 take measured
    // results, so their edits are disabled.
    for (int i = 1; i < m_nCells; ++i)
        EnableDlgItem(m_rule.ids.nFirstCell + i, false);
}

long CPageProv112::Tizm() const { return m_pSetup->m_nTizm[2].Get(); }

void CPageProv112::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_LEVEL, m_strLevel);
}

void CPageProv112::OnFirstActivation() { OnKillFocusFrequency(); }

bool CPageProv112::ValidateStart()
{
    // The cell is in kHz and m_dFreq in Hz: "12500" becomes 12500000. Empty or non-numeric text
    // gives 0 from atof, and AcceptStartFrequency decides on it.
    m_dFreq = std::atof(m_strCell[0].c_str()) * 1000.0;
    return AcceptStartFrequency(m_dFreq);
}

void CPageProv112::PrepareRun()
{
    // The step must go back to 0.1 V: left at the 0.001 V of a finished search, it would make the
    // next climb a hundred times slower.
    m_dLowLimit = 0.0;
    m_dLevel = 0.0;
    m_dHighLimit = 1.0;
    m_dStep = 0.1;
    m_bRefined = false;
    m_nStable = 0;
    m_nStepTicks = 0;
}

void CPageProv112::SwitchOnInstruments()
{
    m_nPoint = 1;
    m_nSearchPhase = 1;
    const long tizm = Tizm();
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(tizm));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 3);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(tizm));
    SendGeneratorOutput();
    ShowLevel();
}

// Until this flag is set OnBelowThreshold leaves the level alone, so the climb cannot begin during
// the start wait.
void CPageProv112::AfterStartWait() { m_bStepping = 1; }

void CPageProv112::SendGeneratorOutput()
{
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv112::ShowLevel()
{
    m_strLevel = plat::Format("%0.3f", m_dLevel);
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv112::OnStopRun()
{
    m_bStepping = 0;
    m_strLevel.clear();
}

void CPageProv112::OnTick()
{
    if (!TakeReading(UM_HFMULT, Tizm(), m_dValue)) {
        if (!m_bBusy || m_noValueThen == CNoValueRule::Then::retry) {
            m_bBusy = 0;
            return;
        }
        m_dValue = Records().HfVoltage();  // the tenth miss in a row is used as it came
    }
    // A reading that made AutoRange change the range is not judged; the next tick reads again.
    // m_bBusy is tested after the call because a stop may have cleared it meanwhile.
    if (AutoRange(UM_HFMULT, m_dValue, CMD_READ_U) || !m_bBusy) {
        m_bBusy = 0;
        return;
    }
    // Four readings that need no range change are passed over and the fifth is judged.
    if (m_nStable < kStableReadings) {
        ++m_nStable;
        m_bBusy = 0;
        return;
    }
    m_nStable = 0;
    m_strMeasured = plat::Format("%0.3f", m_dValue);
    UpdateDataGuarded(plat::FALSE);
    if (m_dValue > kThreshold)
        OnAboveThreshold();
    else
        OnBelowThreshold();
    m_bBusy = 0;
}

// Each crossing from below cuts the step to a tenth, and while the reading stays above the
// threshold the level goes down two steps a pass. If the threshold lies between 0.234 and 0.235 V,
// the level climbs to 0.3, drops through 0.28, 0.26 and 0.24 to 0.22, climbs to 0.24, drops
// through 0.238 and 0.236 to 0.234 and climbs to 0.235. That third crossing takes m_nSearchPhase
// from 3 to 4, and the points are measured at 0.235 V.
void CPageProv112::OnAboveThreshold()
{
    if (!m_bRefined) {
        if (++m_nSearchPhase > kFoundPhase) {
            MeasurePoints();
            return;
        }
        m_dStep /= 10.0;
        m_bRefined = true;
    }
    m_dLevel = std::max(0.0, m_dLevel - 2.0 * m_dStep);
    ShowLevel();
    SendGeneratorOutput();
    halvorsk::Wait(halvorsk::GetTime(Tizm()) / 300.0);
}

void CPageProv112::OnBelowThreshold()
{
    // Being below again arms the next crossing: without this OnAboveThreshold would only keep
    // stepping back and the search would not end.
    m_bRefined = false;
    if (!m_bStepping)
        return;
    // Five readings make a pass and six passes make a raise, so the level rises once in 30 usable
    // readings.
    if (m_nStepTicks != kTicksPerRaise) {
        ++m_nStepTicks;
        return;
    }
    m_nStepTicks = 0;
    m_dLevel += m_dStep;
    // Repeated sums of 0.1, 0.01 and 0.001 are not exact in binary, so the small margin keeps a
    // level meant as 1.000 V in range. The check comes before SendGeneratorOutput, so a level past
    // the limit is not sent.
    if (m_dLevel > m_dHighLimit + 1e-9 || m_dLevel < m_dLowLimit) {
        ShowMessage(plat::Format("Напряжение на выходе вышло за границы рабочего диапазона (%0.3f...%0.3f В), "
                                 "\nпроверьте правильность подключения",
                                 m_dLowLimit, m_dHighLimit));
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    ShowLevel();
    SendGeneratorOutput();
}

void CPageProv112::MeasurePoints()
{
    m_bStepping = 0;
    for (int point = 1; point <= kPoints && m_bRunning; ++point) {
        m_nPoint = point;
        SetCurrentPoint(point);
        ShowMessage(kProbePrompts[point - 1]);
        m_nStable = 0;
        const bool measured = ReadPoint(m_dValue);
        // After a stop nothing is recorded, and OnStartStop below is not called for a run that has
        // already ended.
        if (!m_bRunning)
            return;
        m_strMeasured.clear();
        if (measured)
            Record(point, m_dValue);
        else
            m_strCell[size_t(point)] = "не изм.";
        UpdateDataGuarded(plat::FALSE);
    }
    m_bBusy = 0;
    OnStartStop();
}

// The result is the last value read, not a mean: the fifth reading without a range change, or the
// fiftieth reading if the ranges never settle. A value below zero counts as a miss, and a reading
// that is not one starts the count of misses again.
bool CPageProv112::ReadPoint(double& value)
{
    int misses = 0;
    for (int reading = 0; reading < kPointReadings; ++reading) {
        SendMessageToFrame(UM_HFMULT, CMD_READ_U, int(Tizm()));
        if (!WaitStillBusy(halvorsk::GetTime(Tizm()) / 500.0))
            return false;
        value = Records().HfVoltage();
        // More than ten misses in a row: the point has no reading.
        if (value < 0.0 && ++misses > kPointMisses)
            return false;
        if (value >= 0.0)
            misses = 0;
        if (AutoRange(UM_HFMULT, value, CMD_READ_U)) {
            misses = 0;
            continue;
        }
        if (m_nStable < kStableReadings)
            ++m_nStable;
        else
            break;
    }
    m_nStable = 0;
    return value >= 0.0;
}

void CPageProv112::Record(int point, double volts)
{
    // Cell 0 belongs to the frequency, so point 1 goes to cell 1. The cell shows millivolts,
    // 0.1234 V as "123.40", while the base class gets volts.
    if (point >= 1 && point < m_nCells)
        m_strCell[size_t(point)] = plat::Format("%0.2f", volts * 1000.0);
    CFirstLinePage::Record(point, volts);
}

void CPageProv112::OnBackReset()
{
    m_dLevel = 0.0;
    m_dStep = 0.1;
}

void CPageProv112::SetCurrentPoint(int point)
{
    EnableDlgItem(m_rule.ids.nBack, point >= 2);
    // "Next" is only ever disabled here; for points 1 to 3 it keeps the state it had.
    if (point > kPoints || point == 0)
        EnableDlgItem(m_rule.ids.nNext, false);
    ShowPointHint(IDS_HINT, point);
}

}  // namespace morvane
