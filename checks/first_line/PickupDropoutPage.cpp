// A block's pickup and drop-out voltages: two passes of the DC source's level ramp, watched on
// D1 and measured by the LF multimeter.
#include "PickupDropoutPage.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <QLineEdit>

namespace {

// Point 1 is the pickup and point 2 the drop-out, and point n keeps its result in cell n - 1.
constexpr int kPasses = 2;

}  // namespace

// The base and m_ramp copy what they need before m_pickup moves the rule away. That rests on
// m_ramp being declared above m_pickup in the class; in the body, too, only m_pickup may be read.
CPickupDropoutPage::CPickupDropoutPage(CPickupDropoutRule rule, CHostConnection* host)
    : CFirstLinePage(rule.nDialog, kPasses, rule.page, 50, host), m_ramp(rule.ramp), m_pickup(std::move(rule))
{
    setWindowTitle(QString::fromUtf8(m_pickup.title));
}

void CPickupDropoutPage::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, m_pickup.dialog);
    for (int i = 0; i < m_nCells; ++i)
        CellEdit(i)->setEnabled(false);
}

long CPickupDropoutPage::LfCode() const { return m_pSetup->m_nTizm[m_pickup.nMeter].Get(); }

double CPickupDropoutPage::WaitMeterSeconds() const
{
    // Index 0 is a valid meter, so only a negative nWaitMeter falls back to nMeter. GetTime counts
    // in ms: 500 gives 0.5 s.
    const int meter = m_pickup.nWaitMeter >= 0 ? m_pickup.nWaitMeter : m_pickup.nMeter;
    return halvorsk::GetTime(m_pSetup->m_nTizm[meter].Get()) / 1000.0;
}

void CPickupDropoutPage::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, m_pickup.nLevel, m_strLevel);
}

void CPickupDropoutPage::OnFirstActivation()
{
    ShowModelPicture(plat::UINT(m_pickup.nPicture), m_pickup.nFirstBitmap, m_pickup.nNewerBitmap);
    CreateContactOverControl(&m_contactD1, plat::UINT(m_pickup.d1.nPlaceholder));
    DressContact(m_contactD1, m_pickup.d1);
    // It only shows D1.
    m_contactD1.setEnabled(false);
}

void CPickupDropoutPage::ResetResults()
{
    for (int i = 0; i < m_nCells; ++i)
        m_strCell[size_t(i)] = "не изм.";
}

void CPickupDropoutPage::PrepareRun() { m_ramp.Start(0.0, +1, m_pickup.ramp); }

void CPickupDropoutPage::SwitchOnInstruments()
{
    m_nPoint = 1;
    const int code = int(LfCode());
    SendMessageToFrame(UM_LFMULT, CMD_ON, code);
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, m_pickup.nRange);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_FREQ_U);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 1);
    SendMessageToFrame(UM_DCSOURCE, CMD_ON, code);
    // 0 V is also the level PrepareRun starts the ramp from, so source and ramp agree before the
    // first step, and it is sent before the relays go on.
    SendMessageToFrame(UM_DCSOURCE, CMD_SET_LEVEL_DC, 0);
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
}

void CPickupDropoutPage::OnStopRun()
{
    m_ramp.Stop();
    m_contactD1.SetOnOffContact(m_pickup.d1.nRestState);
    m_strLevel.clear();
}

// Both values belong to one level, as OnTick steps only after this returns. Each request needs its
// wait before Records() is read; at 500 ms and the default factor 5 the voltage's wait is 2.5 s.
bool CPickupDropoutPage::Read()
{
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, 0);
    if (!WaitStillBusy(halvorsk::GetTime(LfCode()) * m_pickup.dReadWaitTimes / 1000.0))
        return false;
    m_dValue = Records().LfVoltage();
    m_strMeasured = plat::Format("%0.3f", m_dValue);
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    if (!WaitStillBusy(m_pickup.dInputsWait))
        return false;
    m_dwInputs = Records().Inputs();
    return true;
}

// A tick reads, hands D1 to the ramp and acts on its verdict. A stop during Read or
// StartReturnPass ends the tick at once, without a step and with m_bBusy left alone.
void CPickupDropoutPage::OnTick()
{
    if (!Read())
        return;
    const int d1 = halvorsk::GetBit(m_dwInputs, 1);
    const CLevelRamp::Watch watch = m_ramp.OnInput(d1);
    m_contactD1.SetOnOffContact(short(d1));
    UpdateDataGuarded(plat::FALSE);
    // The level stays as it is, so the next tick reads D1 again under the same voltage.
    if (watch == CLevelRamp::Watch::confirming) {
        m_bBusy = 0;
        return;
    }
    // The ramp has already changed its own level here; a StepLevel on top would move it a second
    // time.
    if (watch == CLevelRamp::Watch::backedOff) {
        OutputLevel();
        m_bBusy = 0;
        return;
    }
    if (watch == CLevelRamp::Watch::firstChange)
        m_nSpin = 0;
    if (watch == CLevelRamp::Watch::found) {
        Record(m_nPoint, m_dValue);
        // Record has already advanced m_nPoint: after pass 1 it is 2 and the return pass starts,
        // after pass 2 it is 3 and the run ends.
        if (m_nPoint > kPasses) {
            OnStartStop();
            m_bBusy = 0;
            return;
        }
        if (!StartReturnPass())
            return;
    }
    StepLevel();
    m_bBusy = 0;
}

bool CPickupDropoutPage::StartReturnPass()
{
    // This must come before m_ramp.Start, while the ramp still holds the pickup level.
    if (m_pickup.bResendPickupLevel && !OutputLevel())
        return false;
    // Only the source goes to 0 V; the ramp keeps the pickup level for the line that starts pass
    // 2. A value of 0 still sends the 0 V, only an absent one skips it.
    if (m_pickup.returnRestTimes) {
        SendMessageToFrame(UM_DCSOURCE, CMD_SET_LEVEL_DC, 0);
        if (!WaitStillBusy(*m_pickup.returnRestTimes * WaitMeterSeconds()))
            return false;
    }
    // The start comes from the ramp's set level, not the meter's reading: a pickup at 100 V with
    // factor 1.5 starts pass 2 at 150 V, going down. Nothing is sent here; OnTick's StepLevel
    // follows in the same tick.
    m_ramp.Start(m_pickup.dReturnStart * m_ramp.Level(), -1, m_pickup.returnRamp.value_or(m_pickup.ramp));
    EnableDlgItem(m_rule.ids.nRecord, true);
    m_nSpin = 0;
    return true;
}

void CPickupDropoutPage::StepLevel()
{
    const double upper = m_pSetup->m_dOperTokUMax.Get();
    switch (m_ramp.OnStep(0.0, upper)) {
    case CLevelRamp::Step::outOfRange:
        ShowMessage(plat::Format("Напряжение на выходе вышло за границы рабочего диапазона (%0.1f...%0.1f В), "
                                 "\nпроверьте правильность подключения",
                                 0.0, upper));
        OnStartStop();
        break;
    case CLevelRamp::Step::moved:
        OutputLevel();
        break;
    case CLevelRamp::Step::held:
        break;
    }
}

bool CPickupDropoutPage::OutputLevel()
{
    m_strLevel = plat::Format("%0.2f", m_ramp.Level());
    SendMessageToFrame(UM_DCSOURCE, CMD_SET_LEVEL_DC, Volts{m_ramp.Level()});
    // With dStepWait 0.5, dStepWaitTimes 2 and a 500 ms meter the wait is 0.5 + 2 * 0.5 = 1.5 s.
    return WaitStillBusy(m_pickup.dStepWait + m_pickup.dStepWaitTimes * WaitMeterSeconds());
}

void CPickupDropoutPage::Record(int point, double volts)
{
    // A negative voltage stands for "not measured". A point outside the cells writes nothing but
    // still moves the current point on.
    if (point >= 1 && point <= m_nCells)
        m_strCell[size_t(point - 1)] = volts < 0.0 ? "не изм." : plat::Format("%0.3f", volts);
    m_nPoint = point + 1;
    SetCurrentPoint(m_nPoint);
    CFirstLinePage::Record(point, volts);
}

void CPickupDropoutPage::SetCurrentPoint(int point)
{
    const CCheckPageIds& ids = m_rule.ids;
    EnableDlgItem(ids.nBack, point >= 2);
    if (point > m_nCells - 1)
        EnableDlgItem(ids.nNext, false);
    // The index of the current pass's cell, or -1 when no pass is current.
    m_colours.Paint({CellEdit(0), CellEdit(1)}, point >= 1 && point <= kPasses ? point - 1 : -1);
    if (point == 0 || point > kPasses) {
        SetDlgItemText(ids.nHint, QString());
        EnableDlgItem(ids.nNext, false);
        return;
    }
    // Pass 1 inserts string nHintText + 1 and pass 2 nHintText + 2; the return above keeps point 0
    // and points past the last pass from loading a string.
    const QString insert = QString::fromStdString(plat::LoadString(m_pickup.nHintText + unsigned(point)));
    SetDlgItemText(ids.nHint, QString::fromStdString(plat::LoadString(m_pickup.nHintText)).replace("%s", insert));
}
