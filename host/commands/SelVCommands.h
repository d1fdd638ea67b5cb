// The frame's handler of the selective voltmeter (UM_SELV): its four oscillators tuned to the
// frequency and the band, range and prefilter, and its level and second-detector readings
// corrected for the shared record, the frame and the open window.
#pragma once

#include "FPAA1.h"
#include "MeterHandler.h"
#include "coefficients/SelVCorrection.h"
#include "platform/window.h"

#include <optional>
#include <vector>

namespace halvorsk { struct tagSetup; }

class CSelVCommands : public CMeterHandler {
public:
    // Loads the prefilter's gains and configuration tables; on the host's services (see
    // CMeterHandler).
    CSelVCommands(const CHollcarnAppBase& app, CMainFrameBase& frame, const CInstrumentKernel& kernel,
                  CInstrumentWindows& windows, CDevicePrograms& programs);

    plat::LRESULT OnSelectiveVoltmeterMessage(plat::WPARAM wParam, plat::LPARAM lParam);
    // The steps the control window's ranging reads take too.
    void SelVSetRange(const Situation& now, plat::LPARAM lParam);
    void SelVRead(const Situation& now, plat::LPARAM lParam);
    void SelVPoll(const Situation& now, plat::LPARAM lParam);

    double m_dSelVFreq = 0.0;  // Hz, the tuning as last commanded
    FPAA1 m_Fpaa;
    FPAA1::ByteArray m_aFpaaConfig;
    std::vector<double> m_prefilterGain;

private:
    void SelVScan(const Situation& now, int channel, int on);
    void SelVOn(const Situation& now);
    void SelVTuneOscillators(const Situation& now, double f, int band);
    void SelVOff(const Situation& now, plat::LPARAM lParam);
    void SelVSetFrequency(const Situation& now, plat::LPARAM lParam);
    void SelVSetBand(const Situation& now, plat::LPARAM lParam);
    void SelVSwitchOption(const Situation& now, plat::LPARAM lParam);
    void SendPrefilter(const Situation& now, const FPAA1::ByteArray& stream);

    // The correction with the calibration records, made again only when the frame's records
    // are others than those it was made with.
    const CSelVCorrection& SelVCorrection();

    const halvorsk::tagSetup* m_pCorrectedSetup = nullptr;
    std::optional<CSelVCorrection> m_selvCorrection;
};
