// What the handlers of the three meters share: the host's services they work with, the
// situation a command finds, and the read that measures a channel left without a value.
#pragma once

#include "include/InstrumentKernel.h"

#include <cstdint>

class CDevicePrograms;
class CHollcarnAppBase;
class CInstrumentWindows;
class CMainFrameBase;

class CMeterHandler {
public:
    // What a handler sees when a command comes: outside remote mode, the link on, the meter's
    // window open; readings reach the window only with all three.
    struct Situation {
        bool local;
        bool link;
        bool open;
        bool show() const { return local && link && open; }
    };

protected:
    // The handlers correct with the records of `app`, write the readings into `frame`, work the
    // kernel, show the readings in the instrument windows and tell the device programs.
    CMeterHandler(const CHollcarnAppBase& app, CMainFrameBase& frame, const CInstrumentKernel& kernel,
                  CInstrumentWindows& windows, CDevicePrograms& programs);

    Situation Now(int window) const;
    // Outside remote mode a read whose channel has no value since the last change waits for one:
    // the channel, when the scanning measures it, is measured at once. False when it still has
    // none (the measurement left to the scanning).
    bool MeasureIfForgotten(const Situation& now, uint32_t channel);
    // The kernel calls of one step under the kernel lock.
    template <class Calls>
    void WithKernel(Calls calls) const
    {
        m_kernel.With(calls);
    }

    const CHollcarnAppBase& m_app;
    CMainFrameBase& m_frame;
    const CInstrumentKernel& m_kernel;
    CInstrumentWindows& m_windows;
    CDevicePrograms& m_programs;
};
