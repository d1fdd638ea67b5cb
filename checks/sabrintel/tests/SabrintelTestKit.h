// Sabrintel's application in the test process, without a host; with its main window shown, the
// instrument windows from the plug-ins' folder, and the checks opened as the tree opens them.
#pragma once

#include "CheckViewTestKit.h"
#include "SabrintelApp.h"

using SabrintelAppTest = CheckAppFixture<sabrintel::CSabrintelApp>;

class SabrintelFrameTest : public CheckViewFixture<sabrintel::CSabrintelApp> {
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
