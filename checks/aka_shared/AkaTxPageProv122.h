// The transmitters' output power (check 142, dialog 183): for every ticked signal the HF
// multimeter's line voltage and current, both auto-ranged; "Дальше" records U, I, P = U·I and P
// in dBm, judged against the norm of the signal's kind. A row out of its norm shows white on red,
// also when the check opens again on stored cells.
#pragma once

#include "AkaTxSignalRunPage.h"

namespace aka::tx {

class CPageProv122 : public CSignalRunPage {
public:
    enum : int { IDD = 183 };
    static constexpr int kCells = 136;
    static constexpr int kDbmCells = 102;  // row r's power in dBm is cell 102 + r

    explicit CPageProv122(CHostConnection* host);

    // Whether `dbm` lies in the norm of row `row`'s kind, both ends included.
    static bool InNorm(int row, double dbm);

    std::array<int, kMaxRows> m_bPass{};
    double m_dU = 0.0, m_dI = 0.0;

protected:
    void OnRowsKnown() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnTick() override;
    std::vector<CListColumn> ResultColumns() const override;
    std::vector<std::string> ResultTexts(int row) const override;
    bool OutOfNorm(int row) const override { return !m_bPass[size_t(row)]; }
    void RecordRow(int row) override;

private:
    bool RangesChanged();
};

}  // namespace aka::tx
