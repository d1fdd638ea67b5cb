// The transmitters' command transmission parameters (check 140, dialog 179): for every ticked
// signal, sent by the transmitter in its test mode, its frequency by the HF multimeter and its
// line level by the selective voltmeter retuned to that frequency. "Дальше" records the row's
// offset from the band's lower edge Fн, its level in volts and in dB against 0.775 V. A program
// passes the timer's divisor of the HF multimeter's measuring time, the rows' labels and the
// columns' widths.
#pragma once

#include "AkaTxSignalRunPage.h"

namespace aka::tx {

struct CCommandTransmissionRule {
    double dTimerDivisor = 2.0;
    CSignalRowLabels labels;
    std::array<int, 4> columnWidths = {70, 100, 100, 100};
};

class CPageProv102 : public CSignalRunPage {
public:
    enum : int { IDD = 179 };
    static constexpr int kCells = 102;

    explicit CPageProv102(CHostConnection* host) : CPageProv102(CCommandTransmissionRule{}, host) {}
    CPageProv102(CCommandTransmissionRule rule, CHostConnection* host);

    double m_dBandLower = 0.0;  // Fн, Hz
    double m_dLevel = 0.0;      // V
    double m_dFreq = 0.0;       // Hz

protected:
    void OnRowsKnown() override;
    void SwitchOnInstruments() override;
    void OnTick() override;
    std::vector<CListColumn> ResultColumns() const override;
    std::vector<std::string> ResultTexts(int row) const override;
    void RecordRow(int row) override;

private:
    void MeasureFrequency();
    bool MeasureLevel();
    bool RangeChanged();

    CCommandTransmissionRule m_txRule;
};

}  // namespace aka::tx
