// Checks 138 and 154 run end to end: Quilbrex's working band pages against the real host on the
// emulator's ROR-O receiver with its linear part wired in, its band 100-104 kHz in the header;
// the results are what the profile's response gives at the swept frequencies.
#include "QuilbrexOnHostSetup.h"

#include "BandEdgeSearch.h"
#include "MeasurementHelpers.h"
#include "PageProv812.h"
#include "PageProv82.h"
#include "TestPicture.h"
#include "emulator/DeviceCircuit.h"
#include "platform/clock.h"

#include <cmath>
#include <cstdlib>

namespace working_band_on_host_test {

using quilbrex::CPageProv812;
using Points = std::vector<std::pair<double, double>>;

// The header's band and its centre; the pages sweep from 20 kHz below its lower edge to the first
// point above 20 kHz over its upper edge.
constexpr double kLowerEdge = 100000.0;
constexpr double kUpperEdge = 104000.0;
constexpr double kCentre = (kLowerEdge + kUpperEdge) / 2.0;
const std::string kLinearPart = "Рабочая полоса";
// Attenuations read back from the cells' "%0.3f".
constexpr double kCellDb = 0.0006;

double Number(const std::string& text) { return std::atof(text.c_str()); }

class WorkingBandOnHost : public RorOnHost {
protected:
    void SetUp() override { RunFaster(50); }
    void Start(const std::string& com)
    {
        StartOn(com);
        for (auto [cell, text] : {std::pair{10, "100"}, std::pair{11, "104"}})
            ASSERT_TRUE(SetProtocolValue(m_app.m_protocol, 2, cell, text));
        // The meters' shortest metering time, 33 ms: the host's readings are those of the new
        // frequency within the page's waits after a step.
        for (int meter : {2, 3})
            m_app.m_pSetup->m_nTizm[meter] = 782;
        ASSERT_TRUE(Select(kLinearPart));
    }
    // The page run from Start to its end in its sheet, its curve kept; the generator's level
    // seen meanwhile.
    template <class Page>
    void Run(unsigned checkId)
    {
        RunCheck<Page>(checkId, [&](Page& page, plat::CPropertySheet& sheet) {
            page.SendCommand(CPageProv::IDC_START_STOP);
            ASSERT_TRUE(RunUntil([&] { return m_emulator.Model().SourceLevel(CWiring::hfGen) > 0.0; }));
            m_dLevel = m_emulator.Model().SourceLevel(CWiring::hfGen);
            ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 240000));
            EXPECT_NE(page.GetSafeHwnd(), 0u) << "the sheet was closed";
            EXPECT_GT(page.m_dFreq, page.m_dF2 * 1000.0) << "the run ended before the band's upper edge";
            for (int i = 0; i < page.m_graph.GetCountPoints(); ++i) {
                m_measured.emplace_back();
                page.m_graph.GetAtPoint(i, m_measured.back().first, m_measured.back().second);
            }
            for (const plat::ShownBox& box : m_answerer.Shown())
                EXPECT_NE(box.kind, plat::ShownBox::messageBox) << box.text;
            QApplication::processEvents();  // the graph's queued redraw
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check" + std::to_string(checkId) + "_on_host.png"));
        });
    }
    // The page's curve is the profile's at the swept frequencies: each point the attenuation at
    // its frequency, or at the one before it, as the host may answer a read right after a retune
    // with the measurement before.
    void ExpectTheProfilesCurve(const std::vector<double>& swept, const std::function<double(double)>& attenuation)
    {
        ASSERT_EQ(m_measured.size(), swept.size());
        for (size_t i = 0; i < swept.size(); ++i) {
            const auto [x, y] = m_measured[i];
            EXPECT_EQ(x, swept[i]);
            const bool now = std::fabs(y - attenuation(x)) < 0.05;
            const bool before = i > 0 && std::fabs(y - attenuation(swept[i - 1])) < 0.05;
            EXPECT_TRUE(now || before) << x << " Hz: " << y << " dB, the profile's " << attenuation(x);
        }
    }
    // What a meter reads of the receiver with its linear part wired in, the generator at f.
    double Reading(CWiring::Meter meter, double f) const
    {
        DeviceSockets sockets;
        sockets.level[CWiring::hfGen] = m_dLevel;
        sockets.frequency[CWiring::hfGen] = f;
        CDeviceModel device(m_device);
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

    double m_dLevel = 0.0;
    Points m_measured;
};

// The HF multimeter over the selective voltmeter at each of the 60 frequencies; of that curve the
// unevenness within 2 kHz of the centre, the width 3 dB above the smallest attenuation, the
// values 20 kHz off over the centre's less 3 dB, and every point kept.
TEST_F(WorkingBandOnHost, Check138GivesTheProfilesBand)
{
    Start("COM138");
    Run<second_line::CPageProv82>(138);
    std::vector<double> swept;
    for (double f = kLowerEdge - 20000.0; f <= kUpperEdge + 20750.0;
         f += std::fabs(f - kCentre) <= 2500.0 ? 250.0 : 1000.0)
        swept.push_back(f);
    ExpectTheProfilesCurve(swept, [&](double f) {
        return 20.0 * std::log10(Reading(CWiring::hfU, f) / Reading(CWiring::selv1, f));
    });
    double smallest = 1e300;
    for (const auto& point : m_measured)
        smallest = std::min(smallest, point.second);
    const CBandEdges edges = FindAttenuationEdges(m_measured, smallest);
    ASSERT_TRUE(edges.Found());
    const double reference = ValueBetweenPoints(m_measured, kCentre) - 3.0;
    EXPECT_NEAR(Number(Cell(8, 3)), Unevenness(m_measured), 2 * kCellDb);
    EXPECT_NEAR(Number(Cell(8, 4)), (edges.dUpper - edges.dLower) / 1000.0, 0.0006);
    EXPECT_NEAR(Number(Cell(8, 5)), ValueBetweenPoints(m_measured, kCentre - 20000.0) - reference, kCellDb);
    EXPECT_NEAR(Number(Cell(8, 6)), ValueBetweenPoints(m_measured, kCentre + 20000.0) - reference, kCellDb);
    EXPECT_NEAR(Number(Cell(8, 7)), m_measured.front().second, kCellDb);
    for (size_t k = 0; k < m_measured.size(); ++k) {
        EXPECT_EQ(Number(Cell(8, 9 + 2 * int(k))), m_measured[k].first) << k;
        EXPECT_NEAR(Number(Cell(8, 10 + 2 * int(k))), m_measured[k].second, kCellDb) << k;
    }
    EXPECT_EQ(Cell(8, 149), "T150");
}

// The selective voltmeter alone, 80 to 125 kHz: the attenuation in dB from the generator's 20 V,
// the reading and R1, R2 as the page has them; of that curve the edges where it crosses 3 dB and
// the values 20 kHz off against the centre's point.
TEST_F(WorkingBandOnHost, Check154GivesTheProfilesBand)
{
    Start("COM154");
    Run<CPageProv812>(154);
    std::vector<double> swept;
    for (double f = kLowerEdge - 20000.0; f <= kUpperEdge + 21000.0; f += 1000.0)
        swept.push_back(f);
    ExpectTheProfilesCurve(swept, [&](double f) {
        return CPageProv812::Attenuation(20.0, Reading(CWiring::selv1, f), 75.0, 399.0);
    });
    CBandEdgeRule rule;
    rule.dLimit = 3.0;
    rule.direction = CBandEdgeRule::Direction::rising;
    rule.walk = CBandEdgeRule::Walk::outwards;
    const CBandEdges edges = FindBandEdges(m_measured, kCentre, rule);
    ASSERT_TRUE(edges.Found());
    const double reference = ValueBetweenPoints(m_measured, kCentre);
    EXPECT_NEAR(Number(Cell(8, 3)), Unevenness(m_measured), 2 * kCellDb);
    EXPECT_NEAR(Number(Cell(8, 4)), (edges.dUpper - edges.dLower) / 1000.0, 0.0006);
    EXPECT_NEAR(Number(Cell(8, 5)), reference - ValueBetweenPoints(m_measured, kCentre - 20000.0), kCellDb);
    EXPECT_NEAR(Number(Cell(8, 6)), reference - ValueBetweenPoints(m_measured, kCentre + 20000.0), kCellDb);
    EXPECT_NEAR(Number(Cell(8, 7)), m_measured.front().second, kCellDb);
}

}  // namespace working_band_on_host_test
