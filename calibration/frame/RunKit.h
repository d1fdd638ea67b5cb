// What the run dialogs of the calibrations share: the start/stop button ("&Старт" / "&Стоп")
// with the buttons usable only while idle, the cell states taken at the start (-1 to measure,
// -2 left out), the busy flag that turns nested ticks into no-ops, the tick timer and the end
// of a run, which goes through the plug-in's start/stop handler as a stop; and the toggles of the
// point grid: inverting the choice and "Старт" usable only while something is chosen.
#pragma once

#include "platform/dialog.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace calibframe {

inline constexpr double kCellToMeasure = -1.0;
inline constexpr double kCellLeftOut = -2.0;
// The tip of the point grid.
inline constexpr plat::UINT IDS_GRID_TIP = 1149;

struct RunKitLayout {
    int startStopId;
    std::vector<int> idleOnlyIds;  // "Назад", "Помощь", "Выход", the inversion button ...
};

class CRunKit {
public:
    CRunKit(plat::CDialog& dialog, RunKitLayout layout);

    // Flips the run state, the button's text and the idle-only buttons; true when now running.
    bool Toggle();
    // The cell states by the choice; the first chosen cell, or -1 when none is chosen.
    int TakeCells(const std::vector<bool>& chosen);
    // Starts the tick timer (id 1) at the plug-in's period; false when it cannot be created.
    bool StartTimer(plat::UINT periodMs);
    void StopTimer();
    // Ends a run as a stop: running, then the plug-in's start/stop handler.
    void End(const std::function<void()>& onStartStop);

    // "&Инвертировать выделение": the controls are read, each point the run can calibrate is
    // inverted (all when `calibrated` is empty; the others keep their state), the members are
    // written back, then the rule of a changed point over `groups`.
    void InvertSelection(std::span<int> points, const std::vector<bool>& calibrated,
                         std::initializer_list<std::span<const int>> groups);
    // A point's check box changed: "Старт" is usable exactly when every group (the cells, the
    // bands ...) has a point chosen.
    void OnPointChanged(std::initializer_list<std::span<const int>> groups);

    // A tick holds the run while it works; a nested tick gets false and does nothing.
    class Busy {
    public:
        explicit Busy(CRunKit& kit) : m_kit(kit), m_bEntered(!kit.m_bBusy) { kit.m_bBusy = 1; }
        ~Busy() { if (m_bEntered) m_kit.m_bBusy = 0; }
        explicit operator bool() const { return m_bEntered; }

    private:
        CRunKit& m_kit;
        bool m_bEntered;
    };

    int m_bRunning = 0;
    int m_bBusy = 0;
    std::vector<double> m_dCells;

private:
    plat::CDialog& m_dialog;
    RunKitLayout m_layout;
    plat::UINT_PTR m_nTimerId = 0;
};

}  // namespace calibframe
