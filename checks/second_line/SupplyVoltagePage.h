// The supply and stabiliser voltages measured by hand: the user holds the LF multimeter's probe
// on each test point while the page shows the live reading, and "Дальше" stores it into the
// point's cell and moves on. The points stand in columns, one per supply voltage the user sets
// when the page asks (Uн, 0.8 Uн, 1.1 Uн, each measured when its box is ticked); a reading
// outside its row's norm turns its cell red. A page passes its points per column and the
// norms of its rows.
#pragma once

#include "PageProv.h"
#include "ResultPainter.h"

#include <utility>
#include <vector>

struct CSupplyVoltageRule {
    int nPointsPerColumn = 4;
    // Each row's bounds in volts, both included; a page without them judges each point by its
    // column's bounds.
    std::vector<std::pair<double, double>> rowNorms;
    int nColumns = 3;
    std::vector<std::pair<double, double>> columnNorms = {};
    // Each column starts with its prompt, the string kFirstSupplyPrompt + column.
    bool bColumnPrompts = true;
    // The reading is the meter's at once after each request, the meter's frequency part on
    // too; else the reading after the meter's measurement time.
    bool bReadAtOnce = false;
    // Columns probed with the leads reversed: their readings are stored with the sign inverted.
    std::vector<int> reversedColumns = {};
    // The warning shown, with dashes for the live reading, while the reading is negative (0:
    // none).
    int nPolarityWarning = 0;
};

class CSupplyVoltagePage : public CPageProv {
public:
    enum : int { IDC_NEXT = 1176, IDC_READING = 1012, IDC_FIRST_SUPPLY = 1254 };
    // "Установите напряжение ...", one per column.
    static constexpr unsigned kFirstSupplyPrompt = 32845;
    // The live reading, and the point recorded, while the meter has no value.
    static constexpr const char* kNoReading = "-----------";

    CSupplyVoltagePage(plat::UINT templateId, CSupplyVoltageRule rule, CHostConnection* host);

    void OnNext();
    // The flag of the cell in `row` of `column` from the row's norm; a row the page lacks
    // changes nothing.
    void CheckNorm(int row, int column, double value);
    int Columns() const { return m_supply.nColumns; }
    const std::vector<int>& Norms() const { return m_bNorm; }
    double Reading() const { return m_dReading; }

protected:
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    // The first ticked column after `column`, -1 for none.
    int NextTickedColumn(int column) const;
    int FirstPointOf(int column) const { return column * m_supply.nPointsPerColumn + 1; }
    void EnableSupplyBoxes(bool enable);
    void ShowReading();
    bool IsReversed(int column) const;
    void Repaint();

    CSupplyVoltageRule m_supply;
    std::vector<int> m_bNorm;
    double m_dReading = 0.0;
    CResultPainter m_painter;
};
