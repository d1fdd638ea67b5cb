// One signal's page of the transmitters' out-of-band emission check (check 143, dialog 228): the
// selective voltmeter in its 1740 Hz band swept in 500 Hz steps from 10 kHz below the band's
// lower edge f1 to 10 kHz above its upper edge f2, each reading in dBm on 75 Ω drawn and stored
// as a point (71 at most: a 72nd would have its level past the type's 150 cells); the levels at f1 − 8, f1 − 4, f2 + 4 and f2 + 8 kHz are the results.
// The sheet holds two: "КЧ1" on the cells of type 13, "ПА1" on those of type 14, each started
// with the prompt to put the transmitter's test mode on its signal.
#pragma once

#include "GraphWnd.h"
#include "PageProv.h"

#include <string>

namespace aka::tx {

class CPageProv262 : public CPageProv {
public:
    enum : int {
        IDD = 228,
        IDC_LOW_RANGE = 1008,
        IDC_HIGH_RANGE = 1009,
        IDC_LEVEL_V = 1195,
        IDC_LEVEL_DBM = 1205,
        IDC_FREQ_KHZ = 1197,
        IDC_NORM = 1189,
        IDC_GRAPH = 1223,
    };
    static constexpr int kCells = 150;
    static constexpr int kFirstPoint = 7;
    static constexpr int kStoredPoints = (kCells - kFirstPoint) / 2;
    static constexpr int kRedrawnPoints = 60;
    static constexpr double kStep = 500.0;  // Hz
    static constexpr const char* kNoPoint = "-999999";

    // Page 0 is "КЧ1", page 1 "ПА1".
    CPageProv262(int pageIndex, CHostConnection* host);

    // The lowest and highest frequency the sweep may reach, Hz.
    double AllowedMin() const;
    double AllowedMax() const;

    double m_dF1 = 0.0, m_dF2 = 0.0;  // Hz
    double m_dFreq = 0.0;             // Hz, the sweep's
    int m_nPoints = 0;
    bool m_bSweeping = false;
    bool m_bFirstReading = false;
    double m_dReading = 0.0, m_dLevel = 0.0;  // V, dBm
    graph::CGraphWnd m_graph;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnTick() override;
    void OnStopRun() override;

private:
    void ClearGraph();
    void RedrawStoredPoints();
    void StorePoint();
    void StoreResults();
    // The next frequency of the sweep; false when the sweep ended.
    bool StepOn();

    std::string m_strLowRange, m_strHighRange, m_strLevelV, m_strLevelDbm, m_strFreqKHz;
};

}  // namespace aka::tx
