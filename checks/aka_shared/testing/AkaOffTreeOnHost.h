// The АКА checks no tree offers, played against the real host (ProgramOnHostTest.h) as each
// program's tests run them on its own device: the line filter's input resistance at typed rows,
// the carrier board's two socket pairs, and the three filters between the HF generator and the
// selective voltmeter. A program's test gives the values worked out from its device's profile;
// those of the filters stand in one table over the three programs.
#pragma once

#include "ProgramOnHostTest.h"

#include "AkaPageProv72.h"
#include "AkaTxPageProv152.h"
#include "BandEdgeSearch.h"
#include "PageProv162.h"
#include "PageProv172.h"
#include "PageProv182.h"
#include "TestPicture.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <QApplication>
#include <QComboBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace akatest {

// A row of check 137 as typed, and the resistance the profile gives at its frequency (Ω; below
// 0: the row is passed over and keeps "не изм.").
struct CResistanceRow {
    const char* kHz;
    const char* volts;
    double ohms;
};

// A socket pair of check 145: the nominal typed, and the level (mV) and frequency (Hz) of the
// profile's test point.
struct CCarrierPoint {
    const char* nominal;
    const char* level;
    const char* frequency;
};

// What a device's filter sections give, worked by hand from its profile on log f between the
// gains' points (dB, Hz): the channel filter's six attenuations about the carrier typed, and the
// least attenuation and the 3 dB edges of the input filter's sweep about its typed working band
// and of ПФВЧ-1's about Fрабн 100 kHz, the edges interpolated between the sweep's points.
struct CFilterSections {
    const char* device;
    const char* carrier;
    double channel[6];
    const char* inputLow;
    const char* inputHigh;
    double inputLeast, inputLower, inputUpper;
    double hfLeast, hfLower, hfUpper;
};

inline const CFilterSections& FilterSectionsOf(const std::string& device)
{
    static const CFilterSections table[] = {
        {"aka16-tx", "108", {61.938, 13.979, 1.938, 2.980, 17.979, 60.915}, "312", "316", 0.915, 304325.0, 323669.6,
         1.110, 97130.7, 104474.8},
        {"aka32-tx", "108", {58.862, 16.005, 2.480, 3.479, 15.001, 62.615}, "312", "316", 1.412, 304598.8, 323385.9,
         0.819, 97024.2, 104551.0},
        {"aka16-rx", "88", {61.514, 14.895, 1.514, 2.615, 17.077, 60.000}, "308", "312", 1.210, 300474.6, 319521.2,
         1.310, 97163.8, 104450.7},
    };
    for (const CFilterSections& sections : table)
        if (device == sections.device)
            return sections;
    ADD_FAILURE() << "no filter sections of " << device;
    return table[0];
}

template <class Program>
class AkaOffTreeOnHost : public ProgramOnHostTest<Program> {
protected:
    static constexpr int kInputResistanceType = 7;
    static constexpr int kCarrierType = 15;
    static constexpr int kChannelFilterType = 16;
    static constexpr int kInputFilterType = 17;
    static constexpr int kHfFilterType = 18;

    // Check 137 with the device's input resistance under the HF multimeter: every row's R cell
    // within 0.1 % of the profile's resistance.
    void ExpectInputResistanceRows(int nRows, const std::vector<CResistanceRow>& rows, const std::string& picture)
    {
        ASSERT_TRUE(this->Select("Входное сопротивление ЛФ"));
        this->template RunCheck<aka::CPageProv72>(137, [&](aka::CPageProv72& page, plat::CPropertySheet& sheet) {
            for (size_t r = 0; r < rows.size(); ++r) {
                page.SetDlgItemText(aka::CPageProv72::kIds.Cell(int(r)), rows[r].kHz);
                page.SetDlgItemText(aka::CPageProv72::kIds.Cell(2 * nRows + int(r)), rows[r].volts);
            }
            ASSERT_TRUE(this->PlayToEnd(page));
            EXPECT_TRUE(zemiltest::SavePicture(sheet, picture));
        });
        for (size_t r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE(rows[r].kHz);
            const std::string cell = this->Cell(kInputResistanceType, nRows + int(r));
            if (rows[r].ohms < 0.0)
                EXPECT_EQ(cell, "не изм.");
            else
                EXPECT_NEAR(std::atof(cell.c_str()), rows[r].ohms, rows[r].ohms * 0.001) << cell;
        }
    }

    // Check 145 with both pairs: the HF multimeter moved to each pair as the prompt names it,
    // "Дальше" once the live readings show the profile's point; the cells hold them after OK.
    void ExpectCarrierPoints(const CCarrierPoint (&points)[2], const std::string& picture)
    {
        this->WhileBoxShows([this](const std::string& text) {
            for (const char* pair : {"3-4", "6-7"})
                if (text.ends_with(pair))
                    this->Select(std::string("Гнезда ") + pair);
        });
        using aka::tx::CPageProv152;
        this->template RunCheck<CPageProv152>(145, [&](CPageProv152& page, plat::CPropertySheet& sheet) {
            page.SetDlgItemText(CPageProv::IDC_FIRST_CELL, points[0].nominal);
            page.SetDlgItemText(CPageProv::IDC_FIRST_CELL + 1, points[1].nominal);
            this->AnswerBoxes(2);
            page.SendCommand(plat::UINT(CPageProv::IDC_START_STOP));
            ASSERT_TRUE(page.IsRunning());
            for (const CCarrierPoint& point : points) {
                SCOPED_TRACE(point.nominal);
                ASSERT_TRUE(this->RunUntil([&] {
                    return page.GetDlgItemText(CPageProv152::IDC_LIVE_LEVEL).toStdString() == point.level
                        && page.GetDlgItemText(CPageProv152::IDC_LIVE_FREQUENCY).toStdString() == point.frequency;
                })) << page.GetDlgItemText(CPageProv152::IDC_LIVE_LEVEL).toStdString() << " mV, "
                    << page.GetDlgItemText(CPageProv152::IDC_LIVE_FREQUENCY).toStdString() << " Hz";
                page.SendCommand(CPageProv152::IDC_NEXT);
            }
            EXPECT_FALSE(page.IsRunning());
            EXPECT_TRUE(zemiltest::SavePicture(sheet, picture));
            for (int cell = 2; cell < 6; ++cell)
                EXPECT_TRUE(page.NormOk(cell)) << cell;
        });
        std::vector<std::string> cells = this->Cells(kCarrierType);
        cells.resize(6);
        EXPECT_EQ(cells, (std::vector<std::string>{points[0].nominal, points[1].nominal, points[0].level, points[1].level,
                                                   points[0].frequency, points[1].frequency}));
    }

    // Checks 146, 147 and 148 on the device's filter sections (started on `com`), the meters at
    // 100 ms and the run five times as fast as real time: every cell against the profile's gains
    // and the table; pictures `picturePrefix` + check + "_run.png".
    void ExpectFilters(const std::string& com, const std::string& picturePrefix)
    {
        const CFilterSections& by = FilterSectionsOf(Program::Setup().device);
        this->RunFaster(5);
        ASSERT_NO_FATAL_FAILURE(this->StartOn(com));
        for (int meter : {2, 3})
            this->m_app.m_pSetup->m_nTizm[meter] = 2344;
        ExpectChannelFilter(by, picturePrefix + "146_run.png");
        ExpectBandFilter<CPageProv172>(147, "Фвх", 5.0, {by.inputLow, by.inputHigh},
                                       {by.inputLeast, by.inputLower, by.inputUpper}, picturePrefix + "147_run.png");
        ExpectBandFilter<CPageProv182>(148, "ПФВЧ-1", 2.0, {"100", "104"}, {by.hfLeast, by.hfLower, by.hfUpper},
                                       picturePrefix + "148_run.png");
    }

private:
    // The attenuation the filter pages give at f with the generator at `level`: half the level
    // over the selective voltmeter's reading.
    double Attenuation(const std::string& section, double level, double f) const
    {
        return 20.0 * std::log10(level / (2.0 * this->MeterReading({section}, CWiring::selv1, CWiring::hfGen, level, f)));
    }
    template <class Page>
    void Play(unsigned checkId, const std::function<void(Page&)>& before, const std::string& picture)
    {
        this->template RunCheck<Page>(checkId, [&](Page& page, plat::CPropertySheet& sheet) {
            before(page);
            ASSERT_TRUE(this->PlayToEnd(page));
            QApplication::processEvents();  // the graph redraws once per turn of the event loop
            EXPECT_TRUE(zemiltest::SavePicture(sheet, picture));
            for (int cell = 0; cell < page.m_nCells; ++cell)
                EXPECT_TRUE(page.NormFlag(cell)) << cell << ": " << page.m_strCell[size_t(cell)];
        });
        EXPECT_TRUE(this->RunUntil([&] { return this->SourceLevel(CWiring::hfGen) == 0.0; }));
    }
    static double Number(const std::string& text) { return std::atof(text.c_str()); }

    void ExpectChannelFilter(const CFilterSections& by, const std::string& picture)
    {
        SCOPED_TRACE("146");
        ASSERT_TRUE(this->Select("Фкан"));
        Play<CPageProv162>(146, [&](CPageProv162& page) {
            auto* combo = dynamic_cast<QComboBox*>(page.GetDlgItem(CPageProv162::IDC_CARRIER));
            ASSERT_NE(combo, nullptr);
            combo->setEditText(by.carrier);
        }, picture);
        const double offsets[] = {-4300.0, -4000.0, -3300.0, -300.0, 0.0, 900.0};
        for (int i = 0; i < 6; ++i) {
            const double f = Number(by.carrier) * 1000.0 + offsets[i];
            EXPECT_EQ(this->Cell(kChannelFilterType, i), plat::Format("%0.1f", f / 1000.0));
            EXPECT_NEAR(Attenuation("Фкан", 3.0, f), by.channel[i], 0.0005) << "the profile's gain at " << f;
            EXPECT_NEAR(Number(this->Cell(kChannelFilterType, 6 + i)), by.channel[i], 0.1) << f;
        }
    }

    // The band's cells: the edges and the centre (kHz) within 0.1 kHz, the least attenuation + 3 dB
    // at the edges, the centre's and the four stop-band points' attenuations within 0.1 dB of the
    // profile's at the frequencies the edges give; the sweep as the page's band and bounds make it.
    template <class Page>
    void ExpectBandFilter(unsigned checkId, const std::string& section, double level,
                          std::pair<const char*, const char*> work, const std::vector<double>& byHand,
                          const std::string& picture)
    {
        SCOPED_TRACE(checkId);
        ASSERT_TRUE(this->Select(section));
        CFilterBand band;
        CAttenuationBounds bounds;
        Play<Page>(checkId, [&](Page& page) {
            page.SetDlgItemText(CBandFilterPage::IDC_WORK_LOW, work.first);
            page.SetDlgItemText(CBandFilterPage::IDC_WORK_HIGH, work.second);
            page.OnChangeWorkFrequency();
            band = page.WorkBand();
            bounds = page.FilterRule().sweepBounds;
        }, picture);
        std::vector<std::pair<double, double>> sweep;
        const double step = std::fabs(band.dFreqStep);
        for (double f = band.dCentre - band.dSpan; f <= band.dCentre + band.dSpan + 1.0; f += step)
            sweep.push_back({f, bounds.Apply(Attenuation(section, level, f))});
        double least = sweep.front().second;
        for (const auto& point : sweep)
            least = std::min(least, point.second);
        EXPECT_NEAR(least, byHand[0], 0.0005);
        const CBandEdges edges = FindAttenuationEdges(sweep, least);
        ASSERT_TRUE(edges.Found());
        EXPECT_NEAR(edges.dLower, byHand[1], 0.1);
        EXPECT_NEAR(edges.dUpper, byHand[2], 0.1);
        const double frequencies[7] = {edges.dLower - band.dOffset2, edges.dLower - band.dOffset1, edges.dLower,
                                       (edges.dLower + edges.dUpper) / 2.0, edges.dUpper,
                                       edges.dUpper + band.dOffset1, edges.dUpper + band.dOffset2};
        double attenuations[7];
        for (int row = 0; row < 7; ++row)
            attenuations[row] = Attenuation(section, level, frequencies[row]);
        attenuations[2] = attenuations[4] = least + 3.0;
        attenuations[3] = ValueBetweenPoints(sweep, frequencies[3]);
        const int type = int(checkId) - 130;
        for (int row = 0; row < 7; ++row) {
            EXPECT_NEAR(Number(this->Cell(type, row)), frequencies[row] / 1000.0, 0.1) << row;
            EXPECT_NEAR(Number(this->Cell(type, 7 + row)), attenuations[row], 0.1) << 7 + row;
        }
    }
};

}  // namespace akatest
