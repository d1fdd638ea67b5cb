// Check 136's page: the output voltages of the ПК and ПП supply units, probed by the user
// with the LF multimeter. Fourteen positions, two per voltage: the odd ones with the
// transmitter not started (relay output 1 on), the even ones with it started (relay output 1
// off), switched at every tick. The live reading below −5000 V shows the polarity warnings
// instead; "Записать" stores "%0.3f" of the last reading into the position's cell, nothing
// without one. The ±120 В positions read on range 4, the others on range 3. No verdicts: the
// norms are texts of the dialog.
#pragma once

#include "PointPage.h"

namespace wistrop {

class CPageProv61 : public CPointPage {
public:
    enum : int { IDD = 282 };
    enum : int {
        IDC_UNIT = 1050,       // 1050 ПК, 1051 ПП
        IDC_VOLTAGE = 1136,    // the seven voltages, 1136 … 1142
        IDC_NOT_STARTED = 1146,
        IDC_STARTED = 1147,
        IDC_START_STOP = 1179,
        IDC_BACK = 1177,
        IDC_NEXT = 1176,
        IDC_RECORD = 1178,
        IDC_READING = 1181,
        IDC_POSITION = 1188,
        IDC_WARNING = 1225,
        IDC_WARNING2 = 1299,
    };
    static constexpr int kCells = 14;

    explicit CPageProv61(CHostConnection* host);

protected:
    void OnFirstActivation() override;
    void SwitchOnInstruments() override;
    void OnRead() override;
    void OnPointChanged() override;
    void Record(int point, double value) override;
    void OnStopRun() override;
    void OnDestroy() override;

private:
    static CCheckPageRule Rule();

    bool m_bReading = false;  // the last reading had a value
};

}  // namespace wistrop
