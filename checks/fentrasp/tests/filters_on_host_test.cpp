// Checks 146-148 against the real host on the emulated instrument with the transmitter, its
// transmission band 108-112 kHz in the device's data: each filter section of the profile put
// between the HF generator and the meter, the page run to its end, every cell the value worked
// by hand from the section's gains, the generator and the meter off after.
#include "FentraspOnHostSetup.h"

#include "BandEdgeSearch.h"
#include "PageProv162.h"
#include "PageProv171.h"
#include "PageProv182.h"
#include "TestPicture.h"
#include "tagSetup.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace filters_on_host_test {

constexpr int kChannelFilterStep = 13;
constexpr int kLineFilterStep = 14;
constexpr int kBandFilterStep = 15;

double Number(const std::string& text) { return std::atof(text.c_str()); }

class FentraspFilters : public FentraspOnHost {
protected:
    // Started on `com` with the section selected; the meters measure for 100 ms, twenty times
    // as fast as real time.
    void StartWith(const std::string& com, const std::string& section)
    {
        RunFaster(20);
        StartOn(com);
        SetProtocolValue(m_app.m_protocol, 1, 1, "108");
        SetProtocolValue(m_app.m_protocol, 1, 2, "112");
        for (int meter : {2, 3})
            m_app.m_pSetup->m_nTizm[meter] = 2344;
        ASSERT_TRUE(Select(section));
        m_section = section;
    }
    // The attenuation the selective voltmeter's pages give at f: half the level over the reading.
    double Attenuation(double level, double f) const
    {
        return 20.0 * std::log10(level / (2.0 * MeterReading({m_section}, CWiring::selv1, CWiring::hfGen, level, f)));
    }
    // The page started, served to its end and pictured; the generator and the meter off after.
    template <class Page>
    void Run(unsigned checkId, plat::UINT meter, const std::function<void(Page&)>& before)
    {
        RunCheck<Page>(checkId, [&](Page& page, plat::CPropertySheet& sheet) {
            before(page);
            ASSERT_TRUE(PlayToEnd(page, plat::UINT(CCheckPageIds::Dastrel().nStartStop)));
            QApplication::processEvents();  // the graph redraws once per turn of the event loop
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "fentrasp_check" + std::to_string(checkId) + "_on_host.png"));
        });
        EXPECT_TRUE(RunUntil([&] { return SourceLevel(CWiring::hfGen) == 0.0; }));
        const halvorsk::tagVirtualPribor& pribor = Pribor();
        EXPECT_TRUE(RunUntil([&] {
            if (meter == UM_SELV)
                return !pribor.m_SelV.m_bScan[0].Get() && !pribor.m_SelV.m_bScan[1].Get();
            for (int part = 0; part < 4; ++part)
                if (pribor.m_HMult.m_bScan[part].Get())
                    return false;
            return true;
        }));
    }

    std::string m_section;
};

// fнес1 108 kHz chosen: the six points from 103.7 to 108.9 kHz attenuate 60.0, 20.0, 4.0, 4.0,
// 16.0 and 60.0 dB by the profile's gains, each within its norm.
TEST_F(FentraspFilters, Check146MeasuresTheChannelFilterAroundTheCarrier)
{
    StartWith("COM7704", "Фкан");
    Run<fentrasp::CPageProv162>(146, UM_SELV, [](fentrasp::CPageProv162& page) {
        auto* combo = dynamic_cast<QComboBox*>(page.GetDlgItem(fentrasp::CPageProv162::IDC_CARRIER));
        ASSERT_NE(combo, nullptr);
        const int offered = combo->findText("108");
        ASSERT_GE(offered, 0) << "the carrier list offers the device's fнес1";
        combo->setCurrentIndex(offered);
    });
    const double frequencies[] = {103700, 104000, 104700, 107700, 108000, 108900};
    const double byHand[] = {60.0, 20.0, 4.0, 4.0, 16.0, 60.0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Number(Cell(kChannelFilterStep, i)), frequencies[i] / 1000.0);
        EXPECT_NEAR(Attenuation(3.0, frequencies[i]), byHand[i], 0.005) << "the profile's gain";
        EXPECT_NEAR(Number(Cell(kChannelFilterStep, 6 + i)), byHand[i], 0.02)
            << frequencies[i] << " Hz: " << Cell(kChannelFilterStep, 6 + i);
    }
}

// The line filter's seven points around 110 kHz at 10 V into R2, R1 66 Ω for a band below
// 120 kHz: 0.25 of the level at ±10 % gives 20·lg(10 / 5) + 10·lg(75 / 66) = 6.576 dB, 0.6 over
// the band -1.028 dB.
TEST_F(FentraspFilters, Check147MeasuresTheLineFilterIntoR2)
{
    StartWith("COM7705", "Линейный фильтр");
    Run<fentrasp::CPageProv171>(147, UM_HFMULT, [](fentrasp::CPageProv171& page) {
        EXPECT_EQ(page.GetDlgItemText(fentrasp::CPageProv171::IDC_LOW), "108");
        EXPECT_EQ(page.GetDlgItemText(fentrasp::CPageProv171::IDC_HIGH), "112");
    });
    const std::vector<std::string> frequencies = {"99.000", "108.000", "109.000", "110.000",
                                                  "111.000", "112.000", "121.000"};
    const double byHand[] = {6.576, -1.028, -1.028, -1.028, -1.028, -1.028, 6.576};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Cell(kLineFilterStep, i), frequencies[size_t(i)]);
        // The emulated generator's 10 V and the HF multimeter agree to about 0.1 % (0.01 dB).
        EXPECT_NEAR(Number(Cell(kLineFilterStep, 7 + i)), byHand[i], 0.015) << frequencies[size_t(i)];
    }
    EXPECT_EQ(Cell(kLineFilterStep, 14), "66");
}

// ПФВЧ-1 swept around Fрабн 108 kHz in 1 kHz steps over ±6 kHz: least attenuation 0.9 dB
// (107-109 kHz), the edges at 3.9 dB between 105 and 106 and between 110 and 111 kHz, 105.5 and
// 110.5 kHz, the centre 108.0 kHz; the stop-band points 4 and 14 kHz beyond them.
TEST_F(FentraspFilters, Check148SweepsTheBandFilterAroundTheLowerWorkingFrequency)
{
    StartWith("COM7706", "ПФВЧ-1");
    Run<fentrasp::CPageProv182>(148, UM_SELV, [](fentrasp::CPageProv182& page) {
        EXPECT_EQ(page.GetDlgItemText(fentrasp::CPageProv182::IDC_WORK_LOW), "108");
    });
    std::vector<std::pair<double, double>> sweep;
    double least = 99999.0;
    for (double f = 102000.0; f <= 114000.0; f += 1000.0) {
        sweep.push_back({f, Attenuation(2.0, f)});
        least = std::min(least, sweep.back().second);
    }
    EXPECT_NEAR(least, 20.0 * std::log10(0.5 / 0.45), 1e-9);
    const CBandEdges edges = FindAttenuationEdges(sweep, least);
    ASSERT_TRUE(edges.Found());
    EXPECT_NEAR(edges.dLower, 105515.8, 0.1);
    EXPECT_NEAR(edges.dUpper, 110484.2, 0.1);
    const std::vector<std::string> frequencies = {"91.5", "101.5", "105.5", "108.0", "110.5", "114.5", "124.5"};
    for (int cell = 0; cell < 7; ++cell)
        EXPECT_EQ(Cell(kBandFilterStep, cell), frequencies[size_t(cell)]) << cell;
    const double stopBand[] = {edges.dLower - 14000.0, edges.dLower - 4000.0, edges.dUpper + 4000.0,
                               edges.dUpper + 14000.0};
    const double attenuations[] = {Attenuation(2.0, stopBand[0]), Attenuation(2.0, stopBand[1]), least + 3.0,
                                   least, least + 3.0, Attenuation(2.0, stopBand[2]), Attenuation(2.0, stopBand[3])};
    // The cells' "%0.1f" and the meters' agreement of about 0.01 dB.
    for (int cell = 0; cell < 7; ++cell)
        EXPECT_NEAR(Number(Cell(kBandFilterStep, 7 + cell)), attenuations[cell], 0.05 + 0.015) << 7 + cell;
    EXPECT_NEAR(attenuations[1], 36.4, 0.05);
    EXPECT_NEAR(attenuations[0], 58.4, 0.05);
    EXPECT_EQ(Cell(kBandFilterStep, 14), "4.5");
}

}  // namespace filters_on_host_test
