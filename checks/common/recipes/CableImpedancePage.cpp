// The HF cable input impedance: a settling tick, then one result and the page stops.
#include "CableImpedancePage.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <cmath>

namespace {

// Reference load for the dBm figure only; the cable's own impedance is worked out from the
// readings.
constexpr double kDbmLoad = 75.0;  // Ω

CChannelPageRule CableImpedanceChannelRule(const CCheckPageIds& ids)
{
    CChannelPageRule rule;
    rule.ids = ids;
    rule.meter = UM_HFMULT;
    rule.nLastStage = 1;
    rule.nResetCells = 7;
    return rule;
}

const char* Verdict(bool within) { return within ? "в допуске" : "не в допуске"; }

}  // namespace

// The band edge belongs to the low band: exactly dLowBandTop Hz is judged against dLowBandPower,
// anything above it against dHighBandPower. Power equal to the limit passes.
std::string CCableImpedanceRule::PowerVerdict(double watts, double hertz) const
{
    return Verdict(watts >= (hertz > dLowBandTop ? dHighBandPower : dLowBandPower));
}

std::string CCableImpedanceRule::ImpedanceVerdict(double ohms) const
{
    return Verdict(ohms >= dLowestImpedance && ohms <= dHighestImpedance);
}

CCableImpedancePage::CCableImpedancePage(plat::UINT templateId, const CCableImpedanceRule& rule,
                                         CHostConnection* host)
    : CHfChannelPage(templateId, 7, CableImpedanceChannelRule(rule.ids), host), m_cable(rule)
{
}

void CCableImpedancePage::BuildTemplate()
{
    const CCheckPageIds& ids = m_rule.ids;
    using plat::DialogControl;
    // Cell numbers here must match WriteResult: 0 is mA, 1 V, 2 W, 3 dBm, 4 the power verdict, 5 Ω
    // and 6 the impedance verdict.
    plat::BuildDialogTemplate(*this, {342, 216, {
        FrameBox(ids, {4, 4, 334, 208}),
        {DialogControl::group, 1200, {14, 16, 316, 50}, "Измерено ВЧ Мультиметром"},
        {DialogControl::label, plat::IDC_STATIC, {24, 32, 40, 8}, "Iпрд"},
        CellEditItem(ids, 0, {66, 30, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {120, 32, 20, 8}, "mA"},
        {DialogControl::label, plat::IDC_STATIC, {24, 48, 40, 8}, "Uпрд"},
        CellEditItem(ids, 1, {66, 46, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {120, 48, 20, 8}, "В"},
        {DialogControl::group, 1202, {14, 74, 316, 62}, "Расчётные значения"},
        {DialogControl::label, plat::IDC_STATIC, {24, 92, 40, 8}, "Pвых.прд"},
        CellEditItem(ids, 2, {66, 90, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {120, 92, 14, 8}, "Вт,"},
        CellEditItem(ids, 3, {136, 90, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {190, 92, 20, 8}, "дБм"},
        CellEditItem(ids, 4, {214, 90, 60, 12}),
        {DialogControl::label, plat::IDC_STATIC, {24, 114, 40, 8}, "Zк"},
        CellEditItem(ids, 5, {66, 112, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {120, 114, 20, 8}, "Ом"},
        CellEditItem(ids, 6, {214, 112, 60, 12}),
        RunButtonItem(ids, RunButton::startStop, 14, 188),
        BusyIndicator(ids, 72, 191),
    }});
    MakeReadOnly({0, 1, 2, 3, 4, 5, 6});
}

// Always lets the start go on; the override is there to show the prompt before the instruments are
// switched on.
bool CCableImpedancePage::ValidateStart()
{
    ShowMessage(plat::LoadString(m_cable.nStartPrompt));
    UpdateDataGuarded(plat::FALSE);
    return true;
}

void CCableImpedancePage::SwitchOnInstruments() { SwitchOnHfMultimeter(m_cable.nStartRangeU); }

// Makes OnTick throw away the first complete pair of readings. A tick that TakeRangedReadings ends
// early does not use the flag up, so a range change before that point still leaves one settling
// tick to come.
void CCableImpedancePage::AfterStartWait() { m_bUseReading = 1; }

// A run passes through here at least twice with complete readings: the first pass only clears
// m_bUseReading, the next writes the result and ends the run. Ticks that change a range or lack a
// value come in between without counting.
void CCableImpedancePage::OnTick()
{
    if (!TakeRangedReadings())
        return;
    if (m_bUseReading) {
        UpdateDataGuarded(plat::FALSE);
        m_bUseReading = 0;
        m_bBusy = 0;
        return;
    }
    WriteResult();
    m_stages.Done();
    UpdateDataGuarded(plat::FALSE);
    // Released before OnStartStop, which ends the run here just as the button would.
    m_bBusy = 0;
    OnStartStop();
}

bool CCableImpedancePage::TakeRangedReadings()
{
    // A reading without a value says nothing of the range.
    if (!ReadHf(CMD_READ_I, m_dCurrent))
        return false;
    // The order matters through short-circuiting: a range step for the current skips the voltage
    // read, so both values are never taken from a tick in which the current range moved. A
    // negative value stands for a missing reading and must not drive the range.
    if ((m_dCurrent >= 0.0 && AutoRange(UM_HFMULT, m_dCurrent, CMD_READ_I)) || !ReadHf(CMD_READ_U, m_dVoltage)
        || (m_dVoltage >= 0.0 && AutoRange(UM_HFMULT, m_dVoltage, CMD_READ_U))) {
        m_bBusy = 0;
        return false;
    }
    return !HoldForMissing(m_dCurrent < 0.0 || m_dVoltage < 0.0);
}

// Measured values are written one by one if positive, but the calculated cells need both. With a
// current of zero, cell 1 still gets its voltage while cells 2 to 6 are left as they were.
void CCableImpedancePage::WriteResult()
{
    if (m_dVoltage > 0.0)
        SetCell(1, plat::Format("%0.2f", m_dVoltage));
    if (m_dCurrent > 0.0)
        SetCell(0, plat::Format("%0.2f", m_dCurrent * 1000.0));
    // Keeps zero out of the division for the impedance and out of the decibel conversion.
    if (m_dVoltage <= 0.0 || m_dCurrent <= 0.0)
        return;
    // For example 0.05 A and 15 V give 0.75 W and 300 Ω, with the current shown as 50.00 mA.
    const double power = m_dCurrent * m_dVoltage;
    const double impedance = m_dVoltage / m_dCurrent;
    SetCell(2, plat::Format("%0.2f", power));
    SetCell(4, m_cable.PowerVerdict(power, m_dFreq));
    // The conversion is given the voltage that would produce this power in 75 Ω, not the measured
    // one: 0.75 W gives sqrt(75 * 0.75) = 7.5 V although the meter read 15 V.
    SetCell(3, plat::Format("%0.2f", halvorsk::ConvertVTodB(std::sqrt(kDbmLoad * power), 4, kDbmLoad, 1.0, 400.0)));
    SetCell(5, plat::Format("%0.2f", impedance));
    SetCell(6, m_cable.ImpedanceVerdict(impedance));
}
