// Zorquaint on a stand-in host that never answers a poll, as a host without its link: each row
// waits its second and its three seconds for the reply, the relays get their commands, and no
// row gets a result.
#include "Zorquaint.h"
#include "Digitalstep3.h"
#include "Wait.h"
#include "calibration/frame/tests/CalibrationTestHost.h"
#include "FasterClock.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

namespace {

using calibtest::Sent;

TEST(ZorquaintRun, WithoutARepliesEachRowWaitsItsFourSecondsAndStaysEmpty)
{
    calibtest::TestHost test;
    FasterClock clock(50);
    plat::InstallClock(&clock);
    plat::ResourceModuleGuard module("zorquaint");
    std::vector<std::string> results;
    int64_t took = 0;
    test.answerer.Dialog(1301).End(plat::IDOK, "dialog_1301_zorquaint.png");
    test.answerer.Dialog(1302)
        .Click(1102)
        .Call([&](plat::CDialog& d) {
            const int64_t start = plat::SystemClock().Now();
            while (static_cast<zorquaint::CDigitalstep3&>(d).Kit().m_bRunning)
                halvorsk::Wait(0.01);
            took = plat::SystemClock().Now() - start;
            for (int r = 0; r < 4; ++r)
                results.push_back(d.GetDlgItemText(1148 + r).toStdString());
        })
        .End(plat::IDCANCEL, "dialog_1302_zorquaint_no_reply.png");
    zorquaint::CZorquaint().Go(test.host);
    plat::InstallClock(nullptr);

    EXPECT_EQ(results, std::vector<std::string>(4, ""));
    EXPECT_GE(took, 16000);
    std::vector<Sent> relays;
    for (const Sent& s : test.frame.m_sent)
        if (std::get<0>(s) == UM_RELAYS && std::get<1>(s) != CMD_POLL)
            relays.push_back(s);
    const std::vector<Sent> expected = {
        {UM_RELAYS, CMD_ON, CMD_ON},
        {UM_RELAYS, CMD_OUTPUT_OFF, 0}, {UM_RELAYS, CMD_OUTPUT_OFF, 1},
        {UM_RELAYS, CMD_OUTPUT_ON, 0},  {UM_RELAYS, CMD_OUTPUT_ON, 1},
        {UM_RELAYS, CMD_OUTPUT_OFF, 0}, {UM_RELAYS, CMD_OUTPUT_ON, 1},
        {UM_RELAYS, CMD_OUTPUT_ON, 0},  {UM_RELAYS, CMD_OUTPUT_OFF, 1},
        {UM_RELAYS, CMD_OFF, CMD_OFF}};
    EXPECT_EQ(relays, expected);
}

}  // namespace
