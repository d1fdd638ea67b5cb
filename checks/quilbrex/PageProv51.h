// The ROR-O receiver's input resistance (check 156, dialog 169): 13 frequencies a kilohertz
// apart from 4 kHz below the band's lower edge to 8 kHz above it; the five inside the 4 kHz
// band are held to 45 .. 125 Ω. The generator's level is typed in its own edit, 2 V at first.
#pragma once

#include "ResistanceWalkPage.h"

namespace quilbrex {

class CPageProv51 : public CResistanceWalkPage {
public:
    enum : int {
        IDD = 169,
        IDC_FRAME = CCheckPageIds::SecondLine().nFrame,
        IDC_FIRST_CELL = CCheckPageIds::SecondLine().nFirstCell,
        IDC_START_STOP = CCheckPageIds::SecondLine().nStartStop,
        IDC_SPIN = CCheckPageIds::SecondLine().nSpin,
        IDC_NEXT = 1176,
        IDC_LEVEL = 1029,
        IDC_CURRENT = 1030,
        IDC_VOLTAGE = 1031,
        IDC_GEN_FREQ = 1032,
        IDC_GRAPH = 1223,
    };

    explicit CPageProv51(CHostConnection* host);

    double m_dBandLow = 0.0;  // Hz, the band's lower edge

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    void ResetResults() override;
    void OnStopRun() override;

private:
    void TakeBand();
    void EnableSetup(bool enable);
};

}  // namespace quilbrex
