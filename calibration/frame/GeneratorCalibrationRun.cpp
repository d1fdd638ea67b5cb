// The grid run: its tool tip, lines and inversion, start and stop, one point per tick in the
// plug-in's order, saving and leaving.
#include "GeneratorCalibrationRun.h"

#include "ZemilMessages.h"
#include "platform/tooltipctrl.h"
#include "platform/ui.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace calibframe {

namespace {

// Visits the cells of a 5 × 5 grid on a timer and lets the operator adjust the coefficient of each
// ticked one. OnStartStop copies the ticks into the kit, moves to the first chosen cell, sends the
// start commands and starts the timer. Each tick enters RunPoint, which opens the modal adjustment
// dialog, stores an accepted coefficient and calls Advance. Cancelling or passing the last cell
// leads to EndRun, which switches the output off and hands OnStartStop to the kit.
constexpr plat::UINT kPointTickMs = 200;

}  // namespace

// Layout, host and saver are held by reference and must outlive the step.
CGeneratorCalibrationRun::CGeneratorCalibrationRun(plat::UINT templateId, const plat::DialogTemplate& layout,
                                                   Form form, const CPluginHost& host, CCoefficientSaver& saver,
                                                   QWidget* parent)
    : CCalibrationStep(templateId, IDC_GRID_BACK, parent), m_layout(layout), m_form(form), m_host(host),
      m_saver(saver), m_kit(*this, {IDC_GRID_START, {IDC_GRID_BACK, plat::IDHELP, plat::IDCANCEL, IDC_INVERT}})
{
    // Cells count as shown until InitGrid hides some through ShowCell.
    std::fill(std::begin(m_bShown), std::end(m_bShown), true);
}

void CGeneratorCalibrationRun::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, m_layout);
}

void CGeneratorCalibrationRun::DoDataExchange(plat::CDataExchange* pDX)
{
    for (int i = 0; i < 25; ++i)
        plat::DDX_Check(pDX, IDC_GRID_FIRST + i, m_bPoint[i]);
    for (int r = 0; r < 5; ++r)
        plat::DDX_Text(pDX, IDC_ROW_LABEL + r, m_strLevel[r]);
}

plat::BOOL CGeneratorCalibrationRun::OnInitDialog()
{
    CCalibrationStep::OnInitDialog();
    auto* tip = new plat::CToolTipCtrl;
    if (tip->Create(this, plat::TTS_ALWAYSTIP)) {
        tip->AddTool(GetDlgItem(IDC_GRID_FRAME), IDS_GRID_TIP);
        tip->Activate(plat::TRUE);
    }
    connect(this, &QObject::destroyed, [tip] { delete tip; });
    GetDlgItem(IDC_GRID_FRAME)->installEventFilter(this);
    // Must come before UpdateData(FALSE), which carries the ticks and level labels set here to the
    // controls.
    InitGrid();
    UpdateData(plat::FALSE);
    return plat::TRUE;
}

// Hiding also drops the tick, and showing the cell again does not bring it back. Only m_bPoint
// changes, so the check box follows at the next UpdateData(FALSE).
void CGeneratorCalibrationRun::ShowCell(int c, int r, bool show)
{
    m_bShown[5 * c + r] = show;
    ShowDlgItem(CellId(c, r), show);
    if (!show)
        m_bPoint[5 * c + r] = 0;
}

void CGeneratorCalibrationRun::SendMessageToFrame(plat::WPARAM wParam, plat::LPARAM lParam) const
{
    if (m_host.FrameWindow())
        m_host.ToFrame().Send(m_form.message, int(wParam), int(lParam));
}

// Lines between the rows and between the columns, drawn on the grid's frame itself.
bool CGeneratorCalibrationRun::eventFilter(QObject* watched, QEvent* e)
{
    QWidget* grid = GetDlgItem(IDC_GRID_FRAME);
    if (watched == grid && e->type() == QEvent::Paint) {
        // Multiplying before dividing keeps rounding from adding up: a width of 303 with 5 columns
        // gives lines at 60, 121, 181 and 242.
        const int w = grid->width(), h = grid->height();
        QPainter painter(grid);
        for (int k = 1; k < 5; ++k)
            painter.drawLine(0, k * h / 5, w - 1, k * h / 5);
        for (int k = 1; k < m_form.gridColumns; ++k)
            painter.drawLine(k * w / m_form.gridColumns, 0, k * w / m_form.gridColumns, h - 1);
    }
    return CCalibrationStep::eventFilter(watched, e);
}

plat::BOOL CGeneratorCalibrationRun::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        const int id = int(plat::LOWORD(wParam));
        if (id == IDC_GRID_START) {
            OnStartStop();
            return plat::TRUE;
        }
        if (id == IDC_GRID_SAVE) {
            m_saver.Save();
            return plat::TRUE;
        }
        if (id == IDC_INVERT) {
            OnInvertSelection();
            return plat::TRUE;
        }
        if (id >= IDC_GRID_FIRST && id < IDC_GRID_FIRST + 25) {
            OnPointChanged();
            return plat::TRUE;
        }
    }
    return CCalibrationStep::OnCommand(wParam, lParam);
}

void CGeneratorCalibrationRun::OnPointChanged()
{
    UpdateData(plat::TRUE);
    // "Старт" is enabled only while at least one cell is ticked.
    EnableDlgItem(IDC_GRID_START, std::any_of(std::begin(m_bPoint), std::end(m_bPoint), [](int t) { return t != 0; }));
    UpdateData(plat::FALSE);
}

void CGeneratorCalibrationRun::OnInvertSelection()
{
    UpdateData(plat::TRUE);
    for (int i = 0; i < 25; ++i)
        if (m_bShown[i])
            m_bPoint[i] = !m_bPoint[i];
    // The inverted ticks must reach the check boxes before OnPointChanged, which reads the boxes
    // back and would otherwise undo the inversion.
    UpdateData(plat::FALSE);
    OnPointChanged();
}

void CGeneratorCalibrationRun::OnStartStop()
{
    const bool running = m_kit.Toggle();
    UpdateData(plat::TRUE);
    if (!running) {
        SendMessageToFrame(CMD_OFF, CMD_OFF);
        m_kit.StopTimer();
        return;
    }
    // Marked at each start, whether or not a point is accepted later.
    m_saver.MarkChanged();
    std::vector<bool> chosen(25);
    for (int i = 0; i < 25; ++i)
        chosen[size_t(i)] = m_bPoint[i] != 0;
    m_kit.TakeCells(chosen);
    m_nFreqIndex = m_nPoint = 0;
    // Moves to the first chosen cell before the start commands go out. By column, with only column
    // 1, row 2 ticked, it passes indices 0 to 6 and stops at 7.
    while (m_kit.m_dCells[size_t(CellIndex())] == kCellLeftOut) {
        if (!Advance()) {  // nothing ticked: the run stands at the first cell
            m_nFreqIndex = m_nPoint = 0;
            break;
        }
    }
    SendStartCommands();
    // The start commands have already gone out, so without a timer the output is switched off
    // again.
    if (!m_kit.StartTimer(kPointTickMs))
        SendMessageToFrame(CMD_OFF, CMD_OFF);
}

void CGeneratorCalibrationRun::OnTimer(plat::UINT_PTR id)
{
    if (id == 1)
        RunPoint();
}

void CGeneratorCalibrationRun::RunPoint()
{
    // The modal dialog below keeps handling messages, so timer ticks arrive while it is open. The
    // guard turns them away; otherwise a second dialog could open over the first.
    CRunKit::Busy busy(m_kit);
    if (!busy || !m_kit.m_bRunning)
        return;
    if (m_nFreqIndex < 0 || m_nFreqIndex > 4 || m_nPoint < 0 || m_nPoint > 4) {
        EndRun();
        return;
    }
    // A cell left out still uses up a tick: three of them between two chosen cells delay the next
    // dialog by three ticks.
    if (m_kit.m_dCells[size_t(CellIndex())] != kCellLeftOut) {
        CDlgOutputAdjustment dialog(
            Adjustment(), [this](plat::WPARAM w, plat::LPARAM l) { SendMessageToFrame(w, l); }, this);
        // A reference into the host's record: the dialog starts from the stored coefficient, and
        // only IDOK writes the new one back. A skip leaves the record as it was and goes on to the
        // next cell, while IDCANCEL ends the run.
        double& coefficient = PreparePoint(m_nFreqIndex, m_nPoint, dialog);
        dialog.m_dCoef = coefficient;
        const int result = int(dialog.DoModal());
        if (result == plat::IDOK)
            coefficient = dialog.m_dCoef;
        if (result == plat::IDCANCEL) {
            EndRun();
            return;
        }
    }
    if (!Advance())
        EndRun();
}

bool CGeneratorCalibrationRun::Advance()
{
    // References let the same steps serve both orders. By column, column 0, row 4 is followed by
    // column 1, row 0; row by row, column 4, row 0 is followed by column 0, row 1. After the last
    // cell both indices are back at 0.
    int& inner = m_form.rowByRow ? m_nFreqIndex : m_nPoint;
    int& outer = m_form.rowByRow ? m_nPoint : m_nFreqIndex;
    if (++inner < 5)
        return true;
    inner = 0;
    if (++outer < 5)
        return true;
    outer = 0;
    return false;
}

void CGeneratorCalibrationRun::EndRun()
{
    SendMessageToFrame(CMD_OFF, CMD_OFF);
    m_kit.End([this] { OnStartStop(); });
}

// A run still going when the step is left is stopped first, so that the generator is off.
void CGeneratorCalibrationRun::OnOK()
{
    if (m_kit.m_bRunning)
        OnStartStop();
    if (m_form.asksOnOK)
        m_saver.AskWhenUnsaved();
    CCalibrationStep::OnOK();
}

// Unlike OnOK, this asks about unsaved coefficients whatever the form says, and only after a
// running calibration has been stopped.
void CGeneratorCalibrationRun::OnCancel()
{
    if (m_kit.m_bRunning)
        OnStartStop();
    m_saver.AskWhenUnsaved();
    CCalibrationStep::OnCancel();
}

}  // namespace calibframe
