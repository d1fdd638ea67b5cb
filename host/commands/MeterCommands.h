// The frame's handlers of the HF and LF multimeters (UM_HFMULT, UM_LFMULT) and of the selective
// voltmeter (UM_SELV): parts on and off, ranges, bands and modes, the kernel's raw values turned
// into corrected readings for the shared record, the frame and the open window, and the control
// window's reads that step the range while automatic ranging is on.
#pragma once

#include "FPAA1.h"
#include "coefficients/MultimeterCorrection.h"
#include "coefficients/SelVCorrection.h"
#include "platform/window.h"

#include <mutex>
#include <optional>
#include <vector>

class CDevicePrograms;
class CHollcarnAppBase;
class CInstrumentKernel;
class CInstrumentWindows;
class CKernelLock;
class CKernelZemilHF;
class CMainFrameBase;
namespace halvorsk { struct tagSetup; }

class CMeterCommands {
public:
    // Loads the prefilter's gains and configuration tables. The handlers correct with the
    // records of `app`, write the readings into `frame`, work the kernel, show the readings in
    // the instrument windows and tell the device programs.
    CMeterCommands(const CHollcarnAppBase& app, CMainFrameBase& frame, const CInstrumentKernel& kernel,
                   CInstrumentWindows& windows, CDevicePrograms& programs);

    plat::LRESULT OnHfMultimeterMessage(plat::WPARAM wParam, plat::LPARAM lParam);
    plat::LRESULT OnLfMultimeterMessage(plat::WPARAM wParam, plat::LPARAM lParam);
    plat::LRESULT OnSelectiveVoltmeterMessage(plat::WPARAM wParam, plat::LPARAM lParam);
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

    double m_dSelVFreq = 0.0;  // Hz, the tuning as last commanded
    FPAA1 m_Fpaa;
    FPAA1::ByteArray m_aFpaaConfig;
    std::vector<double> m_prefilterGain;
    // The newest frequency readings of the two multimeters' F(U), newest first, for the mean.
    std::vector<double> m_histLfFU;
    std::vector<double> m_histHfFU;

private:
    // What a handler sees when a command comes: outside remote mode, the link on, the meter's
    // window open; readings reach the window only with all three.
    struct Situation {
        bool local;
        bool link;
        bool open;
        bool show() const { return local && link && open; }
    };
    Situation Now(int window) const;
    // Outside remote mode a read whose channel has no value since the last change waits for one:
    // the channel, when the scanning measures it, is measured at once. False when it still has
    // none (the measurement left to the scanning).
    bool MeasureIfForgotten(const Situation& now, uint32_t channel);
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

    // Selective voltmeter steps.
    void SelVScan(const Situation& now, int channel, int on);
    void SelVOn(const Situation& now);
    void SelVTuneOscillators(const Situation& now, double f, int band);
    void SelVOff(const Situation& now, plat::LPARAM lParam);
    void SelVSetFrequency(const Situation& now, plat::LPARAM lParam);
    void SelVSetRange(const Situation& now, plat::LPARAM lParam);
    void SelVSetBand(const Situation& now, plat::LPARAM lParam);
    void SelVSwitchOption(const Situation& now, plat::LPARAM lParam);
    void SelVRead(const Situation& now, plat::LPARAM lParam);
    void SelVPoll(const Situation& now, plat::LPARAM lParam);
    void SendPrefilter(const Situation& now, const FPAA1::ByteArray& stream);

    // A meter read of the control window, by its message and code: the read and the range
    // change a ranging step makes.
    void Read(plat::UINT message, plat::WPARAM code, plat::LPARAM lParam);
    void SetRange(plat::UINT message, bool voltage, plat::LPARAM range);

    // The kernel calls of one step under the kernel lock.
    template <class Calls>
    void WithKernel(Calls calls)
    {
        std::lock_guard lock(KernelLock());
        calls(Kernel());
    }
    CKernelLock& KernelLock() const;
    CKernelZemilHF& Kernel() const;
    // The corrections with the calibration records, made again only when the frame's records
    // are others than those they were made with.
    const CMultimeterCorrection& MultimeterCorrection();
    const CSelVCorrection& SelVCorrection();

    const CHollcarnAppBase& m_app;
    CMainFrameBase& m_frame;
    const CInstrumentKernel& m_kernel;
    CInstrumentWindows& m_windows;
    CDevicePrograms& m_programs;
    const halvorsk::tagSetup* m_pCorrectedSetup = nullptr;
    std::optional<CMultimeterCorrection> m_multimeterCorrection;
    std::optional<CSelVCorrection> m_selvCorrection;
};
