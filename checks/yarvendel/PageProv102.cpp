// CPageProv102: the nominal, the run and the verdict.
#include "PageProv102.h"

#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <cmath>

namespace yarvendel {

namespace {

// The tick count climbs by 2 while the meter settles, 0, 2, 4, 6, so three ticks pass before a
// reading may count. From 6 on it climbs by 1 for each tick without a usable pair, and reaching 10
// on the fourth one ends the run.
constexpr int kSettlingTicks = 6, kLastTick = 10;
// These indexes also place the edits, each at IDC_FIRST_CELL plus its index, and the constructor's
// count of 4 has to cover them.
constexpr int kNominalCell = 0, kMeasuredCell = 1, kDeviationCell = 2, kVerdictCell = 3;

}  // namespace

CPageProv102::CPageProv102(CHostConnection* host)
    : CPageProv(IDD, 4, {.timer = CPageTimerRule::MeasureTime(kHfMeter, 0.5), .instruments = {UM_HFMULT}}, 70, host)
{
    setWindowTitle(QStringLiteral("Проверка"));
}

void CPageProv102::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY, hidden = plat::WS_HIDDEN, disabled = plat::WS_DISABLED;
    // The "±10" is plain text: a change of kToleranceHz, which WriteResult judges by, has to be
    // made here as well. The voltage field is hidden, so the text ReadMeter writes there is not
    // seen on the page.
    plat::BuildDialogTemplate(*this, {400, 160, {
        {DialogControl::group, IDC_FRAME, {4, 4, 392, 152}},
        {DialogControl::label, plat::IDC_STATIC, {12, 18, 70, 18}, "Номинальная частота КС, кГц"},
        {DialogControl::edit, IDC_FIRST_CELL + kNominalCell, {12, 40, 60, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {86, 18, 70, 18}, "Измеренная частота КС, кГц"},
        {DialogControl::edit, IDC_FIRST_CELL + kMeasuredCell, {86, 40, 60, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {160, 18, 44, 18}, "Допуск, Гц"},
        {DialogControl::label, plat::IDC_STATIC, {160, 42, 44, 8}, "±10"},
        {DialogControl::label, plat::IDC_STATIC, {210, 18, 80, 18}, "Отклонение от допуска, Гц"},
        {DialogControl::edit, IDC_FIRST_CELL + kDeviationCell, {210, 40, 60, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {292, 18, 90, 18}, "Результат"},
        {DialogControl::edit, IDC_FIRST_CELL + kVerdictCell, {292, 40, 90, 12}, "", nullptr, readOnly},
        {DialogControl::group, 1200, {12, 64, 180, 34}, "ВЧ мультиметр"},
        {DialogControl::edit, IDC_FREQUENCY, {20, 78, 70, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {94, 80, 14, 8}, "Гц"},
        {DialogControl::edit, IDC_VOLTAGE, {112, 78, 50, 12}, "", nullptr, readOnly | hidden},
        {DialogControl::label, plat::IDC_STATIC, {166, 80, 10, 8}, "В", nullptr, hidden},
        {DialogControl::button, IDC_START_STOP, {12, 136, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {68, 139, 12, 8}, "|"},
        {DialogControl::button, 1176, {340, 136, 50, 14}, "Дальше", nullptr, hidden | disabled},
    }});
}

// The control signal lies above a carrier on the band's lower edge, below one on its upper.
void CPageProv102::OnFirstActivation()
{
    const double carrier = HeaderReader().KHz(CHeaderField::carrier);
    // The carrier comes in kHz and the offset in Hz, so the sum is kept in Hz and only the cell
    // shows kHz. A carrier of 100 kHz with side +1 and an offset of 500 Hz gives 100500 Hz, shown
    // as "100.500".
    m_dNominal = carrier * 1000.0 + HeaderReader().ControlSide(carrier) * HeaderReader().Hz(CHeaderField::controlOffset);
    m_strCell[kNominalCell] = plat::Format("%0.3f", m_dNominal / 1000.0);
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv102::ResetResults()
{
    // Step 1 makes the first tick ask for the load, and it has to be set before PaintRunCells,
    // which picks the colours by it. The nominal cell is left out of the reset, as it is filled
    // only at the first activation.
    m_nStep = 1;
    m_nTicks = 0;
    for (int cell : {kMeasuredCell, kDeviationCell, kVerdictCell})
        m_strCell[size_t(cell)] = "не изм.";
    PaintRunCells();
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv102::SwitchOnInstruments()
{
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 3);
    // The voltmeter and the frequency part are both switched on, because ReadMeter asks for a
    // voltage and a frequency on each tick.
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_FREQ_U);
}

void CPageProv102::OnStopRun()
{
    // The step goes to 0 before the repaint, so that the cells lose their run colours. Their texts
    // stay, and the result can be read after the stop.
    m_nStep = 0;
    m_nTicks = 0;
    SetDlgItemText(IDC_VOLTAGE, QString());
    SetDlgItemText(IDC_FREQUENCY, QString());
    PaintRunCells();
}

void CPageProv102::OnTick()
{
    // Leaving step 1 below keeps the prompt to one per start.
    if (m_nStep == 1 && !LoadConfirmed())
        return;
    m_nStep = 2;
    double volts = 0.0, hertz = 0.0;
    // Every wait may end with the run stopped. The tick then returns at once and leaves m_bBusy
    // and the counters as the stop put them.
    if (!ReadMeter(volts, hertz) || !WaitStillBusy(StepSeconds()))
        return;
    if (m_nTicks < kSettlingTicks) {
        m_nTicks += 2;
        if (WaitStillBusy(StepSeconds()))
            m_bBusy = 0;
        return;
    }
    // Both values must be positive, so a frequency that comes without a voltage gives no result.
    // The first good pair is written and ends the run.
    if (volts > 0 && hertz > 0) {
        WriteResult(hertz);
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    if (++m_nTicks >= kLastTick) {
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    if (WaitStillBusy(StepSeconds()))
        m_bBusy = 0;
}

bool CPageProv102::LoadConfirmed()
{
    if (plat::AfxMessageBox(kLoadPrompt, plat::MB_OKCANCEL) != plat::IDCANCEL)
        return true;
    m_bBusy = 0;
    OnStartStop();
    return false;
}

bool CPageProv102::ReadMeter(double& volts, double& hertz)
{
    // Each request is followed by a wait of two measuring times, and the records are read only
    // after both, so that the answers have time to arrive. On a stop the caller's values stay
    // untouched.
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, 0);
    if (!WaitStillBusy(StepSeconds()))
        return false;
    SendMessageToFrame(UM_HFMULT, CMD_READ_F_U, 0);
    if (!WaitStillBusy(StepSeconds()))
        return false;
    volts = Records().HfVoltage();
    hertz = Records().HfFrequency();
    // A reading of zero or less is not written, so the last good one stays in its field.
    if (volts > 0)
        SetDlgItemText(IDC_VOLTAGE, QString::fromStdString(plat::Format("%0.3f", volts)));
    if (hertz > 0)
        SetDlgItemText(IDC_FREQUENCY, QString::fromStdString(plat::Format("%0.3f", hertz)));
    return true;
}

void CPageProv102::WriteResult(double hertz)
{
    m_strCell[kMeasuredCell] = plat::Format("%0.3f", hertz / 1000.0);
    // The sign is nominal minus measured: a transmitter that runs low shows a positive deviation.
    m_strCell[kDeviationCell] = plat::Format("%0.3f", m_dNominal - hertz);
    // Judged as shown: a reading of exactly 10 Hz off that the counter's arithmetic puts a
    // hair beyond is in tolerance.
    const double shownDeviation = std::round((m_dNominal - hertz) * 1000.0) / 1000.0;
    // With a nominal of 100500 Hz, a reading of 100490 Hz deviates by 10.000 and passes. At
    // 100489.999 Hz the deviation is 10.001 and fails.
    m_strCell[kVerdictCell] = std::fabs(shownDeviation) <= kToleranceHz ? "В допуске" : "Не в допуске";
    UpdateDataGuarded(plat::FALSE);
}

// While the page runs, the measured cells are white on blue.
void CPageProv102::PaintRunCells()
{
    for (int cell : {kMeasuredCell, kDeviationCell, kVerdictCell}) {
        if (m_nStep > 0)
            m_colours.Paint(CellEdit(cell), CPointColours::blue, plat::RGB(255, 255, 255));
        else
            m_colours.Paint({CellEdit(cell)}, -1);
    }
}

double CPageProv102::StepSeconds() { return MeterTimeMs(kHfMeter) / 500.0; }

}  // namespace yarvendel
