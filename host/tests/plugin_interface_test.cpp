// The plug-in interface: what its typed channel puts in each message (values written out by
// hand), the remote mode held for a scope, and a measurement plug-in run from the mode tree of
// a host on the emulator, reading what the emulator's wiring gives.
#include "FrameOnEmulator.h"

#include "HostTestApp.h"
#include "TestMeasurement.h"
#include "services/PluginLauncher.h"
#include "views/LeftView.h"
#include "include/PluginHost.h"
#include "include/RemoteMode.h"

#include <tuple>
#include <vector>

namespace plugin_interface_test {

// A window that keeps every message it gets and answers with its count.
class Recorder : public plat::Window {
public:
    Recorder() { Create("Recorder", "recorder"); }
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        got.emplace_back(message, int(wParam), lParam);
        return plat::LRESULT(got.size());
    }
    std::vector<std::tuple<plat::UINT, int, plat::LPARAM>> got;
};

class PluginChannel : public testing::Test {
protected:
    Recorder m_target;
    CMainFrameBase m_frame;
    CInstrumentChannel m_channel{m_target.GetSafeHwnd(), m_frame};
};

TEST_F(PluginChannel, ValuesTravelInTheirScaledUnits)
{
    halvorsk::tagSELV_W request;
    m_channel.HfGen(CMD_SET_LEVEL_HF, Volts{1.5});
    m_channel.HfGen(CMD_SET_FREQ_HF, Hertz{100e3});
    m_channel.LfGen(CMD_SET_FREQ_LF, Hertz{0.29});     // 28.999…: truncated as the senders do
    m_channel.DcSource(CMD_SET_LEVEL_DC, Volts{-2.5});
    m_channel.HfGen(CMD_SET_LEVEL_CALIBR, Volts{0.25});  // micro-volts
    m_channel.LfMult(CMD_SET_RANGE_I, 2);
    m_channel.Relays(CMD_OUTPUT_ON, 1);
    m_channel.HfMult(CMD_OFF, CMD_OFF);
    m_channel.Stopwatch(CMD_ON);
    m_channel.SelV(CMD_ON, &request);
    const std::vector<std::tuple<plat::UINT, int, plat::LPARAM>> expected{
        {1144, 1145, 1500},       {1144, 1148, 10000000}, {1164, 1168, 28},
        {1124, 1125, -2500},      {1144, 1268, 250000},   {1174, 1177, 2},
        {1184, 1135, 1},          {1154, 1129, 1129},     {1194, 1128, 0},
        {1204, 1128, reinterpret_cast<plat::LPARAM>(&request)},
    };
    EXPECT_EQ(m_target.got, expected);
}

TEST_F(PluginChannel, ReadsAnswerTheFrameFieldTheirSendFilled)
{
    m_frame.m_dHfU = 1.0, m_frame.m_dHfI = 2.0, m_frame.m_dHfFU = 3.0, m_frame.m_dLfFI = 4.0;
    m_frame.m_dSelVLevel = 5.0, m_frame.m_dSelVPoll = 6.0, m_frame.m_dLfU = 7.0;
    EXPECT_EQ(m_channel.Read(UM_HFMULT, CMD_READ_U, READ_RAW), 1.0);
    EXPECT_EQ(m_channel.Read(UM_HFMULT, CMD_READ_I), 2.0);
    EXPECT_EQ(m_channel.Read(UM_HFMULT, CMD_POLL), 3.0);
    EXPECT_EQ(m_channel.Read(UM_LFMULT, CMD_READ_F_I), 4.0);
    EXPECT_EQ(m_channel.Read(UM_LFMULT, CMD_READ_U, READ_AC), 7.0);
    EXPECT_EQ(m_channel.Read(UM_SELV, CMD_READ_U), 5.0);
    EXPECT_EQ(m_channel.Read(UM_SELV, CMD_POLL), 6.0);
    EXPECT_EQ(m_channel.Read(UM_RELAYS, CMD_READ_U), -9999.0);
    ASSERT_EQ(m_target.got.size(), 8u);
    EXPECT_EQ(m_target.got[0], std::make_tuple(plat::UINT(UM_HFMULT), int(CMD_READ_U), plat::LPARAM(READ_RAW)));
}

TEST_F(PluginChannel, RemoteModeIsLeftHoweverTheScopeEnds)
{
    try {
        CRemoteMode remote(m_channel);
        throw 1;
    } catch (int) {
    }
    const std::vector<std::tuple<plat::UINT, int, plat::LPARAM>> expected{{1274, 1128, 0}, {1274, 1129, 0}};
    EXPECT_EQ(m_target.got, expected);
}

class PluginInHost : public FrameOnEmulator {};

TEST_F(PluginInHost, MeasurementFromTheTreeSetsTheGeneratorAndReadsTheWiredLevel)
{
    StartOnEmulator("COM64");
    CWiring wiring;
    wiring.SetGain(CWiring::hfGen, CWiring::hfU, 0.5);
    m_emulator.Model().SetWiring(wiring);
    StraightMeterCurves();
    m_frame->m_pLauncher->Table(UM_RUN_MEASURE)[32796] = PluginOf<CTestMeasurement>("testmeasure");

    m_frame->LeftView()->SendTreeCommand(32796);

    const CTestMeasurement::Run& run = CTestMeasurement::LastRun();
    EXPECT_EQ(run.mode, 1);
    EXPECT_EQ(run.remoteWhileRunning, 1);
    EXPECT_EQ(run.remoteAfterwards, 0);
    EXPECT_EQ(m_frame->m_bRemoteMode, 0);
    // The synthesizer runs at 100 kHz (to its word's step) and puts out 1.5 V, which the wiring halves.
    EXPECT_NEAR(m_emulator.Model().SourceFrequency(CWiring::hfGen), 100e3, 0.01);
    EXPECT_NEAR(m_emulator.Model().SourceLevel(CWiring::hfGen), 1.5, 0.01);
    EXPECT_NEAR(run.hfU, 0.75, 0.01);
    EXPECT_DOUBLE_EQ(run.hfU, m_frame->m_dHfU);
}

}  // namespace plugin_interface_test
