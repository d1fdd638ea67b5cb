// Solvethic's run on a stand-in host whose meter reads what the LF generator was set to: the
// commands of the start, of a cell, between frequencies and of the end; a reading exactly at
// its tolerance passes, one just above is read ten times and ends red, the table chosen by the
// LF generator's range; the cells' texts in both display modes and the protocol's red rows.
#include "Solvethic.h"
#include "LGen_LMultstep3.h"
#include "Protocol.h"
#include "Wait.h"
#include "calibration/frame/tests/CalibrationTestHost.h"
#include "FasterClock.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using calibframe::CSelfTestRunStep;
using calibtest::Sent;

class SolvethicRun : public testing::Test {
protected:
    calibtest::TestHost m_test;
    FasterClock m_clock{50};
    plat::ResourceModuleGuard m_module{"solvethic"};
    int m_nReadsAtOneVolt50Hz = 0;

    void SetUp() override
    {
        plat::InstallClock(&m_clock);
        m_test.app.m_setup.m_nTizm[1] = 782;  // 33 ms
        m_test.frame.m_meter = [](double level, double) { return level; };
    }
    void TearDown() override { plat::InstallClock(nullptr); }
    // The scheme, then the run started and waited for; the caller ends the run step.
    plat::DialogScript& Run(const std::string& picture = {})
    {
        m_test.answerer.Dialog(1301).End(plat::IDOK, picture.empty() ? "" : picture + "_scheme.png");
        plat::DialogScript& run = m_test.answerer.Dialog(1302);
        run.Click(1102).Call([](plat::CDialog& d) {
            while (static_cast<CSelfTestRunStep&>(d).Kit().m_bRunning)
                halvorsk::Wait(0.01);
        });
        return run;
    }
    static std::vector<int> States(plat::CDialog& d)
    {
        std::vector<int> states;
        auto& step = static_cast<CSelfTestRunStep&>(d);
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 5; ++i)
                states.push_back(step.CellState(i, j));
        return states;
    }
};

TEST_F(SolvethicRun, CommandsOfTheStartTheCellsAndTheEnd)
{
    std::vector<int> states;
    Run().Call([&](plat::CDialog& d) { states = States(d); }).End(plat::IDCANCEL);
    solvethic::CSolvethic().Go(m_test.host);

    const std::vector<Sent>& sent = m_test.frame.m_sent;
    const std::vector<Sent> start = {
        {UM_LFGEN, CMD_SWITCH_OPTION, CMD_OFF}, {UM_LFGEN, CMD_ON, -1}, {UM_LFMULT, CMD_ON, 782},
        {UM_LFMULT, CMD_ON, PART_VOLTMETER}, {UM_LFMULT, CMD_SET_RANGE_U, 2},
        {UM_LFGEN, CMD_SET_FREQ_LF, 5000}, {UM_LFGEN, CMD_SET_LEVEL_LF, 300}, {UM_LFMULT, CMD_READ_U, READ_AC}};
    ASSERT_GE(sent.size(), start.size());
    EXPECT_EQ(std::vector<Sent>(sent.begin(), sent.begin() + long(start.size())), start);
    // after the fifth level of 50 Hz the level goes to 0 before 500 Hz
    const auto zero = std::find(sent.begin(), sent.end(), Sent(UM_LFGEN, CMD_SET_LEVEL_LF, 0));
    ASSERT_NE(zero, sent.end());
    EXPECT_EQ(*(zero - 2), Sent(UM_LFGEN, CMD_SET_LEVEL_LF, 3000));
    EXPECT_EQ(*(zero + 1), Sent(UM_LFGEN, CMD_SET_FREQ_LF, 50000));
    const std::vector<Sent> end = {{UM_LFGEN, CMD_OFF, -1}, {UM_LFMULT, CMD_OFF, CMD_OFF},
                                   {UM_LFGEN, CMD_OFF, -1}, {UM_LFMULT, CMD_OFF, CMD_OFF}};
    EXPECT_EQ(std::vector<Sent>(sent.end() - 4, sent.end()), end);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Sent(UM_LFMULT, CMD_READ_U, READ_AC)), 25);
    EXPECT_EQ(states, std::vector<int>(25, calibframe::cellPassed));
}

TEST_F(SolvethicRun, AtTheToleranceGreenJustAboveReadTenTimesAndRed)
{
    m_test.app.m_setup.m_dLGenUMax = 75.0;  // the wide table: 83, 45, 30, 19, 15 %
    int reads = 0;
    m_test.frame.m_meter = [&reads](double level, double frequency) {
        if (frequency == 50.0 && level == 0.6)
            return 0.87;  // 45 % exactly
        if (frequency == 50.0 && level == 1.0)
            return ++reads, 1.0 + 0.3 + 1e-7;  // just above 30 %
        return level;
    };
    std::vector<int> states;
    std::vector<std::string> redLevels;
    Run().Call([&](plat::CDialog& d) { states = States(d); }).Click(1142).End(plat::IDCANCEL);
    m_test.answerer.Dialog(1143)
        .Call([&](plat::CDialog& d) {
            auto& protocol = static_cast<calibframe::CProtocol&>(d);
            for (int r = 0; r < protocol.m_pList->GetItemCount(); ++r)
                if (protocol.m_pList->GetItemData(r) == calibframe::PROTOCOL_ROW_ABNORMAL)
                    redLevels.push_back(protocol.m_pList->GetItemText(r, 1).trimmed().toStdString());
        })
        .End(plat::IDCANCEL, "dialog_1143_solvethic.png");
    solvethic::CSolvethic().Go(m_test.host);
    EXPECT_EQ(states[1], calibframe::cellPassed);
    EXPECT_EQ(states[2], calibframe::cellFailed);
    EXPECT_EQ(reads, 10);
    EXPECT_EQ(redLevels, std::vector<std::string>{"1.000"});
}

// An LF generator bound of exactly 10 V takes the narrow table: 0.87 V of 0.6 V is out of 6 %.
TEST_F(SolvethicRun, TheNarrowTableUpToTenVolts)
{
    m_test.app.m_setup.m_dLGenUMax = 10.0;
    m_test.frame.m_meter = [](double level, double frequency) {
        return frequency == 50.0 && level == 0.6 ? 0.87 : level;
    };
    std::vector<int> states;
    Run().Call([&](plat::CDialog& d) { states = States(d); }).End(plat::IDCANCEL);
    solvethic::CSolvethic().Go(m_test.host);
    EXPECT_EQ(states[1], calibframe::cellFailed);
    EXPECT_EQ(std::count(states.begin(), states.end(), calibframe::cellFailed), 1);
}

TEST_F(SolvethicRun, CellsShowTheDeviationOrTheReadingWithoutBlanks)
{
    m_test.app.m_setup.m_dLGenUMax = 75.0;
    m_test.frame.m_meter = [](double level, double frequency) {
        return frequency == 50.0 && level == 0.3 ? 0.305 : frequency == 50.0 && level == 0.6 ? 0.609 : level;
    };
    std::vector<std::string> texts;
    auto cells = [&texts](plat::CDialog& d) {
        texts.push_back(d.GetDlgItemText(1110).toStdString());
        texts.push_back(d.GetDlgItemText(1115).toStdString());
    };
    Run("solvethic").Picture("dialog_1302_solvethic_percent.png").Call(cells).Click(1141).Call(cells)
        .End(plat::IDCANCEL, "dialog_1302_solvethic_absolute.png");
    solvethic::CSolvethic().Go(m_test.host);
    EXPECT_EQ(texts, (std::vector<std::string>{"1.67%", "1.50%", "0.305B", "0.609B"}));
}

}  // namespace
