// Checks 138 and 154 run end to end: Quilbrex's working band pages against the real host on the
// emulator's ROR-O receiver with its linear part wired in, the band 100-140 kHz in the header;
// the results are what the profile's response gives at the swept frequencies.
#include "RorOnHost.h"

#include "BandEdgeSearch.h"
#include "MeasurementHelpers.h"
#include "PageProv812.h"
#include "PageProv82.h"
#include "TestPicture.h"
#include "emulator/DeviceCircuit.h"
#include "platform/clock.h"

#include <cmath>
#include <cstdlib>

namespace {

using quilbrex::CPageProv812;
using quilbrex::CPageProv82;
using Points = std::vector<std::pair<double, double>>;

constexpr double kCentre = 120000.0;
const std::string kLinearPart = "Рабочая полоса";
// The margins on the flanks (see the tests).
constexpr double kFlankWidth = 0.3;  // kHz
constexpr double kFlankDb = 0.6;

double Number(const std::string& text) { return std::atof(text.c_str()); }

// The procedures' time five times as fast as real time, whatever scale an earlier test of the
// process fixed.
class FiveTimesFaster : public plat::Clock {
public:
    int64_t Now() override { return plat::RealMilliseconds() * 5; }
    void Sleep(int64_t ms) override { plat::RealSleep(ms / 5); }
};

class WorkingBandOnHost : public RorOnHost {
protected:
    void SetUp() override
    {
        setenv("ZEMIL_TIME_SCALE", "0.2", 1);
        plat::InstallClock(&m_clock);
    }
    void TearDown() override
    {
        RorOnHost::TearDown();
        plat::InstallClock(nullptr);
        unsetenv("ZEMIL_TIME_SCALE");
    }
    void Start(const std::string& com)
    {
        StartOn(com);
        for (auto [cell, text] : {std::pair{10, "100"}, std::pair{11, "140"}})
            ASSERT_TRUE(SetProtocolValue(m_app.m_protocol, 2, cell, text));
        // The meters' shortest metering time, 33 ms: the host's readings are those of the new
        // frequency within the page's waits after a step, on a clock five times as fast.
        for (int meter : {2, 3})
            m_app.m_pSetup->m_nTizm[meter] = 782;
        ASSERT_TRUE(Select(kLinearPart));
    }
    // The page run from Start to its end in its sheet, `points` plotted; the generator's level
    // seen meanwhile.
    template <class Page>
    void Run(unsigned checkId, int points)
    {
        RunCheck<Page>(checkId, [&](Page& page, plat::CPropertySheet& sheet) {
            page.SendCommand(CPageProv::IDC_START_STOP);
            ASSERT_TRUE(RunUntil([&] { return m_emulator.Model().SourceLevel(CWiring::hfGen) > 0.0; }));
            m_dLevel = m_emulator.Model().SourceLevel(CWiring::hfGen);
            ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 240000));
            EXPECT_EQ(page.m_graph.GetCountPoints(), points);
            for (const plat::ShownBox& box : m_answerer.Shown())
                EXPECT_NE(box.kind, plat::ShownBox::messageBox) << box.text;
            QApplication::processEvents();  // the graph's queued redraw
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check" + std::to_string(checkId) + "_on_host.png"));
        });
    }
    // What a meter reads of the receiver with its linear part wired in, the generator at f.
    double Reading(CWiring::Meter meter, double f) const
    {
        DeviceSockets sockets;
        sockets.level[CWiring::hfGen] = m_dLevel;
        sockets.frequency[CWiring::hfGen] = f;
        CDeviceModel device(m_profile);
        device.Select(kLinearPart, 0, sockets);
        const auto input = device.MeterInput(meter, sockets);
        return input ? CDeviceCircuit::Reading(*input) : 0.0;
    }
    static double Unevenness(const Points& points)
    {
        double largest = -1e300, smallest = 1e300;
        for (const auto& [x, y] : points)
            if (std::fabs(x - kCentre) <= 2000.0) {
                largest = std::max(largest, y);
                smallest = std::min(smallest, y);
            }
        return largest - smallest;
    }

    FiveTimesFaster m_clock;
    double m_dLevel = 0.0;
};

// The HF multimeter over the selective voltmeter at each of the 96 frequencies: the unevenness
// within 2 kHz of the centre, the width 3 dB above the smallest attenuation, and the values 20 kHz
// off over the centre's less 3 dB.
TEST_F(WorkingBandOnHost, Check138GivesTheProfilesBand)
{
    Start("COM138");
    Run<CPageProv82>(138, 96);
    Points points;
    double smallest = 1e300;
    for (double f = 80000; f <= 160750; f += std::fabs(f - kCentre) <= 2500.0 ? 250.0 : 1000.0) {
        points.push_back({f, 20.0 * std::log10(Reading(CWiring::hfU, f) / Reading(CWiring::selv1, f))});
        smallest = std::min(smallest, points.back().second);
    }
    ASSERT_EQ(points.size(), 96u);
    const CBandEdges edges = FindAttenuationEdges(points, smallest);
    ASSERT_TRUE(edges.Found());
    const double reference = ValueBetweenPoints(points, kCentre) - 3.0;
    // On a loaded machine the host may answer the read after a range move with the measurement
    // before it: the flanks, where the voltmeter's range moves, are checked to that margin.
    EXPECT_NEAR(Number(Cell(8, 3)), Unevenness(points), 0.02);
    EXPECT_NEAR(Number(Cell(8, 4)), (edges.dUpper - edges.dLower) / 1000.0, kFlankWidth);
    EXPECT_NEAR(Number(Cell(8, 5)), ValueBetweenPoints(points, kCentre - 20000.0) - reference, kFlankDb);
    EXPECT_NEAR(Number(Cell(8, 6)), ValueBetweenPoints(points, kCentre + 20000.0) - reference, kFlankDb);
    EXPECT_NEAR(Number(Cell(8, 7)), points.front().second, kFlankDb);
    // The first 70 points kept: their frequencies, and the attenuations of the band's.
    for (int k = 0; k < 70; ++k)
        EXPECT_NEAR(Number(Cell(8, 9 + 2 * k)), points[size_t(k)].first, 1e-9) << k;
    for (int k : {38, 39, 48, 57, 58})
        EXPECT_NEAR(Number(Cell(8, 10 + 2 * k)), points[size_t(k)].second, 0.02) << k;
}

// The selective voltmeter alone, 80 to 161 kHz: the attenuation in dB from the generator's 20 V,
// the reading and R1, R2 as the page has them; the edges where it crosses 3 dB, the values
// 20 kHz off against the centre's point.
TEST_F(WorkingBandOnHost, Check154GivesTheProfilesBand)
{
    Start("COM154");
    Run<CPageProv812>(154, 82);
    Points points;
    for (double f = 80000; f <= 161000; f += 1000.0)
        points.push_back({f, CPageProv812::Attenuation(20.0, Reading(CWiring::selv1, f), 75.0, 399.0)});
    CBandEdgeRule rule;
    rule.dLimit = 3.0;
    rule.direction = CBandEdgeRule::Direction::rising;
    rule.walk = CBandEdgeRule::Walk::outwards;
    const CBandEdges edges = FindBandEdges(points, kCentre, rule);
    ASSERT_TRUE(edges.Found());
    const double reference = ValueBetweenPoints(points, kCentre);
    EXPECT_NEAR(Number(Cell(8, 3)), Unevenness(points), 0.02);
    EXPECT_NEAR(Number(Cell(8, 4)), (edges.dUpper - edges.dLower) / 1000.0, kFlankWidth);
    EXPECT_NEAR(Number(Cell(8, 5)), reference - ValueBetweenPoints(points, kCentre - 20000.0), kFlankDb);
    EXPECT_NEAR(Number(Cell(8, 6)), reference - ValueBetweenPoints(points, kCentre + 20000.0), kFlankDb);
    EXPECT_NEAR(Number(Cell(8, 7)), points.front().second, kFlankDb);
}

}  // namespace
