// Quilbrex's main frame with the real instrument plug-ins and a stand-in host: what of the
// pages' instrument messages reaches the host and when, the announcement before the DC
// source's caption and every window's creation, the link indicator of the last relayed command,
// the DC-source variant's tips and the program's own search message.
#include "FrameOnStandInHost.h"
#include "QuilbrexTestKit.h"

#include "DCGen.h"
#include "ZemilMessages.h"
#include "checks/common/tests/ForwardedCodes.h"
#include "host/include/HostInterface.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

#include <set>

namespace frame_test {

using checktest::kForwarded;
using instrtest::Posted;

class QuilbrexFrame : public FrameOnStandInHost<quilbrex::CQuilbrexApp> {
protected:
    plat::UINT FindHost() { return App().FindHostMessage(); }
};

// Device 5 with a state word of 0 is an instrument here: the second line tests no state bit.
TEST_F(QuilbrexFrame, EachMessagePassesExactlyItsCodesWhileTheDeviceNumberIsAboveZero)
{
    std::vector<int> codes;
    for (int code = 1125; code <= 1236; ++code)
        codes.push_back(code);
    for (int device : {5, 0, -1}) {
        Pribor().m_nDeviceNumber = device;
        for (const CInstrumentInfo& info : InstrumentTable()) {
            SCOPED_TRACE(testing::Message() << info.message << " device " << device);
            const std::set<int>& listed = kForwarded.at(info.message);
            for (int code : codes) {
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

// CMD_OPEN_WINDOW toggles the window and never reaches the host; the announcement of each
// opening passes with no instrument too, before the DC caption and before any creation, and
// then alone.
TEST_F(QuilbrexFrame, OpenWindowTogglesAndTheAnnouncementPassesFirstEvenWithoutAnInstrument)
{
    Pribor().m_OperTok.m_nAux5 = 1;
    for (int device : {5, 0}) {
        Pribor().m_nDeviceNumber = device;
        for (const CInstrumentInfo& info : InstrumentTable()) {
            SCOPED_TRACE(testing::Message() << info.file << " device " << device);
            const CInstrumentSlot& slot = Frame().Instruments().Slot(info.kind);
            std::vector<bool> createdWhenAnnounced;
            std::vector<int> dcCaptionWhenAnnounced;
            m_host.onMessage = [&](plat::UINT message, plat::WPARAM) {
                if (message != FindHost())
                    return;
                createdWhenAnnounced.push_back(slot.IsCreated());
                if (info.kind == InstrumentKind::DcSource)
                    dcCaptionWhenAnnounced.push_back(static_cast<abelvorn::CDCGen*>(slot.Window())->m_bOwnTitle);
            };
            EXPECT_EQ(SendToFrame(info.message, CMD_OPEN_WINDOW), 0);
            EXPECT_TRUE(slot.IsCreated());
            EXPECT_EQ(createdWhenAnnounced, std::vector<bool>{false});
            if (info.kind == InstrumentKind::DcSource) {
                EXPECT_EQ(dcCaptionWhenAnnounced, std::vector<int>{0});
                EXPECT_EQ(slot.Window()->windowTitle(), "U огр");
            }
            m_host.onMessage = nullptr;
            EXPECT_EQ(SendToFrame(info.message, CMD_OPEN_WINDOW), 0);
            EXPECT_FALSE(slot.IsLoaded());
            // The windows' own commands follow, through the relay's gate.
            const std::vector<Posted> received = m_host.Take();
            ASSERT_FALSE(received.empty());
            EXPECT_EQ(received.front(), (Posted{FindHost(), CMD_INSTRUMENT_OPENED, 0}));
            for (const Posted& message : received)
                EXPECT_NE(message.wParam, CMD_OPEN_WINDOW) << message.message;
            EXPECT_TRUE(device > 0 || received.size() == 1u) << received.size();
        }
    }
}

// ":)" only while the host answered the last relayed command with its set-up notification,
// inside the send; a dropped command changes nothing.
TEST_F(QuilbrexFrame, TheIndicatorShowsTheAnswerToTheLastRelayedCommand)
{
    EXPECT_EQ(Indicator(), ":(") << "the stand-in did not answer the announcement";
    Notify(CMD_SETUP_CHANGED);
    EXPECT_EQ(Indicator(), ":)");
    SendToFrame(UM_HFGEN, CMD_SET_FREQ_HF, 10000000);
    EXPECT_EQ(Indicator(), ":(");
    m_host.onMessage = [&](plat::UINT message, plat::WPARAM) {
        if (message == UM_HFMULT)
            plat::SendMessage(Frame().GetSafeHwnd(), App().FindChildMessage(), CMD_SETUP_CHANGED, 1);
    };
    SendToFrame(UM_HFMULT, CMD_READ_U, 0);
    EXPECT_EQ(Indicator(), ":)");
    SendToFrame(UM_RELAYS, CMD_SET_FREQ_HF, 0);
    EXPECT_EQ(Indicator(), ":)") << "not listed, not sent";
    Pribor().m_nDeviceNumber = 0;
    SendToFrame(UM_HFGEN, CMD_ON, 0);
    EXPECT_EQ(Indicator(), ":)") << "no instrument, not sent";
    m_host.onMessage = nullptr;
}

// With the DC-source variant, 32780 reads "U огр" as its tip and prompt and the other buttons
// have no tip; without it every button has its own.
TEST_F(QuilbrexFrame, TheDcVariantNamesTheDcSourceAndSilencesTheOtherTips)
{
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        Pribor().m_OperTok.m_nAux5 = variant;
        Notify(CMD_SETUP_CHANGED);
        EXPECT_EQ(Frame().BarButton(32780)->toolTip(), variant ? "U огр" : "Источник опертока");
        EXPECT_EQ(Frame().BarButton(32780)->statusTip(), variant ? "U огр" : "Источник опертока");
        for (unsigned id : {32785u, 32783u, 32788u, 32789u, 32791u, 32792u, 32790u})
            EXPECT_EQ(Frame().BarButton(id)->toolTip().isEmpty(), variant == 1) << id;
        EXPECT_EQ(Frame().BarButton(32790)->statusTip(), "Дискретные входы\\выходы");
    }
}

TEST_F(QuilbrexFrame, TheProgramsSearchMessageIsAnsweredWithItsNumber)
{
    const plat::UINT find = plat::RegisterWindowMessage("Quilbrex_FIND2");
    EXPECT_EQ(SendToFrame(find, 0, 0), plat::LRESULT(find));
    EXPECT_EQ(Notify(CMD_PING), 28);
}

}  // namespace frame_test
