// The frame's handlers of the relay outputs and binary inputs (UM_RELAYS) and of the
// instrument's millisecond timer, the stop-watch (UM_STOPWATCH): relays switched, inputs read
// for the binary-I/O window or a polling window, the timing process armed and polled.
#pragma once

#include "platform/window.h"

#include <cstdint>

class CDevicePrograms;
class CHollcarnAppBase;
class CInstrumentKernel;
class CInstrumentWindows;
class CMainFrameBase;
class CSourceCommands;

class CContactCommands {
public:
    // On the records of `app`, the link state of `frame`, the kernel, the instrument windows,
    // the device programs told of every change, the frame's timers (`timers`, the stop-watch
    // poll) and the HF generator's handlers (`sources`), which a start by the generator uses.
    CContactCommands(CHollcarnAppBase& app, CMainFrameBase& frame, CInstrumentKernel& kernel,
                     CInstrumentWindows& windows, CDevicePrograms& programs, plat::Window& timers,
                     CSourceCommands& sources);

    plat::LRESULT OnRelayMessage(plat::WPARAM wParam, plat::LPARAM lParam);
    plat::LRESULT OnStopwatchMessage(plat::WPARAM wParam, plat::LPARAM lParam);
    // The frame timer's poll of the stop-watch's start and stop; the device programs hear of
    // either. A stop-watch that a program switched on goes off once that program has gone.
    void PollStopwatch();

    int m_nInputBits = 0;
    int m_bPollingStop = 0;
    int m_bPollingStart = 0;

private:
    void SwitchRelay(bool on, plat::LPARAM relay);
    uint32_t InputBits();
    void PollInputs(plat::LPARAM window);
    void StartStopwatch();
    void ArmStartCondition();
    void PrepareHfGenerator();
    // The poll steps; each answers whether the polled event happened.
    bool PollStop();
    bool PollStart();
    bool PollStartStop();
    void TakeStopTime();
    void MarkStarted();
    // Whether the program that switched the stop-watch on has gone (looked at once a second).
    bool OwnerGone();

    bool Remote() const;
    bool IsOpen(int window) const;
    void SendToWindow(int window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);

    CHollcarnAppBase& m_app;
    CMainFrameBase& m_frame;
    CInstrumentKernel& m_kernel;
    CInstrumentWindows& m_windows;
    CDevicePrograms& m_programs;
    plat::Window& m_timers;
    CSourceCommands& m_sources;
    // The device program that switched the stop-watch on through the control window: found at
    // the first poll after, on the frame's thread.
    bool m_bOwnerToFind = false;
    plat::HWND m_hOwner = 0;
    uint32_t m_nOwnerLooked = 0;  // system milliseconds
};
