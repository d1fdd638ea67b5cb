// The frame's handlers of the HF generator, the LF generator and the DC source (which is the
// LF generator hardware standing still): levels and frequencies, switching, raw level words,
// and the slow level ramps of the DC source and the LF generator.
#pragma once

#include "GeneratorLevels.h"
#include "LevelRamp.h"
#include "SharedField.h"
#include "platform/window.h"

class CHollcarnAppBase;
class CInstrumentKernel;
class CInstrumentWindows;
class CKernelZemilHF;
class CMainFrameBase;
namespace instr { struct HostHandOver; }

class CSourceCommands {
public:
    // On the records of `app`, the link state of `frame`, the kernel, the instrument windows
    // and the frame's timers (`timers`), which run the ramps.
    CSourceCommands(CHollcarnAppBase& app, CMainFrameBase& frame, CInstrumentKernel& kernel,
                    CInstrumentWindows& windows, plat::Window& timers);

    plat::LRESULT OnHfGeneratorMessage(plat::WPARAM wParam, plat::LPARAM lParam);
    plat::LRESULT OnLfGeneratorMessage(plat::WPARAM wParam, plat::LPARAM lParam);
    plat::LRESULT OnDcSourceMessage(plat::WPARAM wParam, plat::LPARAM lParam);

    // The levels (V) and frequencies (Hz) last asked of the DC source and the generators.
    double m_dDcLevel = 0.0;
    double m_dHfGenLevel = 0.0;
    double m_dHfGenFreq = 0.0;
    double m_dHfGenFreq2 = 0.0;
    double m_dLfGenLevel = 0.0;
    double m_dLfGenFreq = 0.0;
    // The DC source and LF generator level ramps still running (the close rule reads them).
    int m_bDcRampRunning = 0;
    int m_bLfRampRunning = 0;
    int m_bHfGenBusy = 0;
    int m_bLfGenBusy = 0;  // the DC source's too
    int m_nLfFreqParam = -9;  // lParam of the LF frequency last sent, -9 none
    long m_nHfRawLevel[2] = {};
    long m_nLfRawLevel[2] = {};
    CLevelRamp m_dcRamp;
    CLevelRamp m_lfRamp;
    CGeneratorLevels m_levels;

    // The HF generator's operations (part PART_FREQ_U: its second synthesizer; synthesizer 1
    // likewise), which its handler and the stop-watch's start call.
    void HfOn(plat::LPARAM part);
    void SetHfLevel(double L);
    void SetHfFrequency(double f, int synthesizer);
    // The levels and frequencies last asked, which an instrument window opens with.
    instr::HostHandOver HandOver() const;
    // One step of the DC source's and of the LF generator's level ramp (their frame timers).
    void StepDcRamp() { m_dcRamp.Step(); }
    void StepLfRamp() { m_lfRamp.Step(); }

private:
    // One of the two outputs of the LF generator's hardware, which go off through a level ramp:
    // its ramp and the ramp's frame timer, its window, its on flag and level, and whether it is
    // the LF generator (whose level is shown at the off and whose frequency is sent again).
    struct RampedOutput {
        CLevelRamp& ramp;
        unsigned timer;
        unsigned& timerId;
        int window;
        halvorsk::SharedInt& on;
        double& level;
        void (CSourceCommands::*startRamp)(double target);
        bool isLfGenerator;
    };
    RampedOutput DcOutput();
    RampedOutput LfOutput();
    void RampOff(const RampedOutput& output, plat::LPARAM lParam);
    void FinalOff(const RampedOutput& output);

    void HfOff(plat::LPARAM part);
    void SetHfKeying(int mode);
    void StartLfRamp(double target);
    void LfOff(plat::LPARAM lParam);
    void LfOffFinal();
    void ApplyLfLevel();
    void SetLfFrequency(plat::LPARAM lParam);
    void SwitchLfPowerOption(plat::LPARAM lParam);
    void DcOn();
    void StartDcRamp(double target);
    void DcOff(plat::LPARAM lParam);
    void DcOffFinal();
    void ApplyDcLevel();
    double LfStep() const;

    // Runs the kernel calls of one generator: with the link open and its busy flag clear, the
    // flag set meanwhile. Returns whether they ran.
    template <class Calls>
    bool Guarded(int& busy, Calls calls);
    // The frame's warning and the levels shown, with the DC value dc.
    void ShowLevels(double dc);
    void ShowLevelWords(int window, const DacWords& words, double level);
    void RemoteClear(double* level);
    void EnableLevelInput(int window, int enable);
    void RampTimer(unsigned id, unsigned& timerId, bool start);
    void EndRampTimer(CLevelRamp& ramp, unsigned id, unsigned& timerId, int window);
    bool Remote() const;
    bool IsOpen(int window) const;
    void PostToWindow(int window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);

    CHollcarnAppBase& m_app;
    CMainFrameBase& m_frame;
    CInstrumentKernel& m_kernel;
    CInstrumentWindows& m_windows;
    plat::Window& m_timers;
};
