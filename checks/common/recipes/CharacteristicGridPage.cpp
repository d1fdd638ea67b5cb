// CCharacteristicGridPage: the walk, the prompts, the readings and the records of the grid.
#include "CharacteristicGridPage.h"

#include "ZemilMessages.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QLineEdit>

#include <algorithm>
#include <cstdlib>

namespace {
// Leads an operator through a grid of cells, one position per sub-step of a column, and stores and
// judges what the LF multimeter reads there. Positions count from 1 and 0 means none; with three
// measuring sub-steps, position 7 is column 1, sub-step 2. ValidateStart picks the first position,
// Forward and Backward move it through Neighbour, and SetCurrentPoint gives the prompts and opens
// the cells. OnTick keeps the latest readings in members, from which RecordSubStep fills the
// cells. m_bSuspended holds the readings off during prompts and while the operator types.
constexpr plat::COLORREF kWhite = plat::RGB(255, 255, 255);
}  // namespace

// The base class is built before m_grid, so the grid's sizes are read before the rule is moved
// away, and m_nCells is ready when m_bNorm is sized. Every verdict starts as passed, so a cell
// that is never judged is not shown as failed.
CCharacteristicGridPage::CCharacteristicGridPage(plat::UINT templateId, CCharacteristicGridRule grid,
                                                 CCheckPageRule page, CHostConnection* host)
    : CCheckPage(templateId, grid.nRows * grid.nColumns, std::move(page), grid.nRows * grid.nColumns, host),
      m_grid(std::move(grid)), m_bNorm(size_t(m_nCells), 1)
{
}

// A block covers nColumnsPerBlock columns from its first: with 3 per block, one starting at column
// 3 holds columns 3 to 5. A column outside the walk gives -1, which Ticked and Adjacent both allow
// for.
int CCharacteristicGridPage::BlockOf(int column) const
{
    for (size_t block = 0; block < m_grid.walk.size(); ++block) {
        const int first = m_grid.walk[block].nFirstColumn;
        if (column >= first && column < first + m_grid.nColumnsPerBlock)
            return int(block);
    }
    return -1;
}

bool CCharacteristicGridPage::Ticked(int block) const
{
    return block >= 0 && block < int(m_grid.walk.size()) && IsDlgButtonChecked(m_grid.walk[size_t(block)].nBox) != 0;
}

int CCharacteristicGridPage::FirstPositionOf(int block) const
{
    return m_grid.walk[size_t(block)].nFirstColumn * PositionsPerColumn() + 1;
}

// With three measuring sub-steps a column has 4 positions, so a block of 3 columns starting at
// column 3 runs from position 3 × 4 + 1 = 13 to (3 + 3) × 4 = 24.
int CCharacteristicGridPage::LastPositionOf(int block) const
{
    return (m_grid.walk[size_t(block)].nFirstColumn + m_grid.nColumnsPerBlock) * PositionsPerColumn();
}

// A sub-step with no box of its own counts as walked, so an empty list of boxes walks them all.
bool CCharacteristicGridPage::Walked(int subStep) const
{
    return subStep >= int(m_grid.subStepBoxes.size()) || IsDlgButtonChecked(m_grid.subStepBoxes[size_t(subStep)]) != 0;
}

// Moves by one inside a block and jumps at its edge to the next ticked block. Blocks follow each
// other in the rule's order, not by column number, so the position may drop on a forward move.
// Going back enters the earlier block at its last position.
int CCharacteristicGridPage::Adjacent(int position, int direction) const
{
    const int block = BlockOf(ColumnOf(position));
    if (position < 1 || block < 0)
        return 0;
    const bool edge = direction > 0 ? position == LastPositionOf(block) : position == FirstPositionOf(block);
    if (!edge)
        return position + direction;
    for (int next = block + direction; next >= 0 && next < int(m_grid.walk.size()); next += direction)
        if (Ticked(next))
            return direction > 0 ? FirstPositionOf(next) : LastPositionOf(next);
    return 0;
}

// Repeats Adjacent until it meets a ticked sub-step or the walk ends. Each call goes further in
// one direction through a finite list of blocks, so the loop ends even with no sub-step ticked.
// Where the rule forbids going back the answer is 0, which also keeps the Back button disabled.
int CCharacteristicGridPage::Neighbour(int position, int direction) const
{
    if (direction < 0 && !m_grid.bBackward)
        return 0;
    int next = Adjacent(position, direction);
    while (next != 0 && !Walked(SubStepOf(next)))
        next = Adjacent(next, direction);
    return next;
}

// True for the first walked sub-step of a column, which is not always the operator's: if that one
// is unticked, the state prompt comes with the first ticked measuring sub-step instead.
bool CCharacteristicGridPage::OpensColumn(int position) const
{
    for (int subStep = 0; subStep < SubStepOf(position); ++subStep)
        if (Walked(subStep))
            return false;
    return true;
}

plat::BOOL CCharacteristicGridPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    const plat::UINT code = plat::HIWORD(wParam);
    // The range takes in the grid's cells only; its upper bound is one past the last cell.
    if (code == plat::EN_KILLFOCUS && id >= m_rule.ids.nFirstCell &&
        id < m_rule.ids.Cell(m_nCells)) {
        UpdateDataGuarded(plat::TRUE);  // typed values reach the cells at once
        return plat::TRUE;
    }
    // The three walk buttons act here only during a run; at other times their clicks go to the
    // base class like the rest.
    if (code == plat::BN_CLICKED && m_bRunning) {
        if (id == m_rule.ids.nNext)
            Forward();
        else if (id == m_rule.ids.nBack)
            Backward();
        else if (id == m_rule.ids.nRecord)
            RecordSubStep();
        else
            return CCheckPage::OnPageCommand(wParam, lParam);
        return plat::TRUE;
    }
    return CCheckPage::OnPageCommand(wParam, lParam);
}

void CCharacteristicGridPage::OnFirstActivation()
{
    for (int column = 0; column < m_grid.nColumns; ++column)
        for (const CGridSubStep& step : m_grid.subSteps)
            for (const CGridRowReading& reading : step.readings) {
                const std::string& text = m_strCell[size_t(Cell(column, reading.nRow))];
                // A text beginning with T is not a number and keeps its passed verdict; atof would
                // turn it into 0, which fails a norm such as 6 to 12.
                if (reading.norm && text.rfind('T', 0) != 0)
                    Judge(Cell(column, reading.nRow), reading, std::atof(text.c_str()));
            }
    for (const CGridBlock& block : m_grid.walk)
        CheckDlgButton(block.nBox, 1);
    for (int box : m_grid.subStepBoxes)
        CheckDlgButton(box, 1);
    EnableCells(0);
    SetCurrentPoint(0);
}

bool CCharacteristicGridPage::ValidateStart()
{
    UpdateDataGuarded(plat::TRUE);  // what is typed in a field that still has the focus is kept
    // Only the first ticked block in the walk's order is tried, since the same sub-step boxes
    // apply to every block.
    for (size_t block = 0; block < m_grid.walk.size(); ++block) {
        if (!Ticked(int(block)))
            continue;
        const int first = FirstPositionOf(int(block));
        // A block's first position is the operator's sub-step. If that is unticked the run starts
        // at the next walked position, and 0 here means that no sub-step is ticked.
        m_nPoint = Walked(SubStepOf(first)) ? first : Neighbour(first, +1);
        if (m_nPoint != 0)
            return true;
        plat::AfxMessageBox(m_grid.noSubStep);
        return false;
    }
    plat::AfxMessageBox(m_grid.noBlock);
    return false;
}

void CCharacteristicGridPage::SwitchOnInstruments()
{
    // Set before the meter is switched on, so that ticks take no readings until SetCurrentPoint
    // reaches a measuring sub-step.
    m_bSuspended = true;
    SendMessageToFrame(UM_LFMULT, CMD_ON, int(Records().MeasureTimeCode(kLfMeter)));
    for (const auto& [code, value] : m_grid.meterSetup)
        SendMessageToFrame(UM_LFMULT, code, value);
    // Neighbour reads the boxes each time it is called, so they are locked during the run;
    // otherwise a click could change the walk under the current position.
    EnableBoxes(false);
    SetCurrentPoint(m_nPoint);
    SetMeterRange(SubStepOf(m_nPoint));
}

void CCharacteristicGridPage::EnableBoxes(bool enable)
{
    for (const CGridBlock& block : m_grid.walk)
        EnableDlgItem(block.nBox, enable);
    for (int box : m_grid.subStepBoxes)
        EnableDlgItem(box, enable);
}

void CCharacteristicGridPage::OnStopRun()
{
    // The position is cleared first, because OnTick and Repaint both take 0 to mean that nothing
    // is being measured.
    m_nPoint = 0;
    SendMessageToFrame(UM_LFMULT, CMD_OFF, CMD_OFF);
    ClearReadouts();
    UpdateDataGuarded(plat::FALSE);
    EnableBoxes(true);
    SetCurrentPoint(0);
}

// The argument sets the buttons, prompts and cells, but Repaint goes by m_nPoint, so callers store
// the new position there first. Point 0 closes the cells and empties the read-outs' group title.
void CCharacteristicGridPage::SetCurrentPoint(int point)
{
    EnableDlgItem(m_rule.ids.nBack, m_bRunning && Neighbour(point, -1) != 0);
    EnableDlgItem(m_rule.ids.nNext, m_bRunning && Neighbour(point, +1) != 0);
    EnableDlgItem(m_rule.ids.nRecord, m_bRunning && point != 0 && SubStepOf(point) != 0);
    EnableCells(0);
    Repaint();
    if (point == 0) {
        SetDlgItemText(m_grid.nReadoutGroup, QString());
        return;
    }
    // Set before the message boxes open, so a tick that comes while one is showing takes no
    // reading from probes not yet in place.
    m_bSuspended = true;
    PromptFor(point);
    if (!m_bRunning)
        return;  // stopped while the prompt showed
    EnableCells(point);
    if (SubStepOf(point) != 0) {
        Repaint();
        m_bSuspended = false;
        return;
    }
    // The operator types the column's first rows: readings stay suspended meanwhile.
    ClearReadouts();
    UpdateDataGuarded(plat::FALSE);
    // Needs at least one typed row in the rule. The cast gives null if the cell is missing or is
    // not a line edit, and then the focus stays where it was.
    if (auto* edit = dynamic_cast<QLineEdit*>(CellEdit(Cell(ColumnOf(point), m_grid.typedRows.front())))) {
        edit->setFocus();
        edit->selectAll();
    }
}

void CCharacteristicGridPage::PromptFor(int position)
{
    const int subStep = SubStepOf(position);
    if (OpensColumn(position)) {
        const int column = ColumnOf(position);
        const CGridBlock& block = m_grid.walk[size_t(BlockOf(column))];
        const size_t state = size_t(column - block.nFirstColumn);
        // The supply changes only between blocks, so its line goes with the block's first column
        // alone. With bBlockPrompt it is shown by itself and then again above the state.
        const std::string supply = state == 0 ? std::string(block.prompt) + "\n" : std::string();
        if (m_grid.bBlockPrompt && state == 0)
            plat::AfxMessageBox(supply);
        plat::AfxMessageBox(supply + (state < m_grid.columnStates.size() ? m_grid.columnStates[state] : ""));
    }
    // The run is checked again because it may have been stopped while the previous message box was
    // open.
    if (subStep != 0 && m_bRunning)
        plat::AfxMessageBox(m_grid.subSteps[size_t(subStep - 1)].prompt);
}

void CCharacteristicGridPage::EnableCells(int position)
{
    // Everything is closed first, so only the current sub-step's cells are open afterwards;
    // position 0 leaves the whole grid closed.
    for (int cell = 0; cell < m_nCells; ++cell)
        EnableDlgItem(m_rule.ids.Cell(cell), false);
    if (position == 0)
        return;
    const int column = ColumnOf(position);
    const int subStep = SubStepOf(position);
    if (subStep == 0) {
        for (int row : m_grid.typedRows)
            EnableDlgItem(m_rule.ids.Cell(Cell(column, row)), true);
        return;
    }
    for (const CGridRowReading& reading : m_grid.subSteps[size_t(subStep - 1)].readings)
        EnableDlgItem(m_rule.ids.Cell(Cell(column, reading.nRow)), true);
}

// At the end of the walk nothing changes. Otherwise the old read-outs are cleared before the move,
// and the meter's range is set only after SetCurrentPoint has shown its prompts.
void CCharacteristicGridPage::Forward()
{
    const int next = Neighbour(m_nPoint, +1);
    if (next == 0)
        return;
    ClearReadouts();
    UpdateDataGuarded(plat::FALSE);
    m_nPoint = next;
    SetCurrentPoint(m_nPoint);
    SetMeterRange(SubStepOf(m_nPoint));
}

void CCharacteristicGridPage::Backward()
{
    const int previous = Neighbour(m_nPoint, -1);
    if (previous == 0)
        return;
    ClearReadouts();
    UpdateDataGuarded(plat::FALSE);
    m_nPoint = previous;
    SetCurrentPoint(m_nPoint);
    SetMeterRange(SubStepOf(m_nPoint));
}

void CCharacteristicGridPage::SetMeterRange(int subStep)
{
    // The operator's sub-step has no range of its own, and a run stopped during the prompts must
    // send nothing more to the meter.
    if (subStep == 0 || !m_bRunning)
        return;
    const CGridSubStep& step = m_grid.subSteps[size_t(subStep - 1)];
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, step.nVoltageRange);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, step.nRestartFreq);
}

void CCharacteristicGridPage::OnTick()
{
    if (m_bSuspended || m_nPoint == 0) {
        m_bBusy = 0;
        return;
    }
    const double wait = MeterTimeMs(kLfMeter) / 400.0;
    for (const auto& [code, value] : {std::pair{CMD_READ_U, &m_dVoltage}, std::pair{CMD_READ_I, &m_dCurrent},
                                     std::pair{CMD_READ_F_U, &m_dFrequency}}) {
        SendMessageToFrame(UM_LFMULT, code, 0);
        // m_bSuspended is checked again after each wait, because the walk may have moved on
        // meanwhile and the value would belong to the previous probe place.
        if (!WaitStillBusy(wait) || m_bSuspended)
            return;
        *value = code == CMD_READ_U ? Records().LfVoltage() : code == CMD_READ_I ? Records().LfCurrent()
                                                                                  : Records().LfFrequency();
    }
    // When the range is being changed the read-outs keep their earlier text and a later tick fills
    // them.
    if (AutoRange(UM_LFMULT, m_dVoltage, CMD_READ_U)) {
        m_bBusy = 0;
        return;
    }
    const int subStep = SubStepOf(m_nPoint);
    // Null at the operator's sub-step, which makes all three read-outs blank below.
    const CGridSubStep* step = subStep > 0 ? &m_grid.subSteps[size_t(subStep - 1)] : nullptr;
    const auto show = [this](int id, bool shown, const char* format, double value) {
        const QString text = shown ? QString::fromStdString(plat::Format(format, value)) : QString();
        // An id of 0 means the page has no such read-out, and an unchanged text is not written
        // again on every tick.
        if (id != 0 && GetDlgItemText(id) != text)
            SetDlgItemText(id, text);
    };
    show(m_grid.nVoltageReadout, step && step->bShowVoltage, "%0.3f", m_dVoltage);
    show(m_grid.nCurrentReadout, step && step->bShowCurrent, "%0.3f", m_dCurrent);
    show(m_grid.nFrequencyReadout, step && step->bShowFrequency, "%0.1f", m_dFrequency);
    m_bBusy = 0;
}

// Takes no new reading: it stores the values the last ticks left in the members, so pressing it
// again overwrites the same cells with the latest ones.
void CCharacteristicGridPage::RecordSubStep()
{
    const int subStep = SubStepOf(m_nPoint);
    if (m_nPoint == 0 || subStep == 0)
        return;
    const int column = ColumnOf(m_nPoint);
    for (const CGridRowReading& reading : m_grid.subSteps[size_t(subStep - 1)].readings) {
        const double value = reading.value == CGridRowReading::Value::voltage   ? m_dVoltage
                             : reading.value == CGridRowReading::Value::current ? m_dCurrent
                                                                                 : m_dFrequency;
        m_strCell[size_t(Cell(column, reading.nRow))] = plat::Format(reading.format, value);
        // The verdict uses the full value, not the rounded text: 5.996 is stored as "6.00" but
        // fails a norm of 6 to 12.
        Judge(Cell(column, reading.nRow), reading, value);
    }
    UpdateDataGuarded(plat::FALSE);
    Repaint();
}

void CCharacteristicGridPage::Judge(int cell, const CGridRowReading& reading, double value)
{
    // A row without a norm keeps its earlier verdict. The bounds themselves pass: with 6 to 12,
    // 12.0 passes and 12.01 fails.
    if (reading.norm)
        m_bNorm[size_t(cell)] = value >= reading.norm->first && value <= reading.norm->second;
}

void CCharacteristicGridPage::ClearReadouts()
{
    for (int id : {m_grid.nVoltageReadout, m_grid.nCurrentReadout, m_grid.nFrequencyReadout})
        if (id != 0)
            SetDlgItemText(id, QString());
}

// The rows being measured white on blue, the rest white on red where they failed their norm.
void CCharacteristicGridPage::Repaint()
{
    // The whole grid is painted by its verdicts before the current rows get their blue; in the
    // reverse order the verdict colours would cover it.
    m_painter.Paint(*this, m_rule.ids.nFirstCell, m_nCells, m_bNorm, -1, {});
    const int subStep = SubStepOf(m_nPoint);
    if (m_nPoint == 0 || subStep == 0)
        return;
    for (const CGridRowReading& reading : m_grid.subSteps[size_t(subStep - 1)].readings)
        if (QWidget* edit = CellEdit(Cell(ColumnOf(m_nPoint), reading.nRow)))
            m_painter.m_colours.Paint(edit, CPointColours::blue, kWhite);
}
