// Fentrasp's main frame with a stand-in host: bit 4 (0x8) of the state word with a device number
// above 0 is a connected instrument, for the gate of the pages' instrument messages and the title
// alike; bit 3 alone (0x4) is none: the messages are dropped and the title is the demo one.
#include "FentraspApp.h"
#include "FrameOnStandInHost.h"
#include "LeftView.h"
#include "ZemilMessages.h"
#include "host/include/HostInterface.h"

#include <gtest/gtest.h>

namespace frame_test {

using instrtest::Posted;

using FentraspFrame = FrameOnStandInHost<fentrasp::CFentraspApp>;

TEST_F(FentraspFrame, BitFourOfTheStateWordGatesTheMessagesAndTitlesTheWindow)
{
    std::string path = File("a.Fentrasp");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    Notify(CMD_SETUP_CHANGED);
    m_host.Take();
    const struct {
        unsigned bits;
        bool forwarded;
        const char* title;
    } cases[] = {
        {0x8, true, "И6-DODO-DUVU - передатчик (прибор-5, протокол - a.Fentrasp)"},
        {0x4, false, "И6-DODO-DUVU - передатчик - Демо режим (протокол - a.Fentrasp)"},
        {0xFFF7, false, "И6-DODO-DUVU - передатчик - Демо режим (протокол - a.Fentrasp)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        Pribor().m_nStateBits = int(c.bits);
        SendToFrame(UM_LFMULT, CMD_READ_U, 7);
        const std::vector<Posted> received = m_host.Take();
        if (c.forwarded) {
            EXPECT_EQ(received, (std::vector<Posted>{{UM_LFMULT, CMD_READ_U, 7}}));
        } else {
            EXPECT_TRUE(received.empty());
        }
        App().Document()->SetTitle(" ");
        EXPECT_EQ(App().Document()->GetTitle(), c.title);
        EXPECT_EQ(Frame().TreeView()->HasBackground(), !c.forwarded);
    }
}

}  // namespace frame_test
