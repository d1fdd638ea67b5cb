// The amplitude characteristic of the receiving path (check 156, dialog 218): the HF generator
// level at which D1 leaves its initial state gives Uосн at the receiver input; the multimeter,
// moved by the user when asked, reads "УВЧ" and "ПЧ" there, and again at the five input points
// 3, 6, 10, 14 and 20 dB above Uосн. The rises at "УВЧ" (red) and "ПЧ" (blue) are plotted
// against the rise at the input.
#pragma once

#include "Contact.h"
#include "FirstLinePage.h"
#include "GraphWnd.h"
#include "TripSearch.h"

namespace morvane {

class CPageProv1112 : public CFirstLinePage {
public:
    enum : int {
        IDD = 218,
        IDC_D1 = 1034,
        IDC_LEVEL = 1070,
        IDC_U_AMP = 1071,
        IDC_U_IF = 1072,
        IDC_FREQ_KHZ = 1073,
        IDC_DELTA_IN = 1076,
        IDC_JUMPER = 1077,  // 1077..1081
        IDC_GRAPH = 1134,
        IDC_STEP = 1168,
        IDS_STEP = 1168,    // "Текущий шаг - %s" with 1169..1172
        IDS_PROBE_UVCH = 1173,
        IDS_PROBE_PCH = 1174,
        IDS_PROBE_OUT = 1175,
    };
    static constexpr int kInputPoints = 5;

    explicit CPageProv1112(CHostConnection* host);

    void SetStepCaption(int step);

    int m_nJumper = 0;
    double m_dLevel = 0.0;
    std::string m_strLevel;
    std::string m_strFreqKHz;
    std::string m_strUAmp;
    std::string m_strUIf;
    std::string m_strDeltaIn;
    double m_dStep = 0.1;
    bool m_bRefined = false;
    int m_bStepping = 1;
    int m_nInitD1 = 0;
    uint32_t m_dwInputs = 0;
    int m_nLevelIndex = 0;
    double m_dUBase = 0.0;
    double m_dUHfAmpBase = 0.0;
    double m_dUIfBase = 0.0;
    double m_dDeltaIn = 0.0;
    contact::CContact m_contactD1;
    graph::CGraphWnd m_graph;
    CTripSearch m_search;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void PrepareRun() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    long Tizm() const;
    int PointRange() const;
    void SendGeneratorOutput();
    void ShowLevel();
    void ClearGraph();
    void StopWithRangeMessage();
    // The trip of D1 searched and Uосн read (step 1).
    void FindTrip();
    bool TakeInitialState();
    // The multimeter's reading of steps 3 and 5 to 8; false when the tick ends here.
    bool ReadStep();
    void ReadBases();
    void RaiseInput();
    void PlotPoint(bool ifStage);
    // The decibels of a reading over its base; NaN when either is no positive number.
    static double Decibels(double reading, double base);
};

}  // namespace morvane
