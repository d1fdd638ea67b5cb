// The self-test's run dialog: its template from the variant's grid, start and stop, one cell
// per tick, the cells' colours and texts and the protocol's rows.
#include "SelfTestRunStep.h"

#include "MeasurementHelpers.h"
#include "Wait.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace calibframe {

namespace {

using plat::DialogControl;

// Carries out a source-against-meter test over a grid of cells, driven by a timer and by the data
// of its variant. Start clears the results, sends the start commands and sets the timer going;
// each tick that finds the step free and running takes one reading of the current cell, then
// repeats the cell, moves on or finishes. The two indexes, the vectors of states and values and
// the variant's retry counter carry the progress from tick to tick. The same vectors feed the
// cells on the screen and the protocol's rows, so both can show a run that was stopped halfway.
constexpr int kMaxReadings = 10;
// A step is the cell's size plus 4 in each direction, which keeps a gap between neighbours.
constexpr int kCellX = 50, kCellY = 10, kCellW = 52, kCellH = 12, kStepX = 56, kStepY = 16, kSideW = 124;

// The protocol button goes into the side column, at y = 66, below the "Отклонение" group that ends
// at y = 58; the others share the bottom row at y.
void AddButtons(plat::DialogTemplate& t, int y, int protocolId, int sideX)
{
    t.items.push_back({DialogControl::button, IDC_SELFTEST_START, {8, y, 50, 14}, "&Старт"});
    t.items.push_back({DialogControl::button, IDC_SELFTEST_BACK, {62, y, 50, 14}, "Назад"});
    t.items.push_back({DialogControl::button, plat::IDCANCEL, {116, y, 50, 14}, "Выход"});
    t.items.push_back({DialogControl::button, plat::IDHELP, {170, y, 50, 14}, "Помощь"});
    t.items.push_back({DialogControl::button, protocolId, {sideX, kCellY + 56, kSideW, 14}, "Протокол"});
}

}  // namespace

// The format must take exactly one double: asprintf doesn't check it against the argument.
std::vector<std::string> SelfTestLabels(std::span<const double> values, const char* format)
{
    std::vector<std::string> labels;
    for (double value : values)
        labels.push_back(QString::asprintf(format, value).toStdString());
    return labels;
}

// The host is kept by reference and must outlive the step; the variant is copied, but its retry
// pointer still leads to the shared counter. Both vectors hold rows * columns entries, addressed
// by Index: in a grid of 3 rows and 4 columns, cell (2, 1) is entry 9. A value of -1 stands for
// "no result yet", since MeasureCell takes zero or more as already measured.
CSelfTestRunStep::CSelfTestRunStep(const CPluginHost& host, const SelfTestVariant& variant, QWidget* parent)
    : CCalibrationStep(1302, IDC_SELFTEST_BACK, parent), m_host(host), m_variant(variant),
      m_kit(*this, {IDC_SELFTEST_START,
                    {IDC_SELFTEST_BACK, plat::IDHELP, plat::IDCANCEL, variant.percentRadioId, variant.percentRadioId + 1}}),
      m_nCellState(size_t(variant.rows * variant.columns), cellNotMeasured),
      m_dValue(size_t(variant.rows * variant.columns), -1.0)
{
    setWindowTitle(variant.runCaption);
}

// The cells stand in a grid with i = 0 at the bottom, the labels of i on the left and of j
// beneath; the display choice and "Протокол" to the right; the buttons along the bottom.
void CSelfTestRunStep::BuildTemplate()
{
    const SelfTestVariant& v = m_variant;
    const int gridBottom = kCellY + kStepY * v.rows;
    // With 4 columns the side column starts at 50 + 224 + 10 = 284, and the dialog is 284 + 124 +
    // 8 = 416 wide.
    const int sideX = kCellX + kStepX * v.columns + 10;
    plat::DialogTemplate t = {std::max(sideX + kSideW + 8, 228), gridBottom + 40, {}};
    for (int i = 0; i < v.rows; ++i) {
        // The rows are turned over: with 3 rows, i = 0 is at y = 42 and i = 2 at y = 10.
        const int y = kCellY + kStepY * (v.rows - 1 - i);
        if (!v.rowLabels.empty())
            t.items.push_back({DialogControl::label, v.firstRowLabelId + i, {6, y + 2, kCellX - 8, 8}, ""});
        // The stride must be at least the number of columns, or two cells share a control: with a
        // stride of 3 and 4 columns, (0, 3) and (1, 0) would both be 1113.
        for (int j = 0; j < v.columns; ++j)
            t.items.push_back({DialogControl::label, CellId(i, j), {kCellX + kStepX * j, y, kCellW, kCellH}, "", nullptr,
                               plat::SS_CENTER | plat::SS_CENTERIMAGE | plat::SS_SUNKEN});
    }
    for (int j = 0; j < int(v.columnLabels.size()); ++j)
        t.items.push_back({DialogControl::label, v.firstColumnLabelId + j, {kCellX + kStepX * j, gridBottom, kCellW, 8},
                           "", nullptr, plat::SS_CENTER});
    t.items.push_back({DialogControl::group, plat::IDC_STATIC, {sideX, kCellY - 4, kSideW, 52}, "Отклонение"});
    // WS_GROUP on the first radio alone makes the two one group, so DDX_Radio reads them as 0 and
    // 1, the values of m_nShowMode.
    t.items.push_back({DialogControl::radio, v.percentRadioId, {sideX + 6, kCellY + 10, kSideW - 12, 10}, "в процентах",
                       nullptr, plat::WS_GROUP});
    t.items.push_back({DialogControl::radio, v.percentRadioId + 1, {sideX + 6, kCellY + 26, kSideW - 12, 10},
                       "в абсолютных величинах"});
    AddButtons(t, gridBottom + 20, v.protocolButtonId, sideX);
    plat::BuildDialogTemplate(*this, t);
}

void CSelfTestRunStep::DoDataExchange(plat::CDataExchange* pDX)
{
    // The exchange runs both ways and needs a writable string; the scratch copy takes what is read
    // back, so the variant's labels stay as they are.
    std::string label;
    for (size_t i = 0; i < m_variant.rowLabels.size(); ++i)
        plat::DDX_Text(pDX, m_variant.firstRowLabelId + int(i), label = m_variant.rowLabels[i]);
    for (size_t j = 0; j < m_variant.columnLabels.size(); ++j)
        plat::DDX_Text(pDX, m_variant.firstColumnLabelId + int(j), label = m_variant.columnLabels[j]);
    plat::DDX_Radio(pDX, m_variant.percentRadioId, m_nShowMode);
}

plat::BOOL CSelfTestRunStep::OnInitDialog()
{
    CCalibrationStep::OnInitDialog();
    // Shows the labels and the display choice before a later UpdateData(TRUE) in UpdateCell reads
    // the radios back into m_nShowMode.
    UpdateData(plat::FALSE);
    for (int i = 0; i < m_variant.rows; ++i)
        for (int j = 0; j < m_variant.columns; ++j)
            UpdateCell(i, j);
    return plat::TRUE;
}

plat::BOOL CSelfTestRunStep::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        const int id = int(plat::LOWORD(wParam));
        if (id == IDC_SELFTEST_START) {
            OnStartStop();
            return plat::TRUE;
        }
        if (id == m_variant.protocolButtonId) {
            OnShowProtocol();
            return plat::TRUE;
        }
        // A change of display needs no new measurement: the cells are written again from the
        // stored readings, and the click still goes on to the base class.
        if (id == m_variant.percentRadioId || id == m_variant.percentRadioId + 1)
            UpdateAllCells();
        // a running test has its source on: only "&Стоп" ends it, not Enter or Esc
        if ((id == plat::IDOK || id == plat::IDCANCEL) && m_kit.m_bRunning)
            return plat::TRUE;
    }
    return CCalibrationStep::OnCommand(wParam, lParam);
}

QColor CSelfTestRunStep::StateColour(int state)
{
    // The order must follow SelfTestCellState, which is the index; the clamp keeps a state outside
    // it within the array.
    static const QColor colours[4] = {QColor(191, 191, 191), QColor(0, 0, 255), QColor(0, 127, 0), QColor(255, 0, 0)};
    return colours[std::clamp(state, 0, 3)];
}

bool CSelfTestRunStep::IsCellValid(int i, int j) const
{
    return i >= 0 && i < m_variant.rows && j >= 0 && j < m_variant.columns;
}

// Per cent of the nominal level, without sign: 0.203 V against 0.2 V gives 1.5. The level must be
// above zero, as it is the divisor.
double CSelfTestRunStep::Deviation(int i, int j, double reading) const
{
    const double level = m_variant.level(i, j);
    return std::fabs(reading - level) * 100.0 / level;
}

plat::BOOL CSelfTestRunStep::UpdateCell(int i, int j)
{
    // The range is checked before CellState and CellValue, which index the vectors unchecked.
    QWidget* cell = IsCellValid(i, j) ? GetDlgItem(CellId(i, j)) : nullptr;
    if (!cell)
        return plat::FALSE;
    const int state = CellState(i, j);
    QString text;
    if (state == cellPassed || state == cellFailed) {
        // Fetches the radios' present choice, so that a click on one takes effect in this very
        // update.
        UpdateData(plat::TRUE);
        const double value = CellValue(i, j);
        text = m_nShowMode == 0 ? QString::asprintf(m_variant.percentFormat, Deviation(i, j, value))
                                : QString::asprintf(m_variant.absoluteFormat, value);
        // Takes out the padding of the format and the blank before the unit: "1.50 %" becomes
        // "1.50%".
        if (!m_variant.keepBlanks)
            text.remove(' ');
    }
    SetDlgItemText(CellId(i, j), text);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, StateColour(state));
    cell->setPalette(palette);
    // A label doesn't paint its own background by default, so without this the state's colour
    // would not show.
    cell->setAutoFillBackground(true);
    // Paints at once instead of on return to the event loop; MeasureCell relies on it to show the
    // blue before it sends its commands.
    cell->repaint();
    return plat::TRUE;
}

void CSelfTestRunStep::UpdateAllCells()
{
    for (int i = 0; i < m_variant.rows; ++i)
        for (int j = 0; j < m_variant.columns; ++j)
            UpdateCell(i, j);
}

// T is in milliseconds: Run divides it by 1000 for Wait, while Start gives it to the timer
// undivided.
double CSelfTestRunStep::T() const
{
    return halvorsk::GetTime(m_host.App().m_pSetup->m_nTizm[m_variant.timeSlot]);
}

int CSelfTestRunStep::ValueOf(const SelfTestCommand& command, int i, int j) const
{
    switch (command.value) {
    case SelfTestValue::timeCode: return int(m_host.App().m_pSetup->m_nTizm[m_variant.timeSlot]);
    // With the default factor of 100 the frequency is in hertz, and 50 goes out as 5000; a variant
    // working in kilohertz needs 100000.
    case SelfTestValue::frequency: return int(m_variant.frequency(i, j) * m_variant.hundredthsPerFrequency);
    // Volts to millivolts: 0.2 V goes out as 200.
    case SelfTestValue::level: return int(m_variant.level(i, j) * 1000.0);
    case SelfTestValue::column: return j;
    case SelfTestValue::fixed:
    case SelfTestValue::selvRequest:
    default: return command.fixed;
    }
}

void CSelfTestRunStep::Run(const std::vector<SelfTestCommand>& commands, int i, int j)
{
    const CInstrumentChannel frame = m_host.ToFrame();
    for (const SelfTestCommand& command : commands) {
        if (command.value == SelfTestValue::selvRequest) {
            // band 0, the command's range, tuned to the first cell, with the meter's time
            halvorsk::tagSELV_W& request = *m_host.App().m_pSelVW;
            request.m_nAux1 = 0;
            request.m_nRange = command.fixed;
            // Back from hundredths to hertz: 24 kHz with a factor of 100000 gives 24000.
            request.m_dFreq = m_variant.frequency(0, 0) * m_variant.hundredthsPerFrequency / 100.0;
            request.m_nAux4 = int(m_host.App().m_pSetup->m_nTizm[m_variant.timeSlot]);
            // The pointer leads to the host's own record, not to a local, so it stays valid after
            // this method returns; the next request overwrites the same record.
            frame.Send(command.message, command.code, static_cast<const void*>(&request));
        } else {
            frame.Send(command.message, command.code, ValueOf(command, i, j));
        }
        // The two waits add up: waitT = 3 with T = 200 ms and waitSeconds = 1 make 1.6 s.
        if (command.waitT > 0)
            halvorsk::Wait(command.waitT * T() / 1000.0);
        if (command.waitSeconds > 0)
            halvorsk::Wait(command.waitSeconds);
    }
}

// Serves both the button and the end of a run, as Finish hands this method to the kit as its
// callback.
void CSelfTestRunStep::OnStartStop()
{
    if (m_kit.Toggle())
        Start();
    else
        Stop();
}

void CSelfTestRunStep::Start()
{
    // Old results must go first: a value of zero or more left in cell (0, 0) would make the first
    // tick finish the run at once.
    std::fill(m_nCellState.begin(), m_nCellState.end(), cellNotMeasured);
    std::fill(m_dValue.begin(), m_dValue.end(), -1.0);
    UpdateAllCells();
    m_nLevelIdx = m_nFreqIdx = 0;
    m_kit.m_bBusy = 0;
    // Sent before the timer starts, so that the first tick finds the instruments set up.
    Run(m_variant.start, 0, 0);
    *m_variant.retry = 0;
    if (!m_kit.StartTimer(plat::UINT(m_variant.periodT * T())))
        Run(m_variant.stop, 0, 0);
}

// The commands get the cell the indexes point to: the current one after a break, (0, 0) after a
// full run, as Advance has wrapped both. States and values are kept, so a partial run still has
// its protocol.
void CSelfTestRunStep::Stop()
{
    Run(m_variant.stop, m_nLevelIdx, m_nFreqIdx);
    m_kit.m_bRunning = 0;
    m_kit.StopTimer();
}

void CSelfTestRunStep::OnTimer(plat::UINT_PTR)
{
    // The guard lives until the method returns and so covers the whole measurement with its waits,
    // which may last longer than the timer's period.
    CRunKit::Busy busy(m_kit);
    if (busy && m_kit.m_bRunning)
        MeasureCell();
}

// The field is marked first: the host keeps an old value when the meter has none.
void CSelfTestRunStep::MeasureCell()
{
    const int i = m_nLevelIdx, j = m_nFreqIdx;
    // Reached with a measured cell when a tick comes after the indexes have wrapped to (0, 0); the
    // run then ends instead of starting over.
    if (!IsCellValid(i, j) || CellValue(i, j) >= 0) {
        Finish();
        return;
    }
    m_nCellState[Index(i, j)] = cellMeasuring;
    UpdateCell(i, j);
    // The variant names the frame's field by a member pointer; the cell's commands are expected to
    // fill it before Run returns.
    double& field = m_host.Frame().*m_variant.reading;
    field = kNoReading;
    Run(m_variant.cell, i, j);
    double reading = field;
    // Zero counts as a result, whereas a negative value would read as "not measured"; its
    // deviation is 100 per cent, so it fails any smaller tolerance.
    if (m_variant.negativeIsZero && reading < 0)
        reading = 0;
    const bool out = Deviation(i, j, reading) > m_variant.tolerance[size_t(i)];
    // Leaving here keeps the indexes and the value of -1, so the next tick sends the cell's
    // commands again and takes a new reading. Readings one to nine are dropped when out of
    // tolerance; the tenth is stored whatever it is.
    if (++*m_variant.retry < kMaxReadings && out)
        return;
    *m_variant.retry = 0;
    m_dValue[Index(i, j)] = reading;
    m_nCellState[Index(i, j)] = out ? cellFailed : cellPassed;
    UpdateCell(i, j);
    Advance();
}

// With 3 rows and 2 columns the order is (0,0), (1,0), (2,0), (0,1), (1,1), (2,1). The nextColumn
// commands are sent with the new j already set, and not after the last column.
void CSelfTestRunStep::Advance()
{
    if (++m_nLevelIdx < m_variant.rows)
        return;
    m_nLevelIdx = 0;
    if (++m_nFreqIdx >= m_variant.columns) {
        m_nFreqIdx = 0;
        Finish();
        return;
    }
    Run(m_variant.nextColumn, m_nLevelIdx, m_nFreqIdx);
}

void CSelfTestRunStep::Finish()
{
    Run(m_variant.finish, m_nLevelIdx, m_nFreqIdx);
    m_kit.End([this] { OnStartStop(); });
    m_kit.StopTimer();
}

void CSelfTestRunStep::OnShowProtocol()
{
    // The rows are not passed here: the protocol gets this step as its owner and asks for them
    // through OnCmdMsg.
    CProtocol protocol(this, m_variant.protocol, this);
    protocol.DoModal();
}

// The measured cells, j outside and i inside, each with the tolerance of its i.
plat::BOOL CSelfTestRunStep::OnCmdMsg(plat::UINT nID, int nCode, void* pExtra)
{
    if (nID != PROTOCOL_ROWS_ID || nCode != PROTOCOL_ROWS_REQUEST || !pExtra)
        return plat::FALSE;
    // The cast rests on the sender: this ID and code must come with a CProtocol in pExtra.
    auto& protocol = *static_cast<CProtocol*>(pExtra);
    // The value is tested as well as the state, because a variant without negativeIsZero can store
    // a negative reading, which is left out. A variant without a band function gets 0 in that
    // column.
    for (int j = 0; j < m_variant.columns; ++j)
        for (int i = 0; i < m_variant.rows; ++i)
            if (CellState(i, j) > cellMeasuring && CellValue(i, j) >= 0)
                protocol.AddRow({m_variant.frequency(i, j), m_variant.band ? m_variant.band(j) : 0, m_variant.level(i, j),
                                 CellValue(i, j)},
                                m_variant.tolerance[size_t(i)]);
    return plat::FALSE;
}

}  // namespace calibframe
