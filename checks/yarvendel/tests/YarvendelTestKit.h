// Yarvendel's application in the test process, without a host.
#pragma once

#include "CheckAppTestKit.h"
#include "CheckView.h"
#include "YarvendelApp.h"

using YarvendelAppTest = CheckAppFixture<yarvendel::CYarvendelApp>;

// With its main window shown, the instrument windows from the plug-ins' folder, and the checks
// opened as the tree opens them.
class YarvendelFrameTest : public YarvendelAppTest {
protected:
    static constexpr unsigned UM_OPENCHECK = 1267;

    void SetUp() override
    {
        YarvendelAppTest::SetUp();
        m_pFrame = &App().CreateMainFrameForTest();
        m_pFrame->resize(900, 600);
        m_pFrame->show();
        m_pFrame->Instruments().SetFolder(PLUGIN_FOLDER);
    }
    void TearDown() override
    {
        m_pFrame->CloseAllInstruments();
        YarvendelAppTest::TearDown();
    }
    plat::LRESULT Open(unsigned checkId)
    {
        return plat::SendMessage(m_pFrame->View()->GetSafeHwnd(), UM_OPENCHECK, checkId, 0);
    }

    CCheckFrame* m_pFrame = nullptr;
};
