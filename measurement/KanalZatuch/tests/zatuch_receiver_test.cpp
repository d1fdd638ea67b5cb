// The receiver run against a recording frame on a stepped clock: the readings at 2, 7, 12, 17,
// 22 and 27 s after Start with the attenuation of each, the full scale's ranging while it
// watches, Stop in the wait after a retune, Stop before the sweep began, the level edit, and
// the viewer without a thread.
#include "KanalZatuchIds.h"
#include "KanalZatuchstep4.h"
#include "RecordingFrame.h"
#include "SteppedClock.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>

namespace ferrostek {
namespace zatuch_receiver_test {

using measurement::testhost::Readings;
using measurement::testhost::RecordingFrame;
using measurement::testhost::Sent;

// The level received for an attenuation of a dB at 0 dBn.
double Received(double a) { return 0.7745966692414834 * std::pow(10.0, -a / 20.0); }

std::vector<std::pair<double, double>> Points(CGraphZatuch& g)
{
    std::vector<std::pair<double, double>> points;
    double x = 0.0, y = 0.0;
    for (int i = 0; g.GetAtPoint(i, x, y); ++i)
        points.emplace_back(x, y);
    return points;
}

class ReceiverRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame.m_onMessage = [this](const Sent& s) {
            std::lock_guard lock(mutex);
            log.push_back({clock.Now(), s});
        };
        // 20 dB at 24 kHz, one more every 100 Hz.
        frame.m_readings = [](double hz) { return Readings{.selV = Received(20.0 + (hz - 24000.0) / 100.0)}; };
        settings.m_nPair = 1;
        settings.m_dFreqStart = 24000.0;
        settings.m_dFreqStop = 24500.0;
        settings.m_dFreqStep = 100.0;
        settings.m_nRange = 3;
        settings.m_dLevel = 0.0;
    }
    void TearDown() override { Close(); }
    CKanalZatuchstep4& Open(int64_t watchMs = 1000)
    {
        opened = std::make_unique<CKanalZatuchstep4>(&frame.m_widget, frame.Host());
        opened->GiveMembers(settings, 1, 4);
        EXPECT_TRUE(opened->CreateModeless("CKanalZatuchstep4"));
        clock.RunFor(watchMs);  // the watch
        return *opened;
    }
    // The monitor ends with the dialog, its last sleep passing meanwhile.
    void Close()
    {
        clock.AdvanceDuring([&] { opened.reset(); });
    }
    // The moments of the reads since `from` (clock time).
    std::vector<int64_t> ReadsSince(int64_t from)
    {
        std::lock_guard lock(mutex);
        std::vector<int64_t> at;
        for (const auto& [t, s] : log)
            if (t >= from && s.message == UM_SELV && s.w == CMD_READ_U)
                at.push_back(t - from);
        return at;
    }
    std::vector<plat::LPARAM> Ranges()
    {
        std::lock_guard lock(mutex);
        std::vector<plat::LPARAM> ranges;
        for (const auto& [t, s] : log)
            if (s.message == UM_SELV && s.w == CMD_SET_RANGE_U)
                ranges.push_back(s.l);
        return ranges;
    }

    plat::ResourceModuleGuard module{"ferrostek"};
    RecordingFrame frame;
    testing::SteppedClock clock;
    plat::TestAnswerer answerer;
    measurement::CMeasureSettings settings;
    std::mutex mutex;
    std::vector<std::pair<int64_t, Sent>> log;
    std::unique_ptr<CKanalZatuchstep4> opened;
};

TEST_F(ReceiverRun, ReadsTwoSecondsAfterStartThenEveryFiveAndDrawsTheAttenuation)
{
    CKanalZatuchstep4& dialog = Open();
    EXPECT_EQ(dialog.GetDlgItemText(IDC_ATTENUATION_NOW).toStdString(), "20.00") << "the watch at the start";
    const int64_t start = clock.Now();
    dialog.SendCommand(measurement::IDC_START_STOP);
    clock.RunFor(40000);
    // Its last reading and its end reach the dialog as the worker's messages: served until they
    // came, for as long as the watch's rhythm alone would run on.
    for (int more = 0; more < 60 && dialog.m_bRunning; ++more)
        clock.RunFor(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.m_bRunning, 0) << "the sweep ended by itself";
    // The watch's read as Start came, and its reads after the sweep, are not the sweep's.
    std::vector<int64_t> reads = ReadsSince(start + 1000);
    for (int64_t& t : reads)
        t += 1000;
    reads.resize(std::min<size_t>(reads.size(), 6));
    ASSERT_EQ(reads.size(), 6u);
    // The wake of the watch is seen within one slice of the shared clock.
    const int64_t late = reads[0] - 2000;
    EXPECT_GE(late, 0);
    EXPECT_LE(late, 20);
    for (size_t k = 0; k < reads.size(); ++k)
        EXPECT_EQ(reads[k] - late, int64_t(2000 + 5000 * k)) << k;
    const auto points = Points(dialog.m_graph);
    ASSERT_EQ(points.size(), 6u);
    for (size_t k = 0; k < points.size(); ++k) {
        EXPECT_DOUBLE_EQ(points[k].first, 24000.0 + 100.0 * k);
        EXPECT_NEAR(points[k].second, 20.0 + k, 1e-9);
    }
    zemiltest::SavePicture(dialog, "zatuch_receiver.png");
}

TEST_F(ReceiverRun, StopInTheWaitAfterARetuneEndsAtOnceAndKeepsThePoints)
{
    CKanalZatuchstep4& dialog = Open();
    dialog.SendCommand(measurement::IDC_START_STOP);
    clock.RunFor(8000);  // two readings, in the 3500 ms after the second retune
    const int64_t stopped = clock.Now();
    clock.AdvanceDuring([&] { dialog.SendCommand(measurement::IDC_START_STOP); });
    EXPECT_EQ(dialog.m_bRunning, 0);
    EXPECT_LT(clock.Now() - stopped, 1000) << "no wait for the rhythm, only the slice and the sweep's last 100 ms";
    EXPECT_EQ(Points(dialog.m_graph).size(), 2u);
    clock.RunFor(1000);
    EXPECT_EQ(Points(dialog.m_graph).size(), 2u) << "the watch goes on, the graph stays";
}

TEST_F(ReceiverRun, StopBeforeTheSweepBeganDoesNotWaitForIt)
{
    CKanalZatuchstep4& dialog = Open();
    dialog.SendCommand(measurement::IDC_START_STOP);
    // The monitor still sleeps in its watch, or has just begun the sweep and sees the wake at
    // the end of its slice.
    const int64_t stopped = clock.Now();
    clock.AdvanceDuring([&] { dialog.SendCommand(measurement::IDC_START_STOP); });
    EXPECT_EQ(dialog.m_bRunning, 0);
    EXPECT_LT(clock.Now() - stopped, 1000);
    clock.RunFor(10000);
    EXPECT_TRUE(Points(dialog.m_graph).empty());
}

// Full scale a = 10^(scale - 3) V: up above 1.3 a, down below 0.1 a, one direction a pass.
TEST_F(ReceiverRun, TheWatchRangesTheAutomaticFullScaleOneDirectionAPass)
{
    struct Case {
        std::vector<double> polls;  // the levels of successive polls, the last one from then on
        std::vector<plat::LPARAM> ranges;
    };
    const Case cases[] = {
        {{5.0}, {}},
        {{14.0}, {5}},
        {{0.05}, {3, 2}},
        {{0.05, 100.0}, {3}},  // went down: a level above the scale does not send it up again
    };
    for (const Case& c : cases) {
        log.clear();
        frame.m_app.m_setup.m_bNewHF25 = 1;  // ranging reads the poll's level
        std::atomic<size_t> poll{0};
        frame.m_readings = [&](double) {
            return Readings{.selV = 0.1, .selVPoll = c.polls[std::min<size_t>(poll, c.polls.size() - 1)]};
        };
        frame.m_onMessage = [&](const Sent& s) {
            std::lock_guard lock(mutex);
            log.push_back({clock.Now(), s});
            if (s.message == UM_SELV && s.w == CMD_POLL)
                ++poll;
        };
        settings.m_nRange = 0;
        Open(150);  // within the first pass
        const std::vector<plat::LPARAM> ranges = Ranges();
        EXPECT_EQ(std::vector<plat::LPARAM>(ranges.begin(), ranges.begin() + std::min(ranges.size(), c.ranges.size())),
                  c.ranges)
            << c.polls.front();
        if (c.polls.size() > 1 || c.ranges.empty()) {
            EXPECT_EQ(ranges.size(), c.ranges.size()) << c.polls.front();
        }
        Close();
        frame.m_onMessage = nullptr;
    }
}

TEST_F(ReceiverRun, TheLevelEditSetsTheLevelAndANumberlessTextLeavesIt)
{
    CKanalZatuchstep4& dialog = Open();
    for (const auto& [text, level] : {std::pair{"-5", -5.0}, {"abc", -5.0}, {"", 0.0}, {"7.5", 7.5}}) {
        dialog.SetDlgItemText(IDC_GEN_LEVEL, QString::fromUtf8(text));
        dialog.OnUGenChange();
        EXPECT_DOUBLE_EQ(dialog.m_dLevel, level) << text;
        EXPECT_DOUBLE_EQ(dialog.ReceiverMonitorOf()->m_dLevel, level) << text;
    }
}

TEST_F(ReceiverRun, TheViewerRunsNoThreadAndOffersNoStart)
{
    answerer.AnswerFile({});
    CKanalZatuchstep4 viewer(nullptr, frame.Host());
    viewer.m_bViewOnly = 1;
    ASSERT_TRUE(viewer.CreateModeless("CKanalZatuchstep4"));
    clock.RunFor(1000);
    EXPECT_EQ(viewer.ReceiverMonitorOf(), nullptr);
    EXPECT_FALSE(viewer.GetDlgItem(measurement::IDC_START_STOP)->isEnabled());
    EXPECT_TRUE(frame.TakeLog().empty());
    EXPECT_EQ(viewer.windowTitle().toStdString(), "Просмотр затухания в канале");
    zemiltest::SavePicture(viewer, "zatuch_viewer.png");
}

}  // namespace zatuch_receiver_test
}  // namespace ferrostek
