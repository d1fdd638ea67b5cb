// The gain distribution along the receive path (check 141, dialog 181): the HF generator, at
// the receiving frequency, is brought to the level at which the HF multimeter reads just above
// 0.1 V; with that level held the user moves the multimeter to the line filter's output and to
// the HF amplifier and intermediate-frequency points of receiver board 1, and the page records
// the voltage at each in mV.
#pragma once

#include "FirstLinePage.h"

namespace morvane {

class CPageProv112 : public CFirstLinePage {
public:
    enum : int {
        IDD = 181,
        IDC_LEVEL = 1070,
        IDS_HINT = 1065,  // "Ищем напряжение %s, В" with 1065 + point
    };
    static constexpr int kPoints = 3;

    explicit CPageProv112(CHostConnection* host);

    double m_dLevel = 0.0;
    std::string m_strLevel;
    double m_dStep = 0.1;
    double m_dLowLimit = 0.0;
    double m_dHighLimit = 1.0;
    int m_nSearchPhase = 1;
    bool m_bRefined = false;
    int m_bStepping = 0;
    int m_nStepTicks = 0;
    int m_nStable = 0;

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
    // The probe point's voltage into its cell in millivolts.
    void Record(int point, double volts) override;
    void OnBackReset() override;
    void SetCurrentPoint(int point) override;

private:
    long Tizm() const;
    void SendGeneratorOutput();
    void ShowLevel();
    // Above the threshold: a crossing refines the step or ends the search; the level steps back.
    void OnAboveThreshold();
    // At or below it: the level climbs one step every sixth pass.
    void OnBelowThreshold();
    void MeasurePoints();
    // The point's settled reading; false when the meter gave none (or a stop came).
    bool ReadPoint(double& value);
};

}  // namespace morvane
