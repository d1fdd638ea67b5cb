// Caldrovin's application in the test process, without a host; with its main window shown and
// the checks opened as the tree opens them.
#pragma once

#include "CaldrovinApp.h"
#include "CheckAppTestKit.h"
#include "CheckView.h"

using CaldrovinAppTest = CheckAppFixture<caldrovin::CCaldrovinApp>;

class CaldrovinFrameTest : public CaldrovinAppTest {
protected:
    static constexpr unsigned UM_OPENCHECK = 1267;

    void SetUp() override
    {
        CaldrovinAppTest::SetUp();
        m_pFrame = &App().CreateMainFrameForTest();
        m_pFrame->resize(900, 600);
        m_pFrame->show();
        m_pFrame->Instruments().SetFolder(PLUGIN_FOLDER);
    }
    void TearDown() override
    {
        m_pFrame->CloseAllInstruments();
        CaldrovinAppTest::TearDown();
    }
    plat::LRESULT Open(unsigned checkId)
    {
        return plat::SendMessage(m_pFrame->View()->GetSafeHwnd(), UM_OPENCHECK, checkId, 0);
    }

    CCheckFrame* m_pFrame = nullptr;
};
