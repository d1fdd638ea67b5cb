// Vendrosk's run on a stand-in host: the request record it fills and hands to the selective
// voltmeter with CMD_ON, the bands outside and the frequencies inside, never the 25 Hz band;
// its cells keep their blanks; its six-column protocol with the band first.
#include "Vendrosk.h"
#include "Protocol.h"
#include "SelfTestRunStep.h"
#include "Wait.h"
#include "calibration/frame/tests/CalibrationTestHost.h"
#include "FasterClock.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using calibframe::CSelfTestRunStep;
using calibtest::Sent;

// Plays the complete test on a host whose meter returns the set level except at 30 kHz, then
// checks the request record, the first messages, the band changes, the displayed readings and the
// protocol. The dialogs are scripted before Go, and their contents are copied into local vectors
// for the checks that follow it.
TEST(VendroskRun, TheRequestRecordTheBandsOutsideAndTheSixColumnProtocol)
{
    calibtest::TestHost test;
    FasterClock clock(50);
    // The installed clock is a local object, so it has to be taken out again before the test
    // returns.
    plat::InstallClock(&clock);
    plat::ResourceModuleGuard module("vendrosk");
    // An arbitrary value in the element for time slot 3, the variant's slot; it must come back in
    // the request's m_nAux4.
    test.app.m_setup.m_nTizm[3] = 782;
    test.frame.m_meter = [](double level, double frequency) {
        return frequency == 30000.0 ? 0.305 : level;  // 30 kHz reads far too low in every band
    };
    std::vector<std::string> texts;
    std::vector<std::vector<std::string>> rows;
    test.answerer.Dialog(1301).End(plat::IDOK, "dialog_1301_vendrosk.png");
    test.answerer.Dialog(1302)
        .Click(1102)
        .Call([&](plat::CDialog& d) {
            while (static_cast<CSelfTestRunStep&>(d).Kit().m_bRunning)
                halvorsk::Wait(0.01);
        })
        .Click(1131)
        .Call([&](plat::CDialog& d) {
            // Cell ids advance by the stride of 4 for each frequency, so 1110 is 30 kHz and 1114
            // is 60 kHz, both in the first band.
            texts = {d.GetDlgItemText(1110).toStdString(), d.GetDlgItemText(1114).toStdString()};
        })
        .Picture("dialog_1302_vendrosk_absolute.png")
        .Click(1130)
        .Click(1136)
        .End(plat::IDCANCEL, "dialog_1302_vendrosk_percent.png");
    test.answerer.Dialog(1132)
        .Call([&](plat::CDialog& d) {
            auto& protocol = static_cast<calibframe::CProtocol&>(d);
            for (int r = 0; r < protocol.m_pList->GetItemCount(); ++r) {
                std::vector<std::string> row;
                // The number formats pad with blanks, so the texts are trimmed before comparison.
                for (int c = 0; c < 2; ++c)
                    row.push_back(protocol.m_pList->GetItemText(r, c).trimmed().toStdString());
                row.push_back(protocol.m_pList->GetItemData(r) == calibframe::PROTOCOL_ROW_ABNORMAL ? "red" : "");
                rows.push_back(row);
            }
        })
        .End(plat::IDCANCEL, "dialog_1132_vendrosk.png");
    vendrosk::CVendrosk().Go(test.host);
    plat::InstallClock(nullptr);

    const halvorsk::tagSELV_W& request = test.app.m_selvRequest;
    EXPECT_EQ(request.m_nAux1.Get(), 0);
    EXPECT_EQ(request.m_nRange.Get(), 4);
    // The record holds plain hertz, unlike the tuning messages below with their hundredths.
    EXPECT_EQ(request.m_dFreq.Get(), 30000.0);
    EXPECT_EQ(request.m_nAux4.Get(), 782);
    const std::vector<Sent>& sent = test.frame.m_sent;
    // Four start commands followed by the first cell's four, which is why the generator's
    // frequency and level appear twice. Only this beginning of the traffic is compared.
    const std::vector<Sent> start = {
        {UM_SELV, CMD_ON, plat::LPARAM(&request)}, {UM_HFGEN, CMD_ON, -1}, {UM_HFGEN, CMD_SET_FREQ_HF, 3000000},
        {UM_HFGEN, CMD_SET_LEVEL_HF, 10000}, {UM_HFGEN, CMD_SET_FREQ_HF, 3000000}, {UM_HFGEN, CMD_SET_LEVEL_HF, 10000},
        {UM_SELV, CMD_SET_FREQ_HF, 3000000}, {UM_SELV, CMD_READ_U, -1}};
    ASSERT_GE(sent.size(), start.size());
    EXPECT_EQ(std::vector<Sent>(sent.begin(), sent.begin() + long(start.size())), start);
    std::vector<plat::LPARAM> bands;
    for (const Sent& s : sent)
        if (std::get<0>(s) == UM_SELV && std::get<1>(s) == CMD_SET_BAND)
            bands.push_back(std::get<2>(s));
    // The first band needs no message of its own; only the moves to columns 1 and 2 send one.
    EXPECT_EQ(bands, (std::vector<plat::LPARAM>{1, 2}));
    EXPECT_EQ(texts, (std::vector<std::string>{"     0.305 B", "    10.000 B"}));
    ASSERT_EQ(rows.size(), 15u);
    const char* order[3] = {"3100", "1740", "400"};
    // Five frequencies follow each other within each band: row 7 is 7 / 5 = 1, the 1740 Hz band,
    // and 7 % 5 = 2, 120 kHz. Rows 0, 5 and 10 are the 30 kHz ones and must be marked.
    for (size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r][0], order[r / 5]) << r;
        EXPECT_EQ(rows[r][2], r % 5 == 0 ? "red" : "") << r;
    }
    EXPECT_EQ(rows[0][1], "30.000");
    EXPECT_EQ(rows[4][1], "600.000");
}

}  // namespace
