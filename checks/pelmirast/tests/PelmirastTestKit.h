// Pelmirast's application in the test process, without a host; with its main window shown, the
// instrument windows from the plug-ins' folder, and the checks opened as the tree opens them.
#pragma once

#include "PelmirastApp.h"
#include "CheckViewTestKit.h"

using PelmirastAppTest = CheckAppFixture<pelmirast::CPelmirastApp>;

class PelmirastFrameTest : public CheckViewFixture<pelmirast::CPelmirastApp> {
protected:
    void SetUp() override
    {
        CheckViewFixture::SetUp();
        ShowMainFrame();
        Frame().Instruments().SetFolder(PLUGIN_FOLDER);
    }
    void TearDown() override
    {
        Frame().CloseAllInstruments();
        CheckViewFixture::TearDown();
    }
};
