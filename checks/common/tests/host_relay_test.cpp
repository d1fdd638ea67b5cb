// The relay of the check pages' instrument commands to the host, against a stand-in host that
// records what reaches it: each kind's codes, the gate of the host's instrument state and the
// announcement that always passes, and the link state each profile shows.
#include "HostRelay.h"

#include "ForwardedCodes.h"
#include "StandInHost.h"
#include "ZemilMessages.h"
#include "host/include/HostInterface.h"
#include "tagVirtualPribor.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using checktest::kForwarded;
using instrtest::Posted;

class HostRelayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts with the gate open: a positive device number and all the low sixteen
        // bits set.
        m_pribor.Init();
        Report(5, 0xFFFF);
    }
    void Report(int device, unsigned stateBits)
    {
        m_pribor.m_nDeviceNumber = device;
        m_pribor.m_nStateBits = int(stateBits);
    }

    halvorsk::tagVirtualPribor m_pribor;
    // The relay gets this pointer, not a copy of the record, so a later Report reaches a relay
    // that already exists.
    const halvorsk::tagVirtualPribor* m_pView = &m_pribor;
    CCheckProfile m_profile;
    CStandInHost m_host;
};

TEST_F(HostRelayTest, EachKindPassesExactlyItsCodesWhileTheHostReportsAnInstrument)
{
    CHostRelay relay(m_profile, m_pView);
    // Equal sizes, together with at() below, which throws for an unknown message, keep the table
    // and the list of expected codes in step.
    ASSERT_EQ(InstrumentTable().size(), kForwarded.size());
    for (const CInstrumentInfo& info : InstrumentTable()) {
        SCOPED_TRACE(info.message);
        const std::set<int>& listed = kForwarded.at(info.message);
        std::vector<int> codes = {CMD_OPEN_WINDOW, 1201};
        for (int code = 1125; code <= 1236; ++code)
            codes.push_back(code);
        for (bool open : {true, false}) {
            // The closed case changes the device number alone and leaves the bits set, so the
            // number by itself must shut the gate.
            Report(open ? 5 : 0, 0xFFFF);
            for (int code : codes) {
                // Relay returns 0 whether or not the code passed, so only the host's record tells
                // the two apart. The last argument differs for each code, 11250 for 1125, which
                // shows that it arrives unchanged.
                EXPECT_EQ(relay.Relay(m_host.GetSafeHwnd(), info, code, code * 10), 0) << code;
                const std::vector<Posted> received = m_host.Take();
                if (open && listed.count(code)) {
                    EXPECT_EQ(received, (std::vector<Posted>{{info.message, code, code * 10}})) << code;
                } else {
                    EXPECT_TRUE(received.empty()) << code << (open ? " passed" : " passed a closed gate");
                }
            }
        }
    }
}

TEST_F(HostRelayTest, TheGateOpensForTheDeviceAndItsStateBitAndAlwaysForTheAnnouncement)
{
    struct Case {
        int device;
        unsigned stateBits;
        bool forwarded;
    };
    CHostRelay relay(m_profile, m_pView);
    const plat::UINT find = plat::RegisterWindowMessage(HOLLCARN_FIND_MESSAGE);
    // The gate needs both conditions: 0xFFFE with device 5 fails because the lowest bit is clear,
    // 0x0001 is enough, and a negative device number counts as none.
    for (const Case& c : {Case{0, 0xFFFF, false}, Case{5, 0xFFFE, false}, Case{5, 0x0001, true}, Case{-3, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.device << " " << c.stateBits);
        Report(c.device, c.stateBits);
        EXPECT_EQ(relay.IsInstrumentReported(), c.forwarded);
        // The host's answer, 7, comes back through the send; a dropped command gives 0.
        EXPECT_EQ(relay.ForwardToHost(m_host.GetSafeHwnd(), UM_HFGEN, CMD_ON, 3), c.forwarded ? 7 : 0);
        EXPECT_EQ(m_host.Take().size(), c.forwarded ? 1u : 0u);
        EXPECT_EQ(relay.ForwardToHost(m_host.GetSafeHwnd(), find, CMD_INSTRUMENT_OPENED, 0), 7);
        EXPECT_EQ(m_host.Take(), (std::vector<Posted>{{find, CMD_INSTRUMENT_OPENED, 0}}));
    }
    // A profile that tests no bit: the device number alone.
    m_profile.m_nStateBit = 0;
    // The profile was changed after the relay was built, so the relay has to read the bit at the
    // time of the call. With no bit to test, device 5 passes even with all bits clear.
    Report(5, 0);
    EXPECT_TRUE(relay.IsInstrumentReported());
}

TEST_F(HostRelayTest, AGoneHostDropsTheCommand)
{
    CHostRelay relay(m_profile, m_pView);
    plat::HWND gone = 0;
    {
        CStandInHost host;
        gone = host.GetSafeHwnd();
    }
    // SetUp left the gate open, so the 0 comes from the destroyed window and not from the gate.
    EXPECT_EQ(relay.ForwardToHost(gone, UM_HFGEN, CMD_ON, 3), 0);
}

// The first line keeps ":)" from the first set-up notification on; the second shows whether
// the host answered the last relayed command with one, inside the send.
TEST_F(HostRelayTest, LinkStateLatchedOrFromTheLastAnswer)
{
    for (auto indicator : {CCheckProfile::LinkIndicator::latched, CCheckProfile::LinkIndicator::lastAnswer}) {
        const bool latched = indicator == CCheckProfile::LinkIndicator::latched;
        m_profile.m_linkIndicator = indicator;
        CHostRelay relay(m_profile, m_pView);
        EXPECT_EQ(relay.LinkState(), 0);
        // The notification comes back while ForwardToHost is still sending, which is what makes it
        // count as the answer to that command.
        m_host.onMessage = [&](plat::UINT, plat::WPARAM) { relay.OnSetupChanged(); };
        relay.ForwardToHost(m_host.GetSafeHwnd(), UM_HFMULT, CMD_READ_U, 0);
        EXPECT_EQ(relay.LinkState(), 1);
        // From here the host answers without a notification, so the next command separates the two
        // modes: latched stays 1, lastAnswer falls to 0. The callback refers to this pass's relay
        // and must not outlast it.
        m_host.onMessage = nullptr;
        relay.ForwardToHost(m_host.GetSafeHwnd(), UM_HFGEN, CMD_ON, 0);
        EXPECT_EQ(relay.LinkState(), latched ? 1 : 0);
        Report(0, 0);
        // Raises the state to 1 in both modes with the gate closed. Were the dropped command below
        // to count as unanswered, lastAnswer would fall back to 0.
        relay.OnSetupChanged();
        relay.ForwardToHost(m_host.GetSafeHwnd(), UM_HFGEN, CMD_ON, 0);
        EXPECT_EQ(relay.LinkState(), 1) << "a dropped command changes nothing";
        Report(5, 0xFFFF);
        m_host.Take();
    }
}

}  // namespace
