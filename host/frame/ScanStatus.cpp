// The scanning step of the frame timer, its tick figures and the status the pane shows.
#include "ScanStatus.h"

#include "include/HollcarnAppBase.h"
#include "include/MainFrameBase.h"
#include "platform/text.h"

#include <chrono>

using halvorsk::tagLMULT_W;

CScanStatus::CScanStatus(const CMainFrameBase& frame, const CHollcarnAppBase& app, const CInstrumentKernel& kernel,
                         std::function<void(plat::WPARAM, plat::LPARAM)> alarm)
    : m_frame(frame), m_app(app), m_kernel(kernel), m_alarm(std::move(alarm))
{
}

// One scanning step, the status word and the overheat flag. A tick that finds the kernel taken
// by the control thread skips; the alarm runs with the kernel free, since it sends.
void CScanStatus::ScanStep()
{
    if (!m_kernel.Kernel() || m_frame.m_bLinkOn != 1 || m_frame.m_bScanEnabled != 1)
        return;
    std::unique_lock lock(m_kernel.Lock(), std::try_to_lock);
    if (!lock.owns_lock())
        return;
    auto t0 = std::chrono::steady_clock::now();
    m_kernel.Kernel()->Calling_by_Timer();
    bool statusRead = m_kernel.Kernel()->system_GetBackStatusMK() != 0;
    bool overheat = statusRead && m_kernel.Kernel()->system_GetAvary_OverHeat();
    m_dTickLast = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (m_dTickLast > m_dTickMax)
        m_dTickMax = m_dTickLast;
    if (m_nTickCount >= 0xFFFFFF9Cu) {
        m_dTickSum = 0.0;
        m_nTickCount = 0;
    } else {
        m_dTickSum += m_dTickLast;
        ++m_nTickCount;
    }
    lock.unlock();
    if (overheat)
        m_alarm(1, 0);
    else if (!statusRead)
        m_alarm(0, 99);
}

void CScanStatus::ResetTickFigures()
{
    m_dTickSum = m_dTickLast = m_dTickMax = 0.0;
    m_nTickCount = 0;
}

void CScanStatus::CountPaneTick()
{
    if (++m_nUiCounter > 100)
        m_nUiCounter = 0;
}

std::string CScanStatus::StatusPaneText() const { return PaneStatus() + std::string(PaneDots(), '.'); }

// The status without its activity dots.
std::string CScanStatus::PaneStatus() const
{
    if (m_frame.m_bLinkOn != 1)
        return "Работаем без ЗЕМИЛ ВЧ";
    if (m_app.m_nDebugOption) {
        if (m_nTickCount)
            return plat::Format("max-%0.0f,сред-%0.0f,посл-%0.0f%s", m_dTickMax * 1000,
                                m_dTickSum / m_nTickCount * 1000, m_dTickLast * 1000, " mc, Работаем с ЗЕМИЛ ВЧ ");
        return "Работаем с ЗЕМИЛ ВЧ ";
    }
    const tagLMULT_W& lmult = m_app.m_pVirtualPribor->m_LMult;
    return plat::Format("%s, LMFU - %s, LMFI - %s, ", "Работаем с ЗЕМИЛ ВЧ ", lmult.m_bScan[2] ? "On" : "Off",
                        lmult.m_bScan[3] ? "On" : "Off");
}

int CScanStatus::PaneDots() const { return m_frame.m_bLinkOn == 1 ? int(m_nUiCounter % 45) : 0; }

// What the status and the factory command's state depend on, so that a tick that changes none of
// it composes nothing; -1 when it changes with every tick (the tick figures of debug mode).
int CScanStatus::PaneStatusKey() const
{
    if (m_frame.m_bLinkOn != 1)
        return 0;
    if (m_app.m_nDebugOption)
        return m_nTickCount ? -1 : 1;
    const tagLMULT_W& lmult = m_app.m_pVirtualPribor->m_LMult;
    return 2 + (lmult.m_bScan[2] ? 1 : 0) + (lmult.m_bScan[3] ? 2 : 0);
}
