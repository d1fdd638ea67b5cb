// The generator run against a recording frame on a stepped clock: each frequency held 5 s from
// the close of the level dialog, the generator off and the dialog idle by itself; "+10" and its
// words; Cancel in the level dialog; the close box while running.
#include "GenLevel.h"
#include "MeasureDialog.h"
#include "KanalZatuchIds.h"
#include "KanalZatuchstep4_2.h"
#include "RecordingFrame.h"
#include "SteppedClock.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <mutex>

namespace ferrostek {
namespace {

using measurement::testhost::RecordingFrame;
using measurement::testhost::Sent;

struct Timed {
    int64_t at;
    Sent sent;
};

class GeneratorRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame.m_onMessage = [this](const Sent& s) {
            std::lock_guard lock(mutex);
            if (s.message == UM_HFGEN)
                log.push_back({clock.Now(), s});
        };
        settings.m_dFreqStart = 24000.0;
        settings.m_dFreqStop = 24500.0;
        settings.m_dFreqStep = 100.0;
        settings.m_dLevel = -5.0;
    }
    std::vector<Timed> Of(plat::WPARAM code)
    {
        std::lock_guard lock(mutex);
        std::vector<Timed> of;
        for (const Timed& t : log)
            if (t.sent.w == code)
                of.push_back(t);
        return of;
    }

    plat::ResourceModuleGuard module{"ferrostek"};
    RecordingFrame frame;
    testing::SteppedClock clock;  // installed after the frame's
    plat::TestAnswerer answerer;
    measurement::CMeasureSettings settings;
    std::mutex mutex;
    std::vector<Timed> log;
};

TEST_F(GeneratorRun, SixFrequenciesAreHeldFiveSecondsEachFromTheLevelDialogsCloseThenTheGeneratorGoesOff)
{
    CKanalZatuchstep4_2 dialog(&frame.m_widget, frame.Host());
    dialog.GiveMembers(settings, 1, 4);
    ASSERT_TRUE(dialog.CreateModeless("CKanalZatuchstep4_2"));
    // The level -5 dBn of the step stays (the far end subtracts from it).
    EXPECT_EQ(dialog.GetDlgItemText(measurement::IDC_LEVEL).toStdString(), "-5");
    zemiltest::SavePicture(dialog, "zatuch_generator.png");
    answerer.Dialog(IDD_GEN_LEVEL).Picture("zatuch_gen_level.png").End(plat::IDOK);
    clock.RunFor(1000);
    const int64_t start = clock.Now();
    dialog.SendCommand(measurement::IDC_START_STOP);
    EXPECT_EQ(dialog.m_bRunning, 1);
    zemiltest::SavePicture(dialog, "zatuch_generator_running.png");
    clock.RunFor(40000);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.m_bRunning, 0) << "the run ended by itself";
    const std::vector<Timed> freqs = Of(CMD_SET_FREQ_HF);
    ASSERT_EQ(freqs.size(), 7u) << "the start frequency before the level dialog, then the six";
    for (size_t k = 1; k < freqs.size(); ++k) {
        EXPECT_EQ(freqs[k].sent.l, plat::LPARAM(2400000 + 10000 * (k - 1)));
        EXPECT_EQ(freqs[k].at - start, int64_t(5000 * (k - 1)));
    }
    const std::vector<Timed> off = Of(CMD_OFF);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0].at - start, 30000);
    EXPECT_EQ(Of(CMD_SET_LEVEL_HF).front().sent.l, CGenLevel::LevelWord(-5.0));
    const std::vector<Sent> remote = frame.TakeLog();
    EXPECT_EQ(std::count(remote.begin(), remote.end(), Sent{UM_REMOTE_MODE, CMD_ON, 0}), 1);
    EXPECT_EQ(std::count(remote.begin(), remote.end(), Sent{UM_REMOTE_MODE, CMD_OFF, 0}), 1);
    EXPECT_TRUE(dialog.GetDlgItem(measurement::IDBACK)->isEnabled());
}

TEST_F(GeneratorRun, CancelInTheLevelDialogStepsNothingSwitchesOffAndIdles)
{
    CKanalZatuchstep4_2 dialog(&frame.m_widget, frame.Host());
    dialog.GiveMembers(settings, 1, 4);
    ASSERT_TRUE(dialog.CreateModeless("CKanalZatuchstep4_2"));
    answerer.Dialog(IDD_GEN_LEVEL).End(plat::IDCANCEL);
    dialog.SendCommand(measurement::IDC_START_STOP);
    clock.RunFor(10000);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.m_bRunning, 0);
    EXPECT_EQ(Of(CMD_SET_FREQ_HF).size(), 1u) << "only the start frequency, before the dialog";
    EXPECT_EQ(Of(CMD_OFF).size(), 1u);
}

TEST_F(GeneratorRun, TheCloseBoxStopsARunningSweepAtOnce)
{
    CKanalZatuchstep4_2 dialog(&frame.m_widget, frame.Host());
    dialog.GiveMembers(settings, 1, 4);
    ASSERT_TRUE(dialog.CreateModeless("CKanalZatuchstep4_2"));
    answerer.Dialog(IDD_GEN_LEVEL).End(plat::IDOK);
    dialog.SendCommand(measurement::IDC_START_STOP);
    clock.RunFor(7000);
    const int64_t closed = clock.Now();
    clock.AdvanceDuring([&] { dialog.OnCancel(); });
    EXPECT_EQ(dialog.m_bRunning, 0);
    const std::vector<Timed> off = Of(CMD_OFF);
    ASSERT_EQ(off.size(), 1u);
    // The slice the wake is seen in; the stepping clock may have begun the next one before the
    // close reached the wake (it moves on in real time, while the dialog's close runs).
    EXPECT_LE(off[0].at - closed, 40) << "no wait for the beat, only the slice the wake is seen in";
    EXPECT_EQ(Of(CMD_SET_FREQ_HF).size(), 3u);
}

// From -5 dBn: 5 dBn and 2748, then 10 dBn, 4887 and the button off; from 0 one press.
TEST_F(GeneratorRun, PlusTenRaisesTheLevelToTenAndTheGeneratorFollows)
{
    measurement::CSweepWorker worker(frame.Host().FrameWindow(), &frame.Host().Frame());
    struct Case {
        double from;
        std::vector<std::pair<std::string, plat::LPARAM>> presses;
    };
    for (const Case& c : {Case{-5.0, {{"5.00", 2748}, {"10.00", 4887}}}, Case{0.0, {{"10.00", 4887}}}}) {
        CGenLevel level(nullptr, worker);
        level.m_dFreq = 24000.0;
        level.m_dLevel = c.from;
        ASSERT_TRUE(level.CreateModeless("CGenLevel"));
        EXPECT_EQ(level.GetDlgItemText(measurement::IDC_FREQ_VALUE).toStdString(), "24000.000");
        for (const auto& [shown, word] : c.presses) {
            ASSERT_TRUE(level.GetDlgItem(IDC_PLUS_TEN)->isEnabled());
            level.SendCommand(IDC_PLUS_TEN);
            EXPECT_EQ(level.GetDlgItemText(measurement::IDC_LEVEL).toStdString(), shown);
            EXPECT_EQ(frame.TakeLog().back(), (Sent{UM_HFGEN, CMD_SET_LEVEL_HF, word}));
        }
        EXPECT_FALSE(level.GetDlgItem(IDC_PLUS_TEN)->isEnabled()) << c.from;
        EXPECT_DOUBLE_EQ(level.m_dLevel, 10.0);
    }
}

}  // namespace
}  // namespace ferrostek
