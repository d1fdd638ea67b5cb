// The run's button states, cells, timer and end.
#include "RunKit.h"

#include <algorithm>

namespace calibframe {

// Keeps a calibration run's state in step with its dialog. Toggle flips the run and its buttons,
// TakeCells turns the choice into cell states, and StartTimer and StopTimer own the tick timer.
// End reaches the stop path through the caller's handler. The dialog is held by reference and must
// outlive the kit.
CRunKit::CRunKit(plat::CDialog& dialog, RunKitLayout layout) : m_dialog(dialog), m_layout(std::move(layout)) {}

bool CRunKit::Toggle()
{
    m_bRunning = !m_bRunning;
    for (int id : m_layout.idleOnlyIds)
        m_dialog.EnableDlgItem(id, !m_bRunning);
    m_dialog.SetDlgItemText(m_layout.startStopId, m_bRunning ? "&Стоп" : "&Старт");
    return m_bRunning != 0;
}

int CRunKit::TakeCells(const std::vector<bool>& chosen)
{
    m_dCells.assign(chosen.size(), kCellToMeasure);
    int first = -1;
    for (size_t i = 0; i < chosen.size(); ++i) {
        // For {false, true, true} the cells become -2, -1, -1 and the result is 1.
        if (!chosen[i])
            m_dCells[i] = kCellLeftOut;
        else if (first < 0)
            first = int(i);
    }
    m_bBusy = 0;
    return first;
}

bool CRunKit::StartTimer(plat::UINT periodMs)
{
    m_nTimerId = m_dialog.SetTimer(1, periodMs);
    return m_nTimerId != 0;
}

void CRunKit::StopTimer()
{
    if (m_nTimerId)
        m_dialog.KillTimer(m_nTimerId);
    m_nTimerId = 0;
}

void CRunKit::End(const std::function<void()>& onStartStop)
{
    // Set first so that a handler calling Toggle flips 1 to 0 and stops, even if the run was
    // already idle.
    m_bRunning = 1;
    onStartStop();
}

void CRunKit::InvertSelection(std::span<int> points, const std::vector<bool>& calibrated,
                              std::initializer_list<std::span<const int>> groups)
{
    m_dialog.UpdateData(plat::TRUE);
    // Points beyond the end of a non-empty calibrated keep their state.
    for (size_t i = 0; i < points.size(); ++i)
        if (calibrated.empty() || (i < calibrated.size() && calibrated[i]))
            points[i] = !points[i];
    m_dialog.UpdateData(plat::FALSE);
    OnPointChanged(groups);
}

void CRunKit::OnPointChanged(std::initializer_list<std::span<const int>> groups)
{
    m_dialog.UpdateData(plat::TRUE);
    const bool chosen = std::all_of(groups.begin(), groups.end(), [](std::span<const int> group) {
        return std::any_of(group.begin(), group.end(), [](int point) { return point != 0; });
    });
    m_dialog.EnableDlgItem(m_layout.startStopId, chosen);
    m_dialog.UpdateData(plat::FALSE);
}

}  // namespace calibframe
