// The black frame around the point grid of a calibration run dialog (static 1149) with the
// grid's lines: four horizontal lines at top + j·h/5 and vertical lines at left + i·w/5 for the
// columns the run shows (all four, or only 1 and 2 when one frequency is calibrated). The
// cells' check boxes stand over it.
#pragma once

#include <QFrame>

#include <vector>

namespace calibframe {

inline constexpr int IDC_GRID_FRAME = 1149;

class CGridFrame : public QFrame {
public:
    explicit CGridFrame(QWidget* parent = nullptr);

    // The vertical lines i of left + i·w/5 (1..4).
    void SetVerticalLines(std::vector<int> lines);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> m_verticalLines = {1, 2, 3, 4};
};

// The factory a dialog template gives for control 1149.
QWidget* MakeGridFrame(QWidget* parent);

}  // namespace calibframe
