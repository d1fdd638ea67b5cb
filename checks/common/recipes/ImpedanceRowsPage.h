// The input impedance at a table of frequencies: the user types the rows of a frequency (kHz)
// and a generator voltage; on Start every row must lie in the HF band (or a row that does not
// is passed over), then one row a tick: the HF generator feeds the row, the HF multimeter reads
// the current into the input and the voltage across it, and R = U / I goes into the row. A row
// without a reading for the rule's misses is skipped. The page stops by itself after the last
// row. A program passes its ids, dialog, cell layout, measurement time and ranges as its rule.
#pragma once

#include "CheckPage.h"
#include "RowWalk.h"

#include <string>

struct CImpedanceRowsRule {
    // What Start makes of a row outside the HF band or the generator's levels: the start refused
    // with `badRows`, or the row passed over (nothing sent for it, its resistance "не изм.").
    enum class BadRow { refuseStart, passOver };

    CCheckPageRule page;
    plat::UINT nDialog = 0;
    plat::DialogTemplate dialog;
    const char* title = "";
    int nRows = 10;
    // The cells of row r: its frequency r, its resistance nResultCell + r, its generator
    // voltage nOutputCell + r.
    int nResultCell = 10;
    int nOutputCell = 20;
    // The measurement time both HF instruments work with: the code of that element of the
    // set-up's list, or a fixed code (0: the element's).
    int nMeasureTime = 2;
    long nMeasureCode = 0;
    // The multimeter's voltage range up to dLowRangeTop (V) and above it.
    double dLowRangeTop = 2.0;
    int nLowRange = 3;
    int nHighRange = 4;
    // The generator's level and frequency (kHz), the current read (mA), and the button that
    // fills the voltage column from its first row.
    int nLevel = 0;
    int nFreqKHz = 0;
    int nCurrent = 0;
    int nFillButton = 0;
    BadRow badRow = BadRow::refuseStart;
    const char* badRows = "";
    // The resistance's text where the current reads exactly 0.
    const char* noResistance = "не опр.";
    // The waits in that measurement time: after the switching on, before a tick's readings,
    // after the current's request and the voltage's, and after a row's output.
    double dStartWaitTimes = 0.0;
    double dTickWaitTimes = 2.0;
    double dCurrentWaitTimes = 2.0;
    double dVoltageWaitTimes = 2.0;
    double dOutputWaitTimes = 2.0;
};

class CImpedanceRowsPage : public CCheckPage {
public:
    // The records of `host` (never null).
    CImpedanceRowsPage(CImpedanceRowsRule rule, CHostConnection* host);

    // The fill button: every row's voltage that of the first, the results reset.
    void FillOutputColumn();

    double m_dLevel = 0.0;
    std::string m_strLevel;
    std::string m_strFreqKHz;
    double m_dCurrent = 0.0;
    double m_dVoltage = 0.0;
    std::string m_strCurrent;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    // The row's resistance into its cell (the rule's text for none: NaN).
    void Record(int row, double ohms) override;
    // The results are reset only once the rows are found fit to run (ValidateStart).
    void ResetResults() override {}
    // False, the page stopped again and nothing sent, when a row is refused or none is left.
    bool ValidateStart() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    void OnTick() override;
    // Its point buttons stay hidden and disabled: the rows advance with the ticks only.
    void SetCurrentPoint(int) override {}

private:
    // Whether row r holds a frequency in the HF band and a voltage the generator can give.
    bool RowValid(int row) const;
    // The page back at its stopped look, nothing switched on.
    void StayStopped();
    // The current and the voltage of the row; false when a stop came meanwhile.
    bool ReadRow();
    // The row's voltage range of the multimeter and the generator's output.
    void SendRowOutput(int row);
    void ResetResistances();
    int VoltageRange(double level) const;
    long MeasureTimeCode();
    // That many measurement times of the multimeter, s.
    double MeasureTimes(double times);

    CImpedanceRowsRule m_rows;
    CRowWalk m_walk;
};
