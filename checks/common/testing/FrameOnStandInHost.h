// A check program's main frame in the test process before a stand-in host (StandInHost.h):
// instrument 5 reported with a state word of 0, the instrument windows from the plug-ins'
// folder, and what the frame sent the host during its making taken away.
#pragma once

#include "BuildTree.h"
#include "CheckAppTestKit.h"

#include "checks/common/tests/StandInHost.h"

#include <QLabel>

template <class Program>
class FrameOnStandInHost : public CheckAppFixture<Program> {
protected:
    void SetUp() override
    {
        CheckAppFixture<Program>::SetUp();
        this->Pribor().m_nDeviceNumber = 5;
        this->Pribor().m_nStateBits = 0;
        this->App().m_hHostWnd = m_host.GetSafeHwnd();
        m_pFrame = &this->App().CreateMainFrameForTest();
        Frame().Instruments().SetFolder(zemiltest::BinFolder());
        m_host.Take();
    }
    void TearDown() override
    {
        Frame().DestroyWindow();
        CheckAppFixture<Program>::TearDown();
    }

    CCheckFrame& Frame() { return *m_pFrame; }
    plat::LRESULT SendToFrame(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam = 0)
    {
        return plat::SendMessage(Frame().GetSafeHwnd(), message, wParam, lParam);
    }
    // The host's notification with `code`, as the host sends it.
    plat::LRESULT Notify(plat::WPARAM code) { return SendToFrame(this->App().FindChildMessage(), code, 1); }
    QString Indicator() { return Frame().LinkIndicator()->text(); }

    CStandInHost m_host;
    CCheckFrame* m_pFrame = nullptr;
};
