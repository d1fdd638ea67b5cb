// What a plug-in running inside the host reaches, handed to its Go: the host application (its
// records, profile flags and coefficient-file operations), the main frame (its readings and
// flags), the frame window that parents the plug-in's dialogs, and the instrument channels to
// the frame and to the control window.
#pragma once

#include "HollcarnAppBase.h"
#include "HostInterface.h"
#include "InstrumentChannel.h"
#include "MainFrameBase.h"
#include "platform/ipc.h"
#include "platform/window.h"

class QWidget;

class CPluginHost {
public:
    CPluginHost(CHollcarnAppBase& app, CMainFrameBase& frame, QWidget* frameWidget, plat::HWND frameWindow)
        : m_app(&app), m_frame(&frame), m_pFrameWidget(frameWidget), m_hFrame(frameWindow)
    {
    }

    CHollcarnAppBase& App() const { return *m_app; }
    CMainFrameBase& Frame() const { return *m_frame; }
    // The parent of the plug-in's dialogs.
    QWidget* FrameWidget() const { return m_pFrameWidget; }
    plat::HWND FrameWindow() const { return m_hFrame; }

    // Sends on the caller's thread to the frame: for plug-ins that work on the GUI thread.
    CInstrumentChannel ToFrame() const { return CInstrumentChannel(m_hFrame, *m_frame); }
    // Sends to the control window, found under the frame by its name: for worker threads and
    // for every instrument message that must not wait for the GUI thread.
    CInstrumentChannel ToControlWindow() const
    {
        return CInstrumentChannel(plat::FindWindowEx(m_hFrame, 0, nullptr, CONTROL_WINDOW_NAME), *m_frame);
    }

private:
    CHollcarnAppBase* m_app;
    CMainFrameBase* m_frame;
    QWidget* m_pFrameWidget;
    plat::HWND m_hFrame;
};
