// A grid of electrical characteristics walked by hand: columns of cells (a supply voltage and a
// state of the equipment each), every column taken in sub-steps. The first sub-step is the
// operator's: the page asks for the supply and the state and he types the column's first rows;
// in each further sub-step the page asks where to hold the LF multimeter's probes, shows its
// voltage, current and frequency ten times a second (the voltage range found automatically) and
// "Записать" stores the sub-step's rows, judged against their norms. "Дальше" and "Назад" walk
// the positions; the walk runs through blocks of columns (a supply voltage each) in the rule's
// order, each only while its box is ticked, and where the page has a box for each sub-step
// (the operator's too) through the ticked sub-steps alone. The walk entering a column tells the
// supply (at the block's first column) and the column's state, and a measuring sub-step where to
// hold the probes.
#pragma once

#include "CheckPage.h"
#include "ResultPainter.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct CGridRowReading {
    enum class Value { voltage, current, frequency };
    int nRow = 0;
    Value value = Value::voltage;
    const char* format = "%0.2f";
    // Both bounds included; none: the row is stored without a verdict.
    std::optional<std::pair<double, double>> norm;
};

struct CGridSubStep {
    const char* prompt = "";                 // the probe's place
    std::vector<CGridRowReading> readings;   // the rows "Записать" stores
    int nVoltageRange = 3;                   // set on entering the sub-step
    bool bShowVoltage = true, bShowCurrent = false, bShowFrequency = false;
    int nRestartFreq = 0;  // the frequency count restarted on entering it: 0 AC, 1 DC
};

struct CGridBlock {
    int nBox = 0;            // the check box that takes the block into the walk
    int nFirstColumn = 0;    // its columns follow on
    const char* prompt = ""; // the supply line at its first position
};

struct CCharacteristicGridRule {
    int nRows = 7;
    int nColumns = 9;
    int nColumnsPerBlock = 3;
    // The rows the operator types in the first sub-step (the first of them takes the focus).
    std::vector<int> typedRows = {0, 1};
    // The state line of each column within its block, shown with the first sub-step's prompt.
    std::vector<const char*> columnStates;
    // The measuring sub-steps after the operator's.
    std::vector<CGridSubStep> subSteps;
    // The blocks in the walk's order.
    std::vector<CGridBlock> walk;
    // The box that takes sub-step i (0: the operator's) into the walk, at i; none: every sub-step
    // is walked.
    std::vector<int> subStepBoxes;
    // Whether "Назад" walks back.
    bool bBackward = true;
    // Whether the walk entering a block tells its supply line alone first.
    bool bBlockPrompt = false;
    // The LF multimeter's set-up at the start, after CMD_ON with its measurement time.
    std::vector<std::pair<int, int>> meterSetup;
    // The read-outs of the voltage, current and frequency, and the group box of the read-outs.
    int nVoltageReadout = 0, nCurrentReadout = 0, nFrequencyReadout = 0, nReadoutGroup = 0;
    // Told when Start finds no block's box ticked, and no sub-step's.
    const char* noBlock = "Выберите предел";
    const char* noSubStep = "Выберите проверяемый(е) параметр(ы)";
};

class CCharacteristicGridPage : public CCheckPage {
public:
    // `page`: the skeleton's ids (its Back, Next and Record the grid's), flow and timer.
    CCharacteristicGridPage(plat::UINT templateId, CCharacteristicGridRule grid, CCheckPageRule page,
                            CHostConnection* host);

    // The position the walk goes to from `position` forward (+1) or back (-1); 0: none.
    int Neighbour(int position, int direction) const;
    int Position() const { return m_nPoint; }
    const std::vector<int>& Norms() const { return m_bNorm; }
    void Forward();
    void Backward();
    void RecordSubStep();

protected:
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;
    void SetCurrentPoint(int point) override;

private:
    int PositionsPerColumn() const { return int(m_grid.subSteps.size()) + 1; }
    int SubStepOf(int position) const { return position < 1 ? 0 : (position - 1) % PositionsPerColumn(); }
    int ColumnOf(int position) const { return position < 1 ? 0 : (position - 1) / PositionsPerColumn(); }
    int Cell(int column, int row) const { return column * m_grid.nRows + row; }
    // The walk's block of a column (-1: none) and whether its box is ticked.
    int BlockOf(int column) const;
    bool Ticked(int block) const;
    bool Walked(int subStep) const;
    // The position next to `position` in the ticked blocks, walked or not (0: none).
    int Adjacent(int position, int direction) const;
    // Whether no sub-step of the column before the position's is walked.
    bool OpensColumn(int position) const;
    int FirstPositionOf(int block) const;
    int LastPositionOf(int block) const;
    void PromptFor(int position);
    void EnableCells(int position);
    void SetMeterRange(int subStep);
    void EnableBoxes(bool enable);
    void ClearReadouts();
    void Repaint();
    void Judge(int cell, const CGridRowReading& reading, double value);

    CCharacteristicGridRule m_grid;
    std::vector<int> m_bNorm;
    bool m_bSuspended = false;
    double m_dVoltage = 0.0, m_dCurrent = 0.0, m_dFrequency = 0.0;
    CResultPainter m_painter;
};
