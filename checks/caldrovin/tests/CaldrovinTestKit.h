// Caldrovin's application in the test process, without a host; with its main window shown, the
// instrument windows from the plug-ins' folder, and the checks opened as the tree opens them.
#pragma once

#include "CaldrovinApp.h"
#include "CheckViewTestKit.h"

using CaldrovinAppTest = CheckAppFixture<caldrovin::CCaldrovinApp>;

class CaldrovinFrameTest : public CheckViewFixture<caldrovin::CCaldrovinApp> {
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
