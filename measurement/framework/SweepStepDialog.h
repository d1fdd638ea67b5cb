// A step dialog with the instrument parameter block of the sweep procedures: generator level
// in the chosen unit, R1 and R2, the meter's full scale and pass band, the measuring time,
// pause and waiting time, with the sweep frequencies the procedure needs. On opening it bounds
// the settings it was given by the pair (the band, the level ceiling, the output-information
// option), and it shows the controls that belong to the pair.
#pragma once

#include "StepDialog.h"
#include "SweepBounds.h"

namespace halvorsk {
struct tagSetup;
}

namespace measurement {

// What a step dialog needs of the host's records.
struct StepEnvironment {
    const halvorsk::tagSetup* setup = nullptr;
    bool outInfo = false;  // tagVirtualPribor.m_nOutInfo is 1: levels in dBn
    plat::UINT helpContext = 0;
};

class CSweepStepDialog : public CStepDialog {
public:
    // `freqUnit` is the hertz of one unit of the dialog's frequencies (1000 for kHz);
    // `outInfoBounds`: with the output-information option the level is bounded in dBn.
    CSweepStepDialog(plat::UINT templateId, QWidget* parent, const StepEnvironment& env, double freqUnit,
                     bool outInfoBounds);

    int m_nPair = 0;
    int m_nUnit = 0;
    double m_dR1 = 0.0;
    double m_dR2 = 0.0;
    double m_dLevel = 0.0;  // V
    double m_dPause = 0.0;
    double m_dWait = 0.0;
    int m_nBand = 0;
    int m_nRange = 0;
    int m_nTimeIndex = 0;
    double m_dFreqStart = 0.0;
    double m_dFreqStop = 0.0;
    double m_dFreqStep = 0.0;
    int m_nCoarseSteps = 0;
    int m_nFilterType = 0;
    int m_nProcedure = 0;
    // Bounds: the pair's band in the dialog's unit and the level's.
    double m_fMax = 0.0;
    double m_fMin = 0.0;
    double m_uMax = 0.0;
    double m_uMin = 0.0;

    void GiveMembers(const CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(CMeasureSettings& settings, int& mode) const override;

    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    // The procedure's clamps of the sweep frequencies.
    virtual void ClampFrequencies() {}
    // The level within the pair's bounds on opening (volts; the bounds in dBn with the
    // output-information option).
    virtual void ClampLevelToBounds();
    // The notification of 1287 that changes the level unit.
    virtual plat::UINT UnitChangeCode() const;

    // A number of field `id` checked within [low, high], or above `bound`: the member takes
    // it only when it passes, so a field left with a rejected value shows the last accepted one
    // again. Nothing once the exchange failed.
    void ExchangeInRange(plat::CDataExchange* pDX, int id, double& member, double low, double high);
    void ExchangeAbove(plat::CDataExchange* pDX, int id, double& member, double bound);
    // Parts of the exchange, in the order the dialogs use them; each does nothing once the
    // exchange failed.
    void ExchangeResistances(plat::CDataExchange* pDX);
    void ExchangeLevel(plat::CDataExchange* pDX);
    void ExchangeTimes(plat::CDataExchange* pDX);  // pause, wait
    void ExchangeLists(plat::CDataExchange* pDX);  // band, full scale, measuring time, unit
    // Makes the template's lists and lets the unit list report its changes.
    void PrepareParameterBlock();

    const StepEnvironment m_env;

private:
    void ApplyBounds();
    void ShowPairControls();

    const double m_dFreqUnit;
    const bool m_bOutInfoBounds;
    LevelBounds m_levelBounds;
};

}  // namespace measurement
