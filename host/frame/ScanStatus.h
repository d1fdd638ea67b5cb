// The frame timer's scanning of the instrument with its tick figures (the time each step took),
// and the status the pane shows: the link, and the tick figures or the LF meter's frequency
// scans, followed by activity dots that move with the ticks.
#pragma once

#include "include/InstrumentKernel.h"
#include "platform/window.h"

#include <functional>
#include <string>

class CHollcarnAppBase;
class CMainFrameBase;

class CScanStatus {
public:
    // Scans through `kernel` while `frame` has the link on and the scan enabled; `alarm` gets an
    // overheat (1, 0) or a link loss (0, 99) with the kernel free, since it sends.
    CScanStatus(const CMainFrameBase& frame, const CHollcarnAppBase& app, const CInstrumentKernel& kernel,
                std::function<void(plat::WPARAM, plat::LPARAM)> alarm);

    void ScanStep();
    void ResetTickFigures();
    // The dots' counter one pane tick on.
    void CountPaneTick();

    std::string StatusPaneText() const;
    std::string PaneStatus() const;
    int PaneDots() const;
    int PaneStatusKey() const;

    unsigned m_nUiCounter = 0;
    double m_dTickSum = 0.0;    // s
    unsigned m_nTickCount = 0;
    double m_dTickLast = 0.0;   // s
    double m_dTickMax = 0.0;    // s

private:
    const CMainFrameBase& m_frame;
    const CHollcarnAppBase& m_app;
    const CInstrumentKernel& m_kernel;
    std::function<void(plat::WPARAM, plat::LPARAM)> m_alarm;
};
