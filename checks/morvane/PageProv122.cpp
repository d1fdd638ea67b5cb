// The input impedance at ten frequencies: the rows checked at Start, then R = U / I row by row.
#include "PageProv122.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <cmath>
#include <cstdlib>

namespace morvane {

namespace {

constexpr int kResistanceCell = 10;
constexpr int kOutputCell = 20;
constexpr double kLowRangeTop = 2.0;  // V: up to it the multimeter's range 3, above it 4

CFirstLinePageRule Rule()
{
    CFirstLinePageRule rule;
    rule.timer = CPageTimerRule::MeasureTime(2, 0.5);
    rule.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.instruments = {UM_HFMULT, UM_HFGEN};
    rule.closingInstruments = {UM_RELAYS};
    rule.switchedOffOnly = {UM_RELAYS};
    rule.noValue = {5, CNoValueRule::Then::skip};
    return rule;
}

// atof gives 0 for text that is empty or does not start with a number, so a blank cell or "не
// изм." reads as 0 and no error is raised.
double Number(const std::string& text) { return std::atof(text.c_str()); }

int VoltageRange(double level) { return level <= kLowRangeTop ? 3 : 4; }

}  // namespace

CPageProv122::CPageProv122(CHostConnection* host)
    : CFirstLinePage(IDD, 30, Rule(), 100, host), m_walk(*this, {kRows, 1})
{
    setWindowTitle(QStringLiteral("Проверка"));
    for (int i = 0; i < m_nCells; ++i)
        m_strCell[size_t(i)].clear();
}

void CPageProv122::BuildTemplate()
{
    const CCheckPageIds& ids = m_rule.ids;
    using plat::DialogControl;
    plat::DialogTemplate dialog{400, 236, {
        FrameBox(ids, {4, 4, 392, 228}),
        {DialogControl::label, plat::IDC_STATIC, {18, 14, 50, 8}, "F, кГц"},
        {DialogControl::label, plat::IDC_STATIC, {78, 14, 50, 8}, "R, Ом"},
        {DialogControl::label, plat::IDC_STATIC, {138, 14, 50, 8}, "Uвых, В"},
    }};
    for (int row = 0; row < kRows; ++row) {
        // Rows are 15 units apart: row 9 lies at y = 161 and ends at 173, above the fill button at
        // 180. Another row would run into that button.
        const int y = 26 + 15 * row;
        dialog.items.push_back(CellEditItem(ids, row, {14, y, 56, 12}));
        dialog.items.push_back(PlainCellItem(ids, kResistanceCell + row, {74, y, 56, 12}));
        dialog.items.push_back(PlainCellItem(ids, kOutputCell + row, {134, y, 56, 12}, 0));
    }
    const std::vector<plat::DialogItem> rest = {
        {DialogControl::button, IDC_FILL_OUTPUT, {14, 180, 176, 14}, "Заполнить столбец Uвых по первому значению"},
        {DialogControl::label, plat::IDC_STATIC, {210, 30, 120, 8}, "Выдаем ВЧ генератором"},
        {DialogControl::label, IDC_LEVEL, {210, 42, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {252, 42, 14, 8}, "В"},
        {DialogControl::label, IDC_FREQ_KHZ, {270, 42, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {312, 42, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {210, 66, 120, 8}, "Измерено ВЧ Мультиметром"},
        {DialogControl::label, IDC_CURRENT, {210, 78, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {252, 78, 14, 8}, "мА"},
        MeasuredLabel(ids, {270, 78, 40, 8}),
        {DialogControl::label, plat::IDC_STATIC, {312, 78, 20, 8}, "B"},
        RunButtonItem(ids, RunButton::startStop, 14, 212),
        RunButtonItem(ids, RunButton::back, 70, 212, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::next, 126, 212, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::record, 182, 212, plat::WS_HIDDEN | plat::WS_DISABLED),
        BusyIndicator(ids, 70, 215),
    };
    dialog.items.insert(dialog.items.end(), rest.begin(), rest.end());
    plat::BuildDialogTemplate(*this, dialog);
}

void CPageProv122::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_CURRENT, m_strCurrent);
    plat::DDX_Text(pDX, IDC_LEVEL, m_strLevel);
    plat::DDX_Text(pDX, IDC_FREQ_KHZ, m_strFreqKHz);
}

plat::BOOL CPageProv122::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && int(plat::LOWORD(wParam)) == IDC_FILL_OUTPUT) {
        FillOutputColumn();
        return plat::TRUE;
    }
    return CFirstLinePage::OnPageCommand(wParam, lParam);
}

// Copies row 0's level into cells 21..29. The dialog is read first, because otherwise the closing
// transfer would overwrite text just typed. The resistances are reset since they belong to the
// former levels.
void CPageProv122::FillOutputColumn()
{
    UpdateDataGuarded(plat::TRUE);
    ResetResistances();
    for (int row = 1; row < kRows; ++row)
        m_strCell[size_t(kOutputCell + row)] = m_strCell[kOutputCell];
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv122::ResetResistances()
{
    for (int row = 0; row < kRows; ++row)
        m_strCell[size_t(kResistanceCell + row)] = "не изм.";
}

// The frequency is compared in Hz and the level in volts, limits included: a cell of "36" becomes
// 36000 Hz. The 1e-12 floor turns down a zero, negative or unreadable level.
bool CPageProv122::RowValid(int row) const
{
    const double hertz = Number(m_strCell[size_t(row)]) * 1000.0;
    const double level = Number(m_strCell[size_t(kOutputCell + row)]);
    return hertz <= double(m_pSetup->m_dHFreqMax) && hertz >= double(m_pSetup->m_dHFreqMin) && level >= 1e-12
        && level <= double(m_pSetup->m_dHGenUMax);
}

// Stops at the first bad row, before the results are reset, so a refused start keeps the
// resistances already shown. On success row 0 is loaded for SwitchOnInstruments, which takes
// m_dFreq and m_dLevel as they stand.
bool CPageProv122::ValidateStart()
{
    for (int row = 0; row < kRows; ++row) {
        if (RowValid(row))
            continue;
        ShowMessage("Условия проверки заданы не верно !!!");
        // Nothing was switched on: the page only goes back to its stopped look.
        m_bRunning = 0;
        SetDlgItemText(m_rule.ids.nStartStop, QStringLiteral("Старт"));
        return false;
    }
    ResetResistances();
    UpdateDataGuarded(plat::FALSE);
    m_dFreq = Number(m_strCell[0]) * 1000.0;
    m_dLevel = Number(m_strCell[kOutputCell]);
    m_noValue.Hit();
    return true;
}

void CPageProv122::SwitchOnInstruments()
{
    m_walk.Start();
    const int tizm = int(MeasureTimeCode());
    SendMessageToFrame(UM_HFMULT, CMD_ON, tizm);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, 1);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_AMMETER);
    // The voltmeter's range follows the level about to be sent and is set before the generator
    // gets it; SendRowOutput keeps the same order.
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, VoltageRange(m_dLevel));
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFGEN, CMD_ON, tizm);
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    m_strLevel = plat::Format("%0.3f", m_dLevel);
    m_strFreqKHz = plat::Format("%0.3f", m_dFreq / 1000.0);
}

void CPageProv122::OnStopRun()
{
    m_noValue.Hit();
    m_strFreqKHz.clear();
    m_strCurrent.clear();
    m_strLevel.clear();
}

// A GetTime result of 1000 gives a wait of 2.0 s, so the waits grow with the chosen measuring
// time.
double CPageProv122::SettleSeconds() { return halvorsk::GetTime(MeasureTimeCode()) / 500.0; }

void CPageProv122::OnTick()
{
    if (!WaitStillBusy(SettleSeconds()))
        return;
    UpdateDataGuarded(plat::FALSE);
    if (!ReadRow())
        return;
    // A negative reading means no value. Zero passes as a reading: a zero current is recorded as
    // undefined, not retried.
    if (m_dCurrent < 0.0 || m_dVoltage < 0.0) {
        // The row is read again on the next ticks; after five misses it keeps "не изм.".
        if (m_noValue.Miss() == CNoValueRule::Then::retry) {
            m_bBusy = 0;
            return;
        }
    } else {
        m_noValue.Hit();
        m_strMeasured = plat::Format("%0.3f", m_dVoltage);
        // Amperes to the milliamperes of the label: 0.0123 A shows as 12.300.
        m_strCurrent = plat::Format("%0.3f", m_dCurrent * 1000.0);
        UpdateDataGuarded(plat::FALSE);
        // A current of exactly 0 gives no resistance.
        Record(m_nPoint, m_dCurrent == 0.0 ? NAN : m_dVoltage / m_dCurrent);
    }
    switch (m_walk.Advance([this](int row) { SendRowOutput(row); }, SettleSeconds())) {
    case CRowWalk::Next::pastLast:
        OnStartStop();
        m_bBusy = 0;
        return;
    case CRowWalk::Next::stopped:
        return;
    case CRowWalk::Next::retuned:
        UpdateDataGuarded(plat::FALSE);
        m_bBusy = 0;
        return;
    }
}

// Requests the current, waits, takes it from the records, then does the same for the voltage. On
// false a wait broke off, and the members may pair a new current with an old voltage, so the
// caller must not use them.
bool CPageProv122::ReadRow()
{
    const int tizm = int(MeasureTimeCode());
    SendMessageToFrame(UM_HFMULT, CMD_READ_I, tizm);
    if (!WaitStillBusy(SettleSeconds()))
        return false;
    m_dCurrent = Records().HfCurrent();
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, tizm);
    if (!WaitStillBusy(SettleSeconds()))
        return false;
    m_dVoltage = Records().HfVoltage();
    return true;
}

// Takes a zero-based row: row 9 uses cells 9 and 29. The typed texts are shown as they stand,
// whereas SwitchOnInstruments formats those of the first row.
void CPageProv122::SendRowOutput(int row)
{
    m_dFreq = Number(m_strCell[size_t(row)]) * 1000.0;
    m_dLevel = Number(m_strCell[size_t(kOutputCell + row)]);
    m_strLevel = m_strCell[size_t(kOutputCell + row)];
    m_strFreqKHz = m_strCell[size_t(row)];
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, VoltageRange(m_dLevel));
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
}

// Counts rows from 1, unlike SendRowOutput: row 1 goes to cell 10 - 1 + 1 = 10 and row 10 to cell
// 19. A result of 1.5 V over 0.02 A is written as 75.000.
void CPageProv122::Record(int row, double ohms)
{
    if (row < 1 || row > kRows)
        return;  // no row is being measured
    m_strCell[size_t(kResistanceCell - 1 + row)] = std::isnan(ohms) ? "не опр." : plat::Format("%0.3f", ohms);
    UpdateDataGuarded(plat::FALSE);
}

}  // namespace morvane
