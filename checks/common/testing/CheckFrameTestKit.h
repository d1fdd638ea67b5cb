// A check program's main window in the test process (CheckViewFixture) with the instrument
// windows from the plug-ins' folder, the build's bin/ folder; the windows
// the test opened are closed at its end.
#pragma once

#include "BuildTree.h"
#include "CheckViewTestKit.h"

template <class Program>
class CheckFrameFixture : public CheckViewFixture<Program> {
protected:
    static constexpr unsigned UM_OPENCHECK = CLeftView::UM_OPENCHECK;

    void SetUp() override
    {
        CheckViewFixture<Program>::SetUp();
        this->ShowMainFrame();
        this->Frame().Instruments().SetFolder(zemiltest::BinFolder());
    }
    void TearDown() override
    {
        this->Frame().CloseAllInstruments();
        CheckViewFixture<Program>::TearDown();
    }
};
