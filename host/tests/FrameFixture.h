// The host's application and main frame in the test process, without an instrument or against
// the emulator on a pseudo-terminal; the frame is closed and the application ended after each
// test.
#pragma once

#include "HostAppFixture.h"

#include "HollcarnApp.h"
#include "MainFrame.h"
#include "Multimetr.h"
#include "SelectV.h"
#include "emulator/Emulator.h"
#include "platform/registry.h"
#include "platform/serial.h"
#include "platform/ui.h"

#include <string>

inline void SetLinkPort(const std::string& name)
{
    plat::HKEY key = nullptr;
    ASSERT_EQ(plat::RegCreateKeyEx(plat::HKEY_CURRENT_USER, "software\\Talvirex\\Zemil KLD\\Link\\PORT", 0,
                                   nullptr, plat::REG_OPTION_NON_VOLATILE, plat::KEY_ALL_ACCESS, nullptr, &key,
                                   nullptr),
              plat::ERROR_SUCCESS);
    plat::RegSetValueEx(key, "NAME", 0, plat::REG_SZ, reinterpret_cast<const plat::BYTE*>(name.c_str()),
                        plat::DWORD(name.size() + 1));
    plat::RegCloseKey(key);
}

class FrameFixture : public HostApp {
protected:
    // Without an instrument the link says why first; the coefficient file is then missing, its
    // choice cancelled and the host goes on without one.
    void Start(const std::string& port, bool linkMessage = false)
    {
        SetLinkPort(port);
        if (linkMessage)
            m_answerer.Answer(plat::IDOK);
        m_answerer.Answer(plat::IDOK);
        m_answerer.Answer(plat::IDNO);
        ASSERT_EQ(m_app.InitInstance(), plat::TRUE);
        m_frame = m_app.MainFrame();
        ASSERT_NE(m_frame, nullptr);
    }
    // The emulator with the wiring on a pseudo-terminal named com, and the host against it.
    void StartOnEmulator(const char* com, const CWiring& wiring = CWiring())
    {
        m_emulator.Model().SetWiring(wiring);
        ASSERT_TRUE(m_emulator.OpenPty(CEmulator::block));
        ASSERT_TRUE(plat::SetComAlias(com, m_emulator.SlavePath()));
        m_emulator.Start();
        Start(com);
        ASSERT_EQ(m_frame->m_bLinkOn, 1);
    }
    void TearDown() override
    {
        m_emulator.Stop();
        if (m_frame) {
            // The close rule would keep a frame whose windows still have a part on.
            if (m_frame->m_pMultimetr)
                m_frame->m_pMultimetr->m_bOnU = m_frame->m_pMultimetr->m_bOnI = m_frame->m_pMultimetr->m_bOnF =
                    m_frame->m_pMultimetr->m_bOnF2 = 0;
            if (m_frame->m_pSelectV)
                m_frame->m_pSelectV->m_bOnV = m_frame->m_pSelectV->m_bOnGen = 0;
            m_frame->close();
        }
        m_app.ExitInstance();
        HostApp::TearDown();
    }

    CEmulator m_emulator;
    plat::TestAnswerer m_answerer;
    CHollcarnApp m_app;
    CMainFrame* m_frame = nullptr;
};
