// CLedSensitivityPage: D1's trip, then the LED the user sees.
#include "LedSensitivityPage.h"

#include "MeasurementHelpers.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QLineEdit>

#include <cmath>
#include <cstdlib>

// The six cells are the frequency, the basic and coarse voltages, their ratio, its decibels and
// the user's setting. The base and m_search copy their parts of the rule before m_led takes it by
// move; m_search is declared ahead of m_led, which keeps that order.
CLedSensitivityPage::CLedSensitivityPage(CLedSensitivityRule rule, CHostConnection* host)
    : CFirstLinePage(rule.nDialog, 6, rule.page, 50, host), m_search(rule.search), m_led(std::move(rule))
{
    setWindowTitle(QString::fromUtf8(m_led.title));
}

void CLedSensitivityPage::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, m_led.dialog);
    // With the default setting cell 5 this locks the results in cells 1 to 4 and leaves the
    // frequency and the setting editable.
    for (int i = 1; i < m_led.nSettingCell; ++i)
        if (auto* edit = dynamic_cast<QLineEdit*>(CellEdit(i)))
            edit->setReadOnly(true);
}

void CLedSensitivityPage::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, m_led.nLevel, m_strLevel);
}

long CLedSensitivityPage::Tizm() { return Records().MeasureTimeCode(m_led.nMeasureTime); }

int CLedSensitivityPage::RangeOfSetting(double volts) const { return m_led.settingRanges.Of(volts); }

void CLedSensitivityPage::OnFirstActivation()
{
    TakeHeaderFrequency(CHeaderField::receive, TakenFrequency::changed);
    UpdateDataGuarded(plat::FALSE);
    CreateContactOverControl(&m_contactD1, plat::UINT(m_led.d1.nPlaceholder));
    DressContact(m_contactD1, m_led.d1);
    // D1 only shows the state of an input, so the user must not be able to operate it.
    m_contactD1.setEnabled(false);
}

void CLedSensitivityPage::ResetResults()
{
    // The loop stops before the setting cell, unlike the base class's version, which would
    // overwrite what the user typed there.
    for (int i = 1; i < m_led.nSettingCell; ++i)
        m_strCell[size_t(i)] = "не изм.";
}

bool CLedSensitivityPage::ValidateStart()
{
    // The cell is in kilohertz and m_dFreq in hertz; text that does not begin with a number gives
    // 0.
    m_dFreq = std::atof(m_strCell[0].c_str()) * 1000.0;
    return true;
}

void CLedSensitivityPage::PrepareRun()
{
    // D1 open at the start: it trips when it reads 0.
    m_search.m_nInit[0] = 1;
    // The search starts from 0 V and may go up to the generator's greatest level from the set-up.
    // StepCoarse checks its level against the same bounds.
    m_search.Start(0.0, m_led.dStartStep, 0.0, double(m_pSetup->m_dHGenUMax));
    m_dLevel = 0.0;
    m_nMisses = 0;
    m_nRangeChanges = 0;
    m_bRangeChanged = false;
    m_bMeasureAgain = false;
}

void CLedSensitivityPage::SwitchOnInstruments()
{
    m_nPoint = 1;
    const int tizm = int(Tizm());
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    SendMessageToFrame(UM_HFMULT, CMD_ON, tizm);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, RangeOfSetting(std::atof(m_strCell[size_t(m_led.nSettingCell)].c_str())));
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFGEN, CMD_ON, tizm);
    // m_dLevel is still the 0 V set by PrepareRun, so the generator comes on without a signal.
    SendGeneratorOutput();
}

void CLedSensitivityPage::SendGeneratorOutput()
{
    m_strLevel = plat::Format("%0.3f", m_dLevel);
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    UpdateDataGuarded(plat::FALSE);
}

void CLedSensitivityPage::OnStopRun()
{
    m_search.m_bStepping = 0;
    m_search.m_bCheckInitial = 0;
    for (int id : m_led.hiddenAtStop)
        ShowDlgItem(id, false);
    m_contactD1.SetOnOffContact(m_led.d1.nRestState);
    m_strLevel.clear();
}

void CLedSensitivityPage::OnTick()
{
    if (!ReadInputs(m_dwInputs))
        return;
    // When the initial check fails the run ends before any level is raised. m_bBusy is cleared
    // first, then OnStartStop ends the running check.
    if (!m_search.CheckInitial(m_dwInputs)) {
        if (*m_led.closedAtStart)
            ShowMessage(m_led.closedAtStart);
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    m_contactD1.SetOnOffContact(short(halvorsk::GetBit(m_dwInputs, 1)));
    if (m_nPoint == 1)
        SearchBasic(m_search.IsTripped(m_dwInputs, 1));
    else if (m_nPoint == 2)
        SearchCoarse();
    // The searches may return early, but that ends only their own work for the tick; the busy flag
    // is still cleared here for the next one.
    m_bBusy = 0;
}

bool CLedSensitivityPage::Read(double& volts, bool fitRange)
{
    const long tizm = Tizm();
    if (!RequestReadingSettled(UM_HFMULT, halvorsk::GetTime(tizm) / m_led.dReadWaitDivisor, int(tizm)))
        return false;
    volts = Records().HfVoltage();
    m_strMeasured = plat::Format("%0.3f", volts);
    UpdateDataGuarded(plat::FALSE);
    // A negative voltage means the meter gave no value. It is handed back as a completed reading
    // without touching the range, and the caller decides how often to retry. False means that the
    // wait failed or the range moved, so volts must not be used.
    return volts < 0.0 || !fitRange || !FitRange(volts);
}

bool CLedSensitivityPage::FitRange(double volts)
{
    // With a limit of 2, two readings may each move the range; the third is accepted on the range
    // as it is, and the count restarts for the next reading.
    const bool mayChange = m_led.nRangeChangesPerReading == 0 || m_nRangeChanges < m_led.nRangeChangesPerReading;
    // With three settling times and a measurement time of 500 ms the wait is 1.5 s.
    const double settle = m_led.dRangeSettleTimes > 0.0 ? m_led.dRangeSettleTimes * halvorsk::GetTime(Tizm()) / 1000.0 : 2.0;
    if (mayChange && (m_led.bFitBySettingRanges ? FitRangeBySetting(volts, settle) : AutoRange(UM_HFMULT, volts, CMD_READ_U, settle))) {
        ++m_nRangeChanges;
        m_bRangeChanged = true;
        return true;
    }
    m_nRangeChanges = 0;
    return false;
}

bool CLedSensitivityPage::FitRangeBySetting(double volts, double settleSeconds)
{
    // A range that already holds the reading is kept even if the table would choose another for
    // it.
    if (m_led.settingRanges.Holds(Records().MeterRange(UM_HFMULT), volts))
        return false;
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, m_led.settingRanges.Of(volts));
    // The wait comes after the range command so that the next tick reads on the settled range.
    halvorsk::Wait(settleSeconds);
    return true;
}

void CLedSensitivityPage::SearchBasic(bool tripped)
{
    // Once a measurement is due the trip search is not asked again, so the level stays where D1
    // tripped while the reading is repeated.
    const CTripSearch::Action action = m_bMeasureAgain ? CTripSearch::Action::measure : m_search.OnTick(tripped);
    if (action != CTripSearch::Action::measure) {
        // Only these actions carry a new level; after any other the generator is left alone.
        if (action == CTripSearch::Action::lowered || action == CTripSearch::Action::raised
            || action == CTripSearch::Action::outOfRange) {
            m_dLevel = m_search.m_dLevel;
            OutputLevel(action == CTripSearch::Action::outOfRange);
        }
        return;
    }
    double volts = 0.0;
    // Uч осн is never a missing reading: it is read again on the next tick.
    m_bMeasureAgain = true;
    if (!Read(volts, m_led.bFitRangeAtBasic) || volts < 0.0)
        return;
    m_bMeasureAgain = false;
    m_dU1 = volts;
    // The coarse range is set only once the basic reading is accepted, as a repeated reading still
    // needs the earlier range.
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, m_led.nCoarseRange);
    m_strCell[1] = plat::Format("%0.3f", m_dU1);
    m_nPoint = 2;
    m_nMisses = 0;
    SetCurrentPoint(m_nPoint);
    UpdateDataGuarded(plat::FALSE);
    if (m_led.bCoarseStepAtBasic)
        StepCoarse();
}

void CLedSensitivityPage::SearchCoarse()
{
    const bool ask = m_led.bAskAfterRangeChange || !m_bRangeChanged;
    // The flag is cleared on each coarse tick, so one range change suppresses the question at most
    // once.
    m_bRangeChanged = false;
    // The question comes before the reading, so the voltage is measured at the level the user has
    // just judged. If the range then moves, the answer is dropped and a later tick asks again.
    const bool lit = ask && plat::AfxMessageBox(m_led.ledQuestion, plat::MB_YESNO) == plat::IDYES;
    double volts = 0.0;
    if (!Read(volts))
        return;
    if (volts < 0.0) {
        // With the default of 5, four missing readings in a row repeat the tick at the same level
        // and the fifth lets the level go on.
        if (++m_nMisses < m_led.nMissesAtCoarse)
            return;
        m_nMisses = 0;
    } else {
        m_nMisses = 0;
        if (lit) {
            StoreCoarse(volts);
            return;
        }
    }
    StepCoarse();
}

void CLedSensitivityPage::StepCoarse()
{
    // The default factor is 10 to the power 1/20, so 0.100 V becomes 0.112 V and twenty steps
    // multiply the level by ten.
    m_dLevel *= m_led.dCoarseFactor;
    OutputLevel(m_dLevel > m_search.m_dUpper || m_dLevel < m_search.m_dLower);
}

void CLedSensitivityPage::StoreCoarse(double volts)
{
    m_strCell[2] = plat::Format("%0.3f", volts);
    // A basic voltage of 0 cannot be divided by, and the logarithm needs a ratio above 0;
    // otherwise the cells say "не опр.". For 0.5 V and 1.0 V the ratio is 2.000 and the result
    // 6.021 dB.
    const bool based = m_dU1 > 0.0;
    const double ratio = based ? volts / m_dU1 : 0.0;
    m_strCell[3] = based ? plat::Format("%0.3f", ratio) : std::string("не опр.");
    m_strCell[4] = based && ratio > 0.0 ? plat::Format("%0.3f", 20.0 * std::log10(ratio)) : std::string("не опр.");
    m_nPoint = 3;
    UpdateDataGuarded(plat::FALSE);
    m_bBusy = 0;
    OnStartStop();
}

void CLedSensitivityPage::OutputLevel(bool outOfRange)
{
    if (outOfRange) {
        ShowMessage(plat::Format(m_led.outOfRange, m_search.m_dLower, m_search.m_dUpper));
        m_bBusy = 0;
        OnStartStop();
    }
    // The level goes out even after that stop: the generator is left where the search got to.
    SendGeneratorOutput();
}

void CLedSensitivityPage::OnBackReset()
{
    m_search.Start(0.0, m_led.dStartStep, 0.0, double(m_pSetup->m_dHGenUMax));
    // Unlike PrepareRun, going back leaves the initial check of D1 switched off.
    m_search.m_bCheckInitial = 0;
    m_dLevel = 0.0;
}

void CLedSensitivityPage::SetCurrentPoint(int point)
{
    SetPointButtons(point, m_led.nSettingCell);
    // Points 1 and 2 light cells 1 and 2 through the list indexes 0 and 1; any other point passes
    // -1, which is neither.
    m_colours.Paint({CellEdit(1), CellEdit(2)}, point == 1 || point == 2 ? point - 1 : -1);
    ShowPointHint(m_led.nHint, point > 2 ? 0 : point);
}
