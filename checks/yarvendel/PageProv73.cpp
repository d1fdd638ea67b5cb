// CPageProv73: the warnings, the voltmeter's tuning, the readings and the power.
#include "PageProv73.h"

#include "Wait.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <cmath>

namespace yarvendel {

namespace {

// Also the loop bound of ResetResults, so a fifth cell needs this count raised along with a new
// index below.
constexpr int kPage73Cells = 4;
// Each index serves twice: as the place in m_strCell and as the offset from IDC_FIRST_CELL in
// BuildTemplate, so the order may change only in both at once.
constexpr int kPowerCell = 0, kLevelCell = 1, kCurrentCell = 2, kVoltageCell = 3;
constexpr int kPage73CurrentRange = 2;
constexpr int kPage73SelVRange = 4, kSelVBand = 2;
constexpr double kWarningPause = 0.5;  // s

// The tick is paced by the selective voltmeter's measuring time, while both instruments are listed
// as the ones the page uses.
CPageProvRule Page73Rule()
{
    CPageProvRule rule;
    rule.timer = CPageTimerRule::MeasureTime(kSelVMeter, 1.0);
    rule.instruments = {UM_HFMULT, UM_SELV};
    return rule;
}

}  // namespace

CPageProv73::CPageProv73(CHostConnection* host) : COneShotPage(IDD, kPage73Cells, Page73Rule(), 50, host)
{
    setWindowTitle(QStringLiteral("Проверка"));
}

void CPageProv73::BuildTemplate()
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    // The measured fields are read-only and the two power fields disabled, so nothing the user
    // types can reach the cells.
    constexpr plat::UINT readOnly = plat::ES_READONLY, disabled = plat::WS_DISABLED;
    plat::BuildDialogTemplate(*this, {280, 150, {
        {DialogControl::group, IDC_FRAME, {4, 4, 272, 142}},
        {DialogControl::group, IDC_STATIC, {12, 12, 124, 62}, "Селективный вольтметр"},
        {DialogControl::label, IDC_STATIC, {20, 30, 24, 8}, "Fпрм"},
        {DialogControl::edit, IDC_TUNING, {46, 28, 56, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {106, 30, 24, 8}, "кГц"},
        {DialogControl::label, IDC_STATIC, {20, 52, 24, 8}, "U"},
        {DialogControl::edit, IDC_FIRST_CELL + kVoltageCell, {46, 50, 56, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {106, 52, 24, 8}, "В"},
        {DialogControl::group, IDC_STATIC, {144, 12, 124, 62}, "ВЧ мультиметр"},
        {DialogControl::label, IDC_STATIC, {152, 40, 24, 8}, "I"},
        {DialogControl::edit, IDC_FIRST_CELL + kCurrentCell, {178, 38, 56, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {238, 40, 24, 8}, "мА"},
        {DialogControl::group, IDC_STATIC, {12, 80, 256, 34}, "Выходная мощность"},
        {DialogControl::label, IDC_STATIC, {20, 96, 10, 8}, "P"},
        {DialogControl::edit, IDC_FIRST_CELL + kPowerCell, {32, 94, 56, 12}, "", nullptr, disabled},
        {DialogControl::label, IDC_STATIC, {92, 96, 20, 8}, "Вт,"},
        {DialogControl::edit, IDC_FIRST_CELL + kLevelCell, {116, 94, 56, 12}, "", nullptr, disabled},
        {DialogControl::label, IDC_STATIC, {176, 96, 24, 8}, "дБм"},
        {DialogControl::button, IDC_START_STOP, {12, 124, 60, 16}, "Старт"},
        {DialogControl::label, IDC_SPIN, {78, 128, 12, 8}, "|"},
    }});
}

void CPageProv73::OnFirstActivation()
{
    // Read at the first activation only. ValidateStart computes the tuning from these stored
    // values, not from the header's carrier and offset at the time of the start.
    m_dCarrierKHz = HeaderReader().KHz(CHeaderField::carrier);
    m_dOffsetHz = HeaderReader().Hz(CHeaderField::controlOffset);
}

// The cells show "не изм." while the warnings are asked; a cancelled one leaves the page idle
// with both instruments off.
bool CPageProv73::ValidateStart()
{
    UpdateDataGuarded(plat::TRUE);
    ResetResults();
    SetDlgItemText(IDC_START_STOP, QStringLiteral("Стоп"));
    // The offset is in Hz and the carrier in kHz, hence the factor of 1000. With a carrier of 100
    // kHz, an offset of 300 Hz and a side of 1 the tuning is 100300 Hz, shown as 100.300; a side
    // of -1 gives 99700 Hz.
    m_dTuningHz = HeaderReader().ControlSide(m_dCarrierKHz) * m_dOffsetHz + m_dCarrierKHz * 1000.0;
    if (!WarningsConfirmed()) {
        SwitchOff({UM_HFMULT, UM_SELV});
        OnStopRun();
        SetDlgItemText(IDC_START_STOP, QStringLiteral("Старт"));
        return false;
    }
    halvorsk::Wait(kWarningPause);
    // Shown only after both confirmations; OnStopRun blanks the field again.
    SetDlgItemText(IDC_TUNING, QString::fromStdString(plat::Format("%0.3f", m_dTuningHz / 1000.0)));
    return true;
}

bool CPageProv73::WarningsConfirmed()
{
    // The prompts come in this order, and a cancel at the first skips the second.
    for (unsigned prompt : {kLinePrompt, kTestSignalPrompt})
        if (plat::AfxMessageBox(prompt, plat::MB_OKCANCEL) == plat::IDCANCEL)
            return false;
    return true;
}

void CPageProv73::ResetResults()
{
    for (int i = 0; i < kPage73Cells; ++i)
        m_strCell[size_t(i)] = "не изм.";
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv73::SwitchOnInstruments()
{
    // The same time code goes into the voltmeter's request, which also carries the tuning, so
    // ValidateStart must have set m_dTuningHz before this runs.
    const long selvTime = Records().MeasureTimeCode(kSelVMeter);
    const void* request = Records().RequestSelV(kPage73SelVRange, kSelVBand, m_dTuningHz, selvTime);
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, kPage73CurrentRange);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_AMMETER);
    SendMessageToFrame(UM_SELV, CMD_ON, request);
}

void CPageProv73::OnStopRun()
{
    COneShotPage::OnStopRun();
    SetDlgItemText(IDC_TUNING, QString());
}

COneShotPage::Outcome CPageProv73::MeasureTick()
{
    SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    if (!WaitStillBusy(MeterTimeMs(kSelVMeter) / 400.0))
        return Outcome::stopped;
    const double volts = Records().SelVLevel();
    // A positive voltage is shown at once, without waiting for the ammeter. A zero gets its text
    // later, in WritePower.
    if (volts > 0.0) {
        m_strCell[kVoltageCell] = plat::Format("%0.3f", volts);
        UpdateDataGuarded(plat::FALSE);
    }
    SendMessageToFrame(UM_HFMULT, CMD_READ_I, 0);
    if (!WaitStillBusy(MeterTimeMs(kHfMeter) / 400.0))
        return Outcome::stopped;
    const double amperes = Records().HfCurrent();
    if (amperes > 0.0) {
        m_strCell[kCurrentCell] = plat::Format("%0.3f", amperes * 1000.0);
        UpdateDataGuarded(plat::FALSE);
    }
    // A negative number marks a reading without a value. Either one makes the pair invalid, and no
    // power is written; zero passes.
    if (volts < 0.0 || amperes < 0.0)
        return Outcome::invalid;
    WritePower(volts, amperes);
    return Outcome::result;
}

// A zero reading is a reading: the power is then 0 W, and its level has no value.
void CPageProv73::WritePower(double volts, double amperes)
{
    // 10 V and 0.02 A give 0.200 W, and 10 * log10(0.2 / 0.001) = 23.010 dBm. The current cell
    // shows the same 0.02 A as 20.000 mA.
    const double watts = volts * amperes;
    m_strCell[kVoltageCell] = plat::Format("%0.3f", volts);
    m_strCell[kCurrentCell] = plat::Format("%0.3f", amperes * 1000.0);
    m_strCell[kPowerCell] = plat::Format("%0.3f", watts);
    // The logarithm of zero is minus infinity, so the level is computed for positive power only.
    m_strCell[kLevelCell] = watts > 0.0 ? plat::Format("%0.3f", 10.0 * std::log10(watts / 0.001)) : "не опр.";
}

}  // namespace yarvendel
