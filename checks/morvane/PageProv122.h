// The input impedance at ten frequencies (check 142, dialog 183): the user types ten rows of a
// frequency and a generator voltage; on Start every row must lie in the HF band, then one row a
// tick: the HF generator feeds the row, the HF multimeter reads the current into the input and
// the voltage across it, and R = U / I goes into the row. A row without a reading five ticks in
// a row is skipped. The page stops by itself after the tenth row.
#pragma once

#include "FirstLinePage.h"
#include "RowWalk.h"

#include <string>

namespace morvane {

class CPageProv122 : public CFirstLinePage {
public:
    enum : int {
        IDD = 183,
        kRows = 10,
        IDC_LEVEL = 1070,
        IDC_FREQ_KHZ = 1073,
        IDC_CURRENT = 1110,
        IDC_FILL_OUTPUT = 1133,
    };

    explicit CPageProv122(CHostConnection* host);

    // Button 1133: every row's voltage that of the first, the results reset.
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
    // The row's resistance into its cell ("не опр." for none: NaN).
    void Record(int row, double ohms) override;
    // The results are reset only once every row is found valid (ValidateStart).
    void ResetResults() override {}
    bool ValidateStart() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;
    // Its point buttons stay hidden and disabled: the rows advance with the ticks only.
    void SetCurrentPoint(int) override {}

private:
    // Whether row r holds a frequency in the HF band and a voltage the generator can give.
    bool RowValid(int row) const;
    // The current and the voltage of the row; false when a stop came meanwhile.
    bool ReadRow();
    // The row's voltage range of the multimeter and the generator's output.
    void SendRowOutput(int row);
    void ResetResistances();
    long MeasureTimeCode() { return Records().MeasureTimeCode(2); }
    // Two measurement times of the multimeter, s.
    double SettleSeconds();

    CRowWalk m_walk;
};

}  // namespace morvane
