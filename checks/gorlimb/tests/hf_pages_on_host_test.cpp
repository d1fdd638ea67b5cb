// Checks 146-149 run end to end: Gorlimb's filter pages and the second line's receive path page
// in Gorlimb's sheets against the real host on the emulator's DUVU receiver, each cell matching
// what the profile's section puts on the selective voltmeter or the LF multimeter.
#include "GorlimbOnHostSetup.h"

#include "BandEdgeSearch.h"
#include "PageProv162.h"
#include "PageProv172.h"
#include "PageProv182.h"
#include "PageProv192.h"
#include "TestPicture.h"
#include "tagSetup.h"

#include <QComboBox>

#include <cmath>
#include <cstdlib>

namespace hf_pages_on_host_test {

using gorlimb::CPageProv162;
using gorlimb::CPageProv172;
using gorlimb::CPageProv182;

constexpr int kChannelFilterStep = 14;
constexpr int kInputFilterStep = 15;
constexpr int kBandFilterStep = 16;
constexpr int kReceivePathStep = 17;

double Number(const std::string& text) { return std::atof(text.c_str()); }

class GorlimbHfPages : public GorlimbOnHost {
protected:
    // Started on `com` with the profile's section selected; the meters measure for 100 ms, twenty
    // times as fast as real time.
    void StartWith(const std::string& com, const std::string& section)
    {
        RunFaster(20);
        StartOn(com);
        for (int meter : {1, 2, 3})
            m_app.m_pSetup->m_nTizm[meter] = 2344;
        ASSERT_TRUE(Select(section));
        m_section = section;
    }
    // What the meter reads of the device with the HF generator at the level and frequency.
    double Reading(CWiring::Meter meter, double level, double frequency) const
    {
        return MeterReading({m_section}, meter, CWiring::hfGen, level, frequency);
    }
    // The attenuation the filter pages give at f: half the generator's level over the reading.
    double Attenuation(double level, double f) const
    {
        return 20.0 * std::log10(level / (2.0 * Reading(CWiring::selv1, level, f)));
    }
    // The page started, run to its end and pictured.
    template <class Page>
    void Run(unsigned checkId, std::function<void(Page&)> before, std::function<void(Page&)> during = {})
    {
        RunCheck<Page>(checkId, [&](Page& page, plat::CPropertySheet& sheet) {
            before(page);
            page.SendCommand(CPageProv::IDC_START_STOP);
            if (during)
                during(page);
            ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 180000));
            QApplication::processEvents();  // the graph redraws once per turn of the event loop
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "gorlimb_check" + std::to_string(checkId) + ".png"));
        });
    }
    // The HF generator and the selective voltmeter off after a filter page's run.
    void ExpectGeneratorAndVoltmeterOff()
    {
        EXPECT_TRUE(RunUntil([&] { return SourceLevel(CWiring::hfGen) == 0.0; }));
        EXPECT_TRUE(RunUntil([&] { return !Pribor().m_SelV.m_bScan[0].Get() && !Pribor().m_SelV.m_bScan[1].Get(); }));
    }
    // The band filter's cells against its sweep of the profile: centre and step, the edges at the
    // least attenuation + 3 dB, the stop-band points at the offsets beyond them.
    void ExpectBandCells(int step, double level, double centre, double freqStep, double span, double offset1,
                         double offset2)
    {
        std::vector<std::pair<double, double>> sweep;
        double minAtt = 99999.0;
        for (double f = centre - span; f <= centre + span + 1.0; f += std::abs(freqStep)) {
            sweep.push_back({f, std::max(Attenuation(level, f), 0.0)});
            minAtt = std::min(minAtt, sweep.back().second);
        }
        const CBandEdges edges = FindAttenuationEdges(sweep, minAtt);
        ASSERT_TRUE(edges.Found());
        const double mid = (edges.dLower + edges.dUpper) / 2.0;
        const double frequencies[] = {edges.dLower - offset2, edges.dLower - offset1, edges.dLower, mid,
                                      edges.dUpper,           edges.dUpper + offset1, edges.dUpper + offset2};
        for (int cell = 0; cell < 7; ++cell)
            EXPECT_NEAR(Number(Cell(step, cell)), frequencies[cell] / 1000.0, 0.1 + 1e-9) << cell;
        const double attenuations[] = {Attenuation(level, frequencies[0]), Attenuation(level, frequencies[1]),
                                       minAtt + 3.0, ValueBetweenPoints(sweep, mid), minAtt + 3.0,
                                       Attenuation(level, frequencies[5]), Attenuation(level, frequencies[6])};
        for (int cell = 0; cell < 7; ++cell)
            EXPECT_NEAR(Number(Cell(step, 7 + cell)), attenuations[cell], 0.1 + 1e-9) << 7 + cell;
    }

    std::string m_section;
};

// "108" puts the six points around the carrier; each attenuation is the profile's within 0.1 dB
// and meets its norm.
TEST_F(GorlimbHfPages, Check146MeasuresTheChannelFilterAroundTheCarrier)
{
    StartWith("COM289", "Фкан");
    std::vector<int> norms;
    Run<CPageProv162>(146, [](CPageProv162& page) {
        auto* combo = dynamic_cast<QComboBox*>(page.GetDlgItem(CPageProv162::IDC_CARRIER));
        ASSERT_NE(combo, nullptr);
        combo->setEditText("108");
        const char* const expected[] = {"103.7", "104.0", "104.7", "107.7", "108.0", "108.9"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(page.GetDlgItemText(CPageProv162::IDC_FIRST_CELL + i), expected[i]) << i;
    }, [&](CPageProv162& page) {
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 180000));
        for (int cell = 6; cell < 12; ++cell)
            norms.push_back(page.NormFlag(cell));
    });
    EXPECT_EQ(norms, std::vector<int>(6, 1));
    ExpectGeneratorAndVoltmeterOff();
    const double frequencies[] = {103700, 104000, 104700, 107700, 108000, 108900};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(Number(Cell(kChannelFilterStep, 6 + i)), Attenuation(3.0, frequencies[i]), 0.1)
            << frequencies[i] << " Hz: " << Cell(kChannelFilterStep, 6 + i);
}

// The working band comes from the receiver's data (step 1), whatever the step held; the input
// filter swept around its centre: edges, centre and stop-band cells are those of the profile's
// response.
TEST_F(GorlimbHfPages, Check147SweepsTheInputFilterAroundTheWorkingBand)
{
    StartWith("COM290", "Фвх");
    SetProtocolValue(m_app.m_protocol, 1, 1, "400");
    SetProtocolValue(m_app.m_protocol, 1, 2, "440");
    SetProtocolValue(m_app.m_protocol, kInputFilterStep, 14, "100");
    Run<CPageProv172>(147, [](CPageProv172& page) {
        EXPECT_EQ(page.GetDlgItemText(CBandFilterPage::IDC_WORK_LOW), "400");
        EXPECT_EQ(page.GetDlgItemText(CBandFilterPage::IDC_WORK_HIGH), "440");
    });
    ExpectBandCells(kInputFilterStep, 5.0, 420000.0, 3000.0, 15000.0, 100000.0, 208000.0);
    ExpectGeneratorAndVoltmeterOff();
    EXPECT_EQ(Cell(kInputFilterStep, 14), "400");
    EXPECT_EQ(Cell(kInputFilterStep, 15), "440");
}

// ПФВЧ-1 with Fрабн 180 kHz from the receiver's data: 1.5 kHz steps over ±7.5 kHz around it,
// the pass band's norm "4.5".
TEST_F(GorlimbHfPages, Check148SweepsTheBandFilterByItsWorkingFrequency)
{
    StartWith("COM291", "ПФВЧ-1");
    SetProtocolValue(m_app.m_protocol, 1, 1, "180");
    SetProtocolValue(m_app.m_protocol, 1, 2, "190");
    Run<CPageProv182>(148, [](CPageProv182& page) {
        EXPECT_EQ(page.GetDlgItemText(CBandFilterPage::IDC_WORK_LOW), "180");
        EXPECT_EQ(page.GetDlgItemText(CBandFilterPage::IDC_WORK_HIGH), "190");
    });
    EXPECT_EQ(Cell(kBandFilterStep, 14), "4.5");
    ExpectBandCells(kBandFilterStep, 2.0, 180000.0, 1500.0, 7500.0, 5000.0, 14000.0);
    ExpectGeneratorAndVoltmeterOff();
}

// Fкан.в empty: the points lie above Fкан.н; at each the level is regulated until the HF
// multimeter reads half the limiting reading within ±10 %, and the LF output is the profile's
// path at that level.
TEST_F(GorlimbHfPages, Check149RegulatesWithinTenPerCentOfHalfTheLimitingReading)
{
    StartWith("COM292", "Тракт приема");
    AnswerBox("Стрелками вверх, вниз добейтесь двустороннего ограничения по осцилографу");
    m_app.m_pSetup->m_nTizm[2] = 4688;  // the waits after a new frequency leave the LF meter a reading
    double target = 0.0;
    std::vector<double> frequencies;
    Run<second_line::CPageProv192>(
        149,
        [](second_line::CPageProv192& page) {
            page.SetDlgItemText(1015, "100");
            page.SetDlgItemText(1016, "");
        },
        [&](second_line::CPageProv192& page) {
            for (int i = 0; i < 100; ++i)
                static_cast<plat::CDialog&>(page).OnDeltaPos(CReceivePathPage::IDC_UPDOWN, 1);
            ASSERT_TRUE(RunUntil([&] { return page.GetDlgItemText(1000).toDouble() > 0.9; }, 30000));
            page.SendCommand(CPageProv::IDC_START_STOP);
            target = page.Target();
            frequencies = page.PointFrequencies();
        });
    ASSERT_GT(target, 0.4);
    ASSERT_EQ(frequencies.size(), 14u);
    EXPECT_DOUBLE_EQ(frequencies[0], 103120.0);
    const double offsets[] = {24, 300, 400, 800, 1000, 1400, 1600, 2000, 2400, 3000, 3200, 3400, 3700};
    for (int i = 0; i < 13; ++i) {
        const double f = 100000.0 + offsets[i];
        EXPECT_DOUBLE_EQ(frequencies[size_t(i + 1)], f);
        const double perVolt = Reading(CWiring::hfU, 1.0, f);
        const double low = Reading(CWiring::lfU, 0.9 * target / perVolt, f) * 1000.0;
        const double high = Reading(CWiring::lfU, 1.1 * target / perVolt, f) * 1000.0;
        const double cell = Number(Cell(kReceivePathStep, 2 + i));
        EXPECT_GE(cell, low - 2.0) << offsets[i] << " Hz";
        EXPECT_LE(cell, high + 2.0) << offsets[i] << " Hz";
    }
}

}  // namespace hf_pages_on_host_test
