// Pelmirast's main frame with the real instrument plug-ins and a stand-in host: each page's
// instrument message passes exactly its codes while an instrument is connected, nothing but the
// announcement passes without one, the mark ":)" lasts until the next relayed command, and
// CMD_OPEN_WINDOW toggles the window.
#include "FrameOnStandInHost.h"
#include "PelmirastApp.h"

#include "ZemilMessages.h"
#include "checks/common/tests/ForwardedCodes.h"
#include "host/include/HostInterface.h"

#include <gtest/gtest.h>

#include <set>

namespace frame_test {

using checktest::kForwarded;
using instrtest::Posted;

class PelmirastFrame : public FrameOnStandInHost<pelmirast::CPelmirastApp> {};

TEST_F(PelmirastFrame, EachMessagePassesExactlyItsCodesOnlyWithAnInstrument)
{
    for (int device : {5, 0}) {
        Pribor().m_nDeviceNumber = device;
        for (const CInstrumentInfo& info : InstrumentTable()) {
            SCOPED_TRACE(testing::Message() << info.message << " device " << device);
            const std::set<int>& listed = kForwarded.at(info.message);
            for (int code = 1125; code <= 1236; ++code) {
                EXPECT_EQ(SendToFrame(info.message, code, code * 10), 0) << code;
                const std::vector<Posted> received = m_host.Take();
                if (device > 0 && listed.count(code)) {
                    EXPECT_EQ(received, (std::vector<Posted>{{info.message, code, code * 10}})) << code;
                } else {
                    EXPECT_TRUE(received.empty()) << code;
                }
            }
        }
    }
}

// Without an instrument: CMD_ON to the HF generator is not sent and the mark stays; opening a
// window still announces it to the host, and the same CMD_OPEN_WINDOW closes it again.
TEST_F(PelmirastFrame, WithoutAnInstrumentOnlyTheAnnouncementPasses)
{
    Notify(CMD_SETUP_CHANGED);
    ASSERT_EQ(Indicator(), ":)");
    Pribor().m_nDeviceNumber = 0;
    SendToFrame(UM_HFGEN, CMD_ON, 0);
    EXPECT_TRUE(m_host.Take().empty());
    EXPECT_EQ(Indicator(), ":)") << "nothing was sent";
    const CInstrumentSlot& slot = Frame().Instruments().Slot(InstrumentKind::HfGenerator);
    SendToFrame(UM_HFGEN, CMD_OPEN_WINDOW, 0);
    EXPECT_TRUE(slot.IsCreated());
    const std::vector<Posted> received = m_host.Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], (Posted{App().FindHostMessage(), CMD_INSTRUMENT_OPENED, 0}));
    SendToFrame(UM_HFGEN, CMD_OPEN_WINDOW, 0);
    EXPECT_FALSE(slot.IsLoaded()) << "the open window closed";
}

// The selective voltmeter's band passes, a current range never does; the mark falls with the
// relayed command.
TEST_F(PelmirastFrame, TheSelectiveVoltmeterTakesItsBandAndNoCurrentRange)
{
    Notify(CMD_SETUP_CHANGED);
    SendToFrame(UM_SELV, CMD_SET_RANGE_I, 3);
    EXPECT_TRUE(m_host.Take().empty());
    EXPECT_EQ(Indicator(), ":)");
    SendToFrame(UM_SELV, CMD_SET_BAND, 2);
    EXPECT_EQ(m_host.Take(), (std::vector<Posted>{{UM_SELV, CMD_SET_BAND, 2}}));
    EXPECT_EQ(Indicator(), ":(");
}

}  // namespace frame_test
