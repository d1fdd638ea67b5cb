// The supply and stabiliser voltages measured by hand: the user holds the LF multimeter's probe
// on each test point while the page shows the live reading, and "Дальше" stores it into the
// point's cell and moves on. The points stand in columns, one per supply voltage the user sets
// when the page asks (Uн, 0.8 Uн, 1.1 Uн, each measured when its box is ticked); a reading
// outside its row's norm turns its cell red. A page passes its points per column, the norms of
// its rows, its controls and how it reads: on its timer through the main frame, or on its
// worker thread through the host's control window in the host's remote mode.
#pragma once

#include "CheckPage.h"
#include "CheckPageIds.h"
#include "ResultPainter.h"

#include <atomic>
#include <utility>
#include <vector>

// The page's own controls; the defaults are the second line's dialogs.
struct CSupplyVoltageIds {
    int nNext = 1176;
    int nReading = 1012;
    int nFirstSupply = 1254;  // the box of the first column, the others after it
};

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
    // The warning shown while the reading is negative (0: none): with dashes for the live
    // reading, or, where a negative reading counts as 0, with the live reading cleared.
    int nPolarityWarning = 0;
    bool bNegativeCountsAsZero = false;
    CSupplyVoltageIds ids = {};
    // The meter read on the worker thread, through the host's control window in the host's
    // remote mode, once every half measurement time (else on the page's ticks).
    bool bWorker = false;
};

class CSupplyVoltagePage : public CCheckPage {
public:
    // The second line's dialogs, where the rule's ids default to.
    enum : int {
        IDC_NEXT = CSupplyVoltageIds{}.nNext,
        IDC_READING = CSupplyVoltageIds{}.nReading,
        IDC_FIRST_SUPPLY = CSupplyVoltageIds{}.nFirstSupply
    };
    static constexpr int IDC_FRAME = CCheckPageIds::SecondLine().nFrame;
    static constexpr int IDC_FIRST_CELL = CCheckPageIds::SecondLine().nFirstCell;
    static constexpr int IDC_START_STOP = CCheckPageIds::SecondLine().nStartStop;
    static constexpr int IDC_SPIN = CCheckPageIds::SecondLine().nSpin;
    // "Установите напряжение ...", one per column.
    static constexpr unsigned kFirstSupplyPrompt = 32845;
    // The live reading, and the point recorded, while the meter has no value.
    static constexpr const char* kNoReading = "-----------";

    // `page` gives the skeleton's ids, flow and timer.
    CSupplyVoltagePage(plat::UINT templateId, CSupplyVoltageRule rule, CCheckPageRule page, CHostConnection* host);

    void OnNext();
    // The flag of the cell in `row` of `column` from the row's norm; a row the page lacks
    // changes nothing.
    void CheckNorm(int row, int column, double value);
    int Columns() const { return m_supply.nColumns; }
    const std::vector<int>& Norms() const { return m_bNorm; }
    double Reading() const { return m_dReading; }

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    void OnTick() override;
    int Measure() override;

private:
    // The first ticked column after `column`, -1 for none.
    int NextTickedColumn(int column) const;
    int FirstPointOf(int column) const { return column * m_supply.nPointsPerColumn + 1; }
    void EnableSupplyBoxes(bool enable);
    // The reading taken: its text, the polarity warning.
    void StoreLiveReading(double volts);
    void ShowReading();
    void SetTextIfChanged(int id, const QString& text);
    bool IsReversed(int column) const;
    void Repaint();

    CSupplyVoltageRule m_supply;
    std::vector<int> m_bNorm;
    // Written by the worker, read by "Дальше".
    std::atomic<double> m_dReading{0.0};
    // Whether the run has a reading "Дальше" may store: one taken since the start that the meter
    // gave a value for (a page that warns of the polarity keeps its own handling of negatives).
    bool m_bReadingValid = false;
    // The worker's meter code and its pause between readings, taken at the start.
    int m_nMeterCode = 0;
    int m_nReadPauseMs = 0;
    CResultPainter m_painter;
};
