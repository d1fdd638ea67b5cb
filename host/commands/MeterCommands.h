// The frame's handlers of the HF and LF multimeters (UM_HFMULT, UM_LFMULT): parts on and off,
// ranges and modes, the kernel's raw values turned into corrected readings for the shared
// record, the frame and the open window, and the control window's reads of the three meters
// that step the range while automatic ranging is on.
#pragma once

#include "MeterHandler.h"
#include "coefficients/MultimeterCorrection.h"
#include "platform/window.h"

#include <optional>
#include <vector>

class CSelVCommands;
namespace halvorsk { struct tagSetup; }

class CMeterCommands : public CMeterHandler {
public:
    // On the host's services (see CMeterHandler); `selv` reads and ranges the selective
    // voltmeter for the control window.
    CMeterCommands(const CHollcarnAppBase& app, CMainFrameBase& frame, const CInstrumentKernel& kernel,
                   CInstrumentWindows& windows, CDevicePrograms& programs, CSelVCommands& selv);

    plat::LRESULT OnHfMultimeterMessage(plat::WPARAM wParam, plat::LPARAM lParam);
    plat::LRESULT OnLfMultimeterMessage(plat::WPARAM wParam, plat::LPARAM lParam);
    // A meter read of the control window: measures the channel at once and steps the range
    // while the meter's automatic ranging is on; returns 0.
    plat::LRESULT AutoRangeMeter(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);
    // Forgets the frequency readings averaged: code 0 both meters', 2 the HF, 3 the LF one's.
    void ResetAveragingBuffers(int code);
    // Whether a command of an instrument message changes what the meters measure: a generator or
    // the DC source set, a relay switched, a meter's range, part, coupling or tuning changed.
    static bool ChangesWhatMetersMeasure(plat::UINT message, plat::WPARAM code);
    // After such a change the kernel's values are of before it, and so are the measurement the
    // scanning has under way and the frequency readings averaged: all are forgotten, so that the
    // next read measures anew and its mean holds readings of after the change only.
    void ForgetReadings();

    // The newest frequency readings of the two multimeters' F(U), newest first, for the mean.
    std::vector<double> m_histLfFU;
    std::vector<double> m_histHfFU;

private:
    // The cases the two multimeters handle alike; false for a code that is not one of them.
    bool CommonMultimeterCase(int window, plat::UINT update, plat::WPARAM wParam, plat::LPARAM lParam);

    // HF multimeter steps.
    void HfScan(const Situation& now, int part, int on);
    void HfOn(const Situation& now, plat::LPARAM lParam);
    void HfOff(const Situation& now, plat::LPARAM lParam);
    void HfSetRange(const Situation& now, bool voltage, plat::LPARAM lParam);
    void HfRead(const Situation& now, bool voltage, plat::LPARAM lParam);
    void HfReadFrequency(const Situation& now, bool current);
    void HfPoll(const Situation& now, plat::LPARAM lParam);

    // LF multimeter steps.
    void LfScan(const Situation& now, int part, int on);
    void LfResetScan(const Situation& now);
    void LfFilter(const Situation& now, int off);
    void LfMeasuringTime(const Situation& now, plat::LPARAM lParam);
    void LfOn(const Situation& now, plat::LPARAM lParam);
    void LfPartOn(const Situation& now, int part);
    void LfPeriods(const Situation& now, bool on);
    void LfOff(const Situation& now, plat::LPARAM lParam);
    void LfSetRange(const Situation& now, bool voltage, plat::LPARAM lParam);
    void LfRestartFrequency(const Situation& now, plat::LPARAM lParam);
    void LfRead(const Situation& now, bool voltage, plat::LPARAM lParam);
    void LfReadFrequency(const Situation& now, bool current, plat::LPARAM lParam);

    // A meter read of the control window, by its message and code: the read and the range
    // change a ranging step makes.
    void Read(plat::UINT message, plat::WPARAM code, plat::LPARAM lParam);
    void SetRange(plat::UINT message, bool voltage, plat::LPARAM range);

    // The corrections with the calibration records, made again only when the frame's records
    // are others than those they were made with.
    const CMultimeterCorrection& MultimeterCorrection();

    CSelVCommands& m_selv;
    const halvorsk::tagSetup* m_pCorrectedSetup = nullptr;
    std::optional<CMultimeterCorrection> m_multimeterCorrection;
};
