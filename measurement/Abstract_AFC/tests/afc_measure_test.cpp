// The frequency response dialog against a recording frame: the messages of an LF run in their
// order with the waits, the HF generator's switch-on with its 10 ms steps and the meter's full
// scale, the auto procedure's fine pass clamped to the stop, the one point of a refinement
// whose count comes out negative, and the value views and readouts of the dialog.
#include "Abstract_AFCstep4.h"

#include "Abstract_AFCIds.h"
#include "RecordingFrame.h"
#include "RecordsApp.h"
#include "tests/support/TestPicture.h"
#include "platform/resources.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace nimbrocal {
namespace {

using measurement::SweepPoint;
using measurement::testhost::Readings;
using measurement::testhost::RecordingFrame;
using measurement::testhost::Sent;

// The dialog with the values-read records it was given kept in order.
class RecordingDialog : public CAbstract_AFCstep4 {
public:
    using CAbstract_AFCstep4::CAbstract_AFCstep4;
    std::vector<SweepPoint> read;
    void OnStep(plat::WPARAM kind, const SweepPoint& point) override
    {
        if (kind == measurement::kPointValuesRead)
            read.push_back(point);
        CAbstract_AFCstep4::OnStep(kind, point);
    }
};

// A band-pass around 200 kHz: 1 V there, 0.1 V at 100 and 300 kHz, linear between.
double BandPass(double hz)
{
    const double off = std::min(std::fabs(hz - 200000.0), 100000.0);
    return 1.0 - 0.9 * off / 100000.0;
}

class AFCMeasure : public ::testing::Test {
protected:
    void SetUp() override
    {
        halvorsk::tagSetup& setup = frame.m_app.m_setup;
        setup.m_nTizm[1] = 300;
        setup.m_nTizm[2] = 500;
        frame.m_readings = [](double hz) { return Readings{0.0, BandPass(hz), 0.0}; };
        settings.m_nProcedure = measurement::procedureOrdinary;
        settings.m_dLevel = 1.0;
    }
    void Open()
    {
        dialog.GiveMembers(settings, 1, 5);
        ASSERT_TRUE(dialog.CreateModeless("CAbstract_AFCstep4"));
        frame.TakeLog();
    }
    void Serve()
    {
        ASSERT_TRUE(measurement::testhost::WaitUntilRunEnds(dialog));
        QCoreApplication::processEvents();
    }
    void Run()
    {
        Open();
        dialog.SendCommand(measurement::IDC_START_STOP);
        Serve();
    }
    std::vector<double> Frequencies() const
    {
        std::vector<double> f;
        for (const SweepPoint& p : dialog.read)
            f.push_back(p.Freq);
        return f;
    }

    plat::ResourceModuleGuard module{"nimbrocal"};
    RecordingFrame frame;
    measurement::CMeasureSettings settings;
    RecordingDialog dialog{&frame.m_widget, frame.Host()};
};

// 24 Hz to 24 kHz by 4 kHz is 6.994 points, six of them; the LF voltmeter read once each.
TEST_F(AFCMeasure, AnLfRunSendsItsMessagesInOrderWithItsWaits)
{
    settings.m_nPair = 4;
    settings.m_dFreqStart = 24.0;
    settings.m_dFreqStop = 24000.0;
    settings.m_dFreqStep = 4000.0;
    settings.m_nRange = 3;
    Run();
    std::vector<Sent> expected{{UM_REMOTE_MODE, CMD_ON, 0},         {UM_LFGEN, CMD_SWITCH_OPTION, CMD_OFF},
                               {UM_LFGEN, CMD_ON, 0},               {UM_LFGEN, CMD_SET_FREQ_LF, 2400},
                               {UM_LFGEN, CMD_SET_LEVEL_LF, 1000},  {UM_LFMULT, CMD_ON, 300},
                               {UM_LFMULT, CMD_SET_RANGE_U, 3},     {UM_LFMULT, CMD_RESTART_FREQ, 0},
                               {0, 2000, 0}};
    for (int i = 0; i < 6; ++i) {
        expected.push_back({UM_LFGEN, CMD_SET_FREQ_LF, plat::LPARAM((24.0 + 4000.0 * i) * 100)});
        expected.push_back({UM_LFGEN, CMD_SET_LEVEL_LF, 1000});
        if (i == 0)
            expected.push_back({0, 1000, 0});
        expected.push_back({UM_LFMULT, CMD_READ_U, 0});
    }
    expected.insert(expected.end(), {{UM_LFGEN, CMD_OFF, CMD_OFF}, {UM_LFMULT, CMD_OFF, CMD_OFF},
                                     {UM_REMOTE_MODE, CMD_OFF, 0}});
    EXPECT_EQ(frame.TakeLog(), expected);
    EXPECT_EQ(Frequencies(), (std::vector<double>{24, 4024, 8024, 12024, 16024, 20024}));
    EXPECT_EQ(dialog.m_graph.GetCountColl(), 6);
    EXPECT_TRUE(dialog.GetDlgItem(measurement::IDC_REFINE)->isEnabled());  // once a run has ended
}

// The HF generator comes on in 10 ms steps; the HF voltmeter gets the chosen full scale one up,
// "Авто" as 0; the selective-voltmeter pairs wait 1000 ms more at a pass's first point.
TEST_F(AFCMeasure, TheHfGeneratorComesOnInItsStepsAndTheMeterAtTheChosenScale)
{
    struct Case {
        int pair, range;
        std::vector<Sent> meterOn;
    };
    const Case cases[] = {
        {2, 2, {{UM_HFMULT, CMD_ON, 500}, {UM_HFMULT, CMD_ON, PART_VOLTMETER}, {UM_HFMULT, CMD_SET_RANGE_U, 3}}},
        {2, 0, {{UM_HFMULT, CMD_ON, 500}, {UM_HFMULT, CMD_ON, PART_VOLTMETER}, {UM_HFMULT, CMD_SET_RANGE_U, 0}}},
        {3, 1, {{UM_HFMULT, CMD_ON, 500}, {UM_HFMULT, CMD_SET_RANGE_I, 1}}},
    };
    for (const Case& c : cases) {
        RecordingDialog d{&frame.m_widget, frame.Host()};
        settings.m_nPair = c.pair;
        settings.m_nRange = c.range;
        settings.m_dFreqStart = settings.m_dFreqStop = 100000.0;
        settings.m_dFreqStep = 1000.0;
        d.GiveMembers(settings, 1, 5);
        ASSERT_TRUE(d.CreateModeless("CAbstract_AFCstep4"));
        frame.TakeLog();
        d.SendCommand(measurement::IDC_START_STOP);
        measurement::testhost::WaitUntilRunEnds(d);
        std::vector<Sent> log = frame.TakeLog();
        std::vector<Sent> expected{{UM_REMOTE_MODE, CMD_ON, 0},         {UM_HFGEN, CMD_ON, 0}, {0, 10, 0},
                                   {UM_HFGEN, CMD_SET_FREQ_HF, 10000000}, {0, 10, 0},          {0, 10, 0},
                                   {UM_HFGEN, CMD_SET_LEVEL_HF, 1000}};
        expected.insert(expected.end(), c.meterOn.begin(), c.meterOn.end());
        expected.push_back({0, 2000, 0});
        ASSERT_GE(log.size(), expected.size()) << c.pair;
        EXPECT_EQ(std::vector<Sent>(log.begin(), log.begin() + long(expected.size())), expected) << c.pair;
        EXPECT_EQ(d.read.size(), 1u) << c.pair;
        d.DestroyWindow();
    }
}

// Five coarse points 100..300 kHz find the maximum at 200 kHz; the fine pass to the right by
// 30 kHz runs past the stop and ends exactly at it, the left one at the start.
TEST_F(AFCMeasure, TheAutoFinePassRunningPastTheStopEndsExactlyAtIt)
{
    settings.m_nPair = 2;
    settings.m_nProcedure = measurement::procedureAuto;
    settings.m_dFreqStart = 100000.0;
    settings.m_dFreqStop = 300000.0;
    settings.m_nCoarseSteps = 5;
    settings.m_dFreqStep = 30000.0;
    Run();
    std::vector<double> right, left;
    for (const SweepPoint& p : dialog.read)
        (p.Pass == 1 ? right : p.Pass == 2 ? left : right).push_back(p.Freq);
    ASSERT_GE(dialog.read.size(), 5u);
    EXPECT_EQ(std::vector<double>(right.begin(), right.begin() + 5),
              (std::vector<double>{100000, 150000, 200000, 250000, 300000}));
    const std::vector<double> fineRight(right.begin() + 5, right.end());
    EXPECT_EQ(fineRight, (std::vector<double>{200000, 230000, 260000, 290000, 300000}));
    EXPECT_EQ(left, (std::vector<double>{200000, 170000, 140000, 110000, 100000}));
    EXPECT_NEAR(dialog.m_dThreshold, 1.0 / 3.16, 1e-12);
}

// A refinement from 50 kHz down to 10 kHz by 1 kHz: the count is -39, one point at its start.
TEST_F(AFCMeasure, ARefinementWithANegativeCountMeasuresItsStartAlone)
{
    settings.m_nPair = 2;
    settings.m_dFreqStart = 24000.0;
    settings.m_dFreqStop = 34000.0;
    settings.m_dFreqStep = 5000.0;
    Open();
    dialog.StartRefinement(50000.0, 10000.0, 1000.0, 0);
    Serve();
    EXPECT_EQ(Frequencies(), (std::vector<double>{50000.0}));
}

// Opening in dBm, the operating attenuation ticked and unticked; an ammeter pair shows the
// resistance view; the fifth readout has its prefix; the dialog pictured with a response.
TEST_F(AFCMeasure, TheValueViewsSwitchAndReturnToTheUnitOfTheWizard)
{
    settings.m_nPair = 2;
    settings.m_nUnit = measurement::unitDBm;
    settings.m_dFreqStart = 100000.0;
    settings.m_dFreqStop = 300000.0;
    settings.m_dFreqStep = 10000.0;
    Run();
    EXPECT_EQ(dialog.m_graph.GetTypeGraph(), 6);
    double x = 0, y = 0;
    ASSERT_TRUE(dialog.m_graph.GetAtPoint(10, x, y));
    EXPECT_NEAR(y, 10 * std::log10(1.0 / 75 / 0.001), 1e-9);  // 1 V at 200 kHz in dBm
    dialog.CheckDlgButton(IDC_ATTENUATION, 1);
    dialog.SendCommand(IDC_ATTENUATION);
    EXPECT_EQ(dialog.m_graph.GetTypeGraph(), 2);
    EXPECT_TRUE(dialog.m_graph.m_bDbFlag);
    dialog.m_graph.GetAtPoint(10, x, y);
    EXPECT_NEAR(y, 20 * std::log10(1.0 / 2.0), 1e-9);  // R1 = R2: no resistance term
    dialog.SendCommand(IDC_3DB);
    EXPECT_TRUE(zemiltest::SavePicture(dialog.grab().toImage(), "nimbrocal_dialog_1005_attenuation.png"));
    dialog.CheckDlgButton(IDC_ATTENUATION, 0);
    dialog.SendCommand(IDC_ATTENUATION);
    EXPECT_EQ(dialog.m_graph.GetTypeGraph(), 6);
    EXPECT_EQ(measurement::MarkerReadout("Fср -> ", "200 кГц").toStdString(), "Fср ->       200 кГц");
    EXPECT_TRUE(zemiltest::SavePicture(dialog.grab().toImage(), "nimbrocal_dialog_1005_dbm.png"));

    RecordingDialog ammeter{&frame.m_widget, frame.Host()};
    settings.m_nPair = 3;
    ammeter.GiveMembers(settings, 1, 5);
    ASSERT_TRUE(ammeter.CreateModeless("CAbstract_AFCstep4"));
    EXPECT_EQ(ammeter.GetDlgItemText(IDC_ATTENUATION).toStdString(), "Сопротивление");
    EXPECT_FALSE(ammeter.GetDlgItem(measurement::IDC_R1)->isVisible());
    EXPECT_EQ(ammeter.m_graph.GetTypeGraph(), 1);
    ammeter.CheckDlgButton(IDC_ATTENUATION, 1);
    ammeter.SendCommand(IDC_ATTENUATION);
    EXPECT_EQ(ammeter.m_graph.GetTypeGraph(), 4);
}

}  // namespace
}  // namespace nimbrocal
