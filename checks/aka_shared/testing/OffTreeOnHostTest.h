// The checks no tree item offers, end to end in each АКА program: the program against the real
// host on the emulator playing the program's device, twenty times as fast as real time (the HF
// multimeter's measurements too: the emulator times them on the test's clock), the user's
// actions at the device (the supply set, the probe moved, the leads swapped) the sections of its
// profile the prompts ask for, and the cells the values worked by hand from the profile
// (OffTreeValues.h). A program's tests instantiate the suite with its on-host setup:
// INSTANTIATE_TYPED_TEST_SUITE_P(Name, OffTreeOnHost, ProgramSetup).
#pragma once

#include "OffTreeValues.h"
#include "ProgramOnHostTest.h"

#include "AkaPageProv72.h"
#include "AkaTxPageProv152.h"
#include "BandEdgeSearch.h"
#include "FilterResponsePage.h"
#include "PageProv162.h"
#include "PageProv172.h"
#include "PageProv182.h"
#include "PageProv192.h"
#include "PageProv202.h"
#include "PageProv212.h"
#include "PageProv222.h"
#include "PageProv232.h"
#include "TestPicture.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <QApplication>
#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

template <class Program>
class OffTreeOnHost : public ProgramOnHostTest<Program> {
protected:
    void SetUp() override { this->RunFaster(20); }

    static const COffTreeValues& Values() { return OffTreeValues(Program::Setup().device); }
    static std::string Picture(unsigned checkId)
    {
        return std::string(Values().program) + "_sheet_" + std::to_string(checkId) + "_run.png";
    }
    // The supply the prompt asks for, as the profile's sections name it ("" for another box).
    static std::string SupplyOf(const std::string& prompt)
    {
        const char* const kSupplies[] = {"1,0", "0,8", "1,1"};
        for (unsigned column = 0; column < 3; ++column)
            if (prompt == plat::LoadString(CSupplyVoltagePage::kFirstSupplyPrompt + column))
                return kSupplies[column];
        return "";
    }
    // The probe on `section` until the page shows `volts`; then "Дальше".
    void TakePoint(CSupplyVoltagePage& page, const std::string& section, double volts)
    {
        ASSERT_TRUE(this->Select(section)) << section;
        const QString shown = QString::fromStdString(plat::Format("%0.2f", volts));
        ASSERT_TRUE(this->RunUntil([&] { return page.GetDlgItemText(CSupplyVoltagePage::IDC_READING) == shown; }))
            << section << ": " << page.GetDlgItemText(CSupplyVoltagePage::IDC_READING).toStdString();
        page.SendCommand(CSupplyVoltagePage::IDC_NEXT);
    }
    // The user clicks the up-down's upper arrow.
    static void ClickUp(CReceivePathPage& page)
    {
        const auto arrows = page.GetDlgItem(page.UpDownId())->findChildren<QToolButton*>();
        ASSERT_EQ(arrows.size(), 2);
        arrows[0]->click();
    }
    // The filter pages' meters at 100 ms, for the twenty-fold run.
    void FastMeters()
    {
        for (int meter : {2, 3})
            this->m_app.m_pSetup->m_nTizm[meter] = 2344;
    }
    // The attenuation the filter pages give at f with the generator at `level`: half the level
    // over the selective voltmeter's reading of the profile's section.
    double Attenuation(const std::string& section, double level, double f) const
    {
        return 20.0 * std::log10(level / (2.0 * this->MeterReading({section}, CWiring::selv1, CWiring::hfGen, level, f)));
    }
    // A filter page set by `before`, run to its end and pictured, every cell within its norm; the
    // generator off after.
    template <class Page>
    void PlayFilter(unsigned checkId, const std::function<void(Page&)>& before)
    {
        this->template RunCheck<Page>(checkId, [&](Page& page, plat::CPropertySheet& sheet) {
            before(page);
            ASSERT_TRUE(this->PlayToEnd(page));
            QApplication::processEvents();  // the graph redraws once per turn of the event loop
            EXPECT_TRUE(zemiltest::SavePicture(sheet, Picture(checkId)));
            for (int cell = 0; cell < page.m_nCells; ++cell)
                EXPECT_TRUE(page.NormFlag(cell)) << cell << ": " << page.m_strCell[size_t(cell)];
        });
        EXPECT_TRUE(this->RunUntil([&] { return this->SourceLevel(CWiring::hfGen) == 0.0; }));
    }
    // A band filter's cells on `section` with the working band typed: the edges and the centre
    // within 0.1 kHz, the least attenuation + 3 dB at the edges, the centre's and the stop-band
    // points' attenuations within 0.1 dB of the profile's at the frequencies the edges give, the
    // sweep as the page's band and bounds make it; its least attenuation and edges the table's.
    template <class Page>
    void ExpectBandFilter(unsigned checkId, const std::string& section, double level,
                          std::pair<const char*, const char*> work, const double (&byHand)[3])
    {
        ASSERT_TRUE(this->Select(section));
        CFilterBand band;
        CAttenuationBounds bounds;
        PlayFilter<Page>(checkId, [&](Page& page) {
            page.SetDlgItemText(CBandFilterPage::IDC_WORK_LOW, work.first);
            page.SetDlgItemText(CBandFilterPage::IDC_WORK_HIGH, work.second);
            page.OnChangeWorkFrequency();
            band = page.WorkBand();
            bounds = page.FilterRule().sweepBounds;
        });
        std::vector<std::pair<double, double>> sweep;
        for (double f = band.dCentre - band.dSpan; f <= band.dCentre + band.dSpan + 1.0; f += std::fabs(band.dFreqStep))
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
            EXPECT_NEAR(std::atof(this->Cell(type, row).c_str()), frequencies[row] / 1000.0, 0.1) << row;
            EXPECT_NEAR(std::atof(this->Cell(type, 7 + row).c_str()), attenuations[row], 0.1) << 7 + row;
        }
    }
};

TYPED_TEST_SUITE_P(OffTreeOnHost);

// 220 V and 242 V ticked: each supply asked for where its column starts (242 V after the fourth
// "Дальше"), the probe on each output's test point at that supply; the 176 V column untouched.
TYPED_TEST_P(OffTreeOnHost, Check150StoresTheTestPointsOfTheTickedSupplies)
{
    this->StartOn("COM150");
    const COffTreeValues& values = this->Values();
    std::string supply;
    int nexts = 0;
    std::vector<int> promptedAt;
    this->WhileBoxShows([&](const std::string& text) {
        supply = this->SupplyOf(text);
        promptedAt.push_back(nexts);
    });
    this->AnswerBox(plat::LoadString(32845));
    this->AnswerBox(plat::LoadString(32847));
    this->template RunCheck<second_line::CPageProv202>(150, [&](second_line::CPageProv202& page, plat::CPropertySheet& sheet) {
        page.CheckDlgButton(CSupplyVoltagePage::IDC_FIRST_SUPPLY + 1, 0);
        page.SendCommand(CPageProv::IDC_START_STOP);
        while (page.IsRunning() && nexts < 12) {
            const int cell = page.m_nPoint - 1;
            const std::string section = "Uстаб " + std::to_string(cell % 4 + 1) + " при " + supply + " Uном";
            ++nexts;
            this->TakePoint(page, section, values.stabilisers[cell]);
        }
        EXPECT_FALSE(page.IsRunning());
        EXPECT_TRUE(zemiltest::SavePicture(sheet, this->Picture(150)));
    });
    EXPECT_EQ(nexts, 8);
    EXPECT_EQ(promptedAt, (std::vector<int>{0, 4}));
    for (int cell = 0; cell < 12; ++cell) {
        const bool measured = cell < 4 || cell >= 8;
        EXPECT_EQ(this->Cell(20, cell), measured ? plat::Format("%0.2f", values.stabilisers[cell]) : "T" + std::to_string(cell + 1))
            << cell;
    }
    EXPECT_EQ(this->Boxes(), (std::vector<std::string>{"CCheckSheet", plat::LoadString(32845), plat::LoadString(32847)}));
}

// Only 176 V: its prompt, one point, the run over after one "Дальше".
TYPED_TEST_P(OffTreeOnHost, Check151MeasuresOnlyTheTickedSupply)
{
    this->StartOn("COM151");
    this->AnswerBox(plat::LoadString(32846));
    this->template RunCheck<second_line::CPageProv212>(151, [&](second_line::CPageProv212& page, plat::CPropertySheet& sheet) {
        page.CheckDlgButton(CSupplyVoltagePage::IDC_FIRST_SUPPLY, 0);
        page.CheckDlgButton(CSupplyVoltagePage::IDC_FIRST_SUPPLY + 2, 0);
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_EQ(page.m_nPoint, 2);
        this->TakePoint(page, "Uстаб при 0,8 Uном", this->Values().stabiliser[1]);
        EXPECT_FALSE(page.IsRunning());
        EXPECT_TRUE(zemiltest::SavePicture(sheet, this->Picture(151)));
    });
    EXPECT_EQ(this->Cell(21, 0), "T1");
    EXPECT_EQ(this->Cell(21, 1), plat::Format("%0.2f", this->Values().stabiliser[1]));
    EXPECT_EQ(this->Cell(21, 2), "T3");
    EXPECT_EQ(this->Boxes(), (std::vector<std::string>{"CCheckSheet", plat::LoadString(32846)}));
}

// The probe on the filter's output: nine attenuations, each the profile's within 0.1 dB.
TYPED_TEST_P(OffTreeOnHost, Check152MeasuresTheFiltersResponse)
{
    this->StartOn("COM152");
    ASSERT_TRUE(this->Select("Ф 3,12"));
    this->template RunCheck<second_line::CPageProv222>(152, [&](second_line::CPageProv222& page, plat::CPropertySheet& sheet) {
        ASSERT_TRUE(this->PlayToEnd(page));
        EXPECT_EQ(page.m_graph.GetCountPoints(), 9);
        QApplication::processEvents();  // the graph redraws once per turn of the event loop
        EXPECT_TRUE(zemiltest::SavePicture(sheet, this->Picture(152)));
    });
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(std::atof(this->Cell(22, i).c_str()), this->Values().filter312[i], 0.1) << i << ": " << this->Cell(22, i);
    EXPECT_EQ(this->Boxes(), std::vector<std::string>{"CCheckSheet"});
}

// Both pairs of sockets, the leads swapped at each prompt as it asks: the fourteen outputs
// with their signs.
TYPED_TEST_P(OffTreeOnHost, Check153KeepsTheSignsAcrossTheLeadSwaps)
{
    this->StartOn("COM153");
    ASSERT_TRUE(this->Select("Гнезда 1-6"));
    const std::string swap = "Выводы НЧ вольтметра наоборот";
    bool swapped = false;
    this->WhileBoxShows([&](const std::string& text) {
        if (text == std::string("Измените полярность на входе НЧ вольтметра")) {
            swapped = !swapped;
            this->Select(swapped ? swap : "-" + swap);
        } else if (text == std::string("Подключитесь к гнездам 1_2 дискриминатора")) {
            this->Select("Гнезда 1-2");
        }
    });
    this->AnswerBox(std::string("Подключитесь к гнездам 1_6 дискриминатора"));
    this->AnswerBox(std::string("Подключитесь к гнездам 1_2 дискриминатора"));
    // On DC the output turns negative below 3120 Hz: swapped at 3000 Hz, back at 3120 Hz.
    this->AnswerBox(std::string("Измените полярность на входе НЧ вольтметра"));
    this->AnswerBox(std::string("Измените полярность на входе НЧ вольтметра"));
    this->template RunCheck<second_line::CPageProv232>(153, [&](second_line::CPageProv232& page, plat::CPropertySheet& sheet) {
        ASSERT_TRUE(this->PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, this->Picture(153)));
    });
    for (int i = 0; i < 14; ++i) {
        const double expected = this->Values().discriminator[i];
        EXPECT_NEAR(std::atof(this->Cell(23, i).c_str()), expected, 0.01) << i << ": " << this->Cell(23, i);
        EXPECT_EQ(this->Cell(23, i).front() == '-', expected < 0) << i << ": " << this->Cell(23, i);
    }
    EXPECT_EQ(this->Boxes().size(), 5u);
    EXPECT_FALSE(swapped);
}

// The level raised by the up-down to where the profile's output limits at the reference, "Ok",
// then the sweep at half the limiting HF reading: each output the profile's at that level.
TYPED_TEST_P(OffTreeOnHost, Check149RecordsTheReceivePathAtHalfTheLimitingLevel)
{
    const COffTreeValues& values = this->Values();
    this->StartOn("COM149", [](ProtocolData& table) {
        SetProtocolValue(table, 19, 15, "100");
        SetProtocolValue(table, 19, 16, "104");
    });
    ASSERT_TRUE(this->Select("Тракт приема"));
    this->AnswerBox(plat::LoadString(CReceivePathPage::kLimitingPrompt));
    double target = 0.0, limit = 0.0;
    this->template RunCheck<second_line::CPageProv192>(149, [&](second_line::CPageProv192& page, plat::CPropertySheet& sheet) {
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_EQ(page.StateNow(), CReceivePathPage::manual);
        const int clicks = int(std::lround(values.limitingLevel / 0.01));
        for (int i = 0; i < clicks; ++i)
            this->ClickUp(page);
        EXPECT_NEAR(page.m_dLevel, values.limitingLevel, 1e-9);
        // The generator's small levels come out within 0.5 % of those asked for.
        ASSERT_TRUE(this->RunUntil([&] {
            return std::fabs(std::atof(page.m_strCell[0].c_str()) - values.limitingLevel) < values.limitingLevel * 0.006;
        })) << page.m_strCell[0];
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_EQ(page.StateNow(), CReceivePathPage::automatic);
        target = page.Target();
        limit = std::atof(page.m_strCell[0].c_str());
        ASSERT_TRUE(this->RunUntil([&] { return !page.IsRunning(); }, 120000));
        QApplication::processEvents();
        EXPECT_TRUE(zemiltest::SavePicture(sheet, this->Picture(149)));
    });
    EXPECT_NEAR(target, limit / 2, 0.0005) << "half the limiting reading";
    for (int k = 0; k < 13; ++k) {
        const double expected = values.receivePath[k] * limit / values.limitingLevel;
        EXPECT_NEAR(std::atof(this->Cell(19, 2 + k).c_str()), expected, 1.0 + expected * 0.006) << k << ": " << this->Cell(19, 2 + k);
    }
}

// The rows typed, the device's input resistance under the HF multimeter: each R cell within
// 0.1 % of the profile's impedance at the row's frequency, a row passed over "не изм.".
TYPED_TEST_P(OffTreeOnHost, Check137WritesTheProfilesImpedanceRowByRow)
{
    this->StartOn("COM1370");
    ASSERT_TRUE(this->Select("Входное сопротивление ЛФ"));
    const std::vector<COffTreeResistanceRow>& rows = this->Values().resistanceRows;
    int nRows = 0;
    this->template RunCheck<aka::CPageProv72>(137, [&](aka::CPageProv72& page, plat::CPropertySheet& sheet) {
        nRows = page.m_nCells / 3;
        for (size_t r = 0; r < rows.size(); ++r) {
            page.SetDlgItemText(aka::CPageProv72::kIds.Cell(int(r)), rows[r].kHz);
            page.SetDlgItemText(aka::CPageProv72::kIds.Cell(2 * nRows + int(r)), rows[r].volts);
        }
        ASSERT_TRUE(this->PlayToEnd(page));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, this->Picture(137)));
    });
    for (size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(rows[r].kHz);
        const std::string cell = this->Cell(7, nRows + int(r));
        if (rows[r].ohms < 0.0) {
            EXPECT_EQ(cell, "не изм.");
        } else {
            EXPECT_NEAR(std::atof(cell.c_str()), rows[r].ohms, rows[r].ohms * 0.001) << cell;
        }
    }
}

// The transmitters' carrier board: the HF multimeter moved to each pair as the prompt names it,
// "Дальше" once the live readings show the profile's point; both pairs in their norms.
TYPED_TEST_P(OffTreeOnHost, Check145StoresBothCarrierTestPoints)
{
    const std::vector<COffTreeCarrierPoint>& points = this->Values().carrier;
    if (points.empty())
        GTEST_SKIP() << "the receiver's 145 is the alarm form";
    this->StartOn("COM1450");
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
        for (const COffTreeCarrierPoint& point : points) {
            SCOPED_TRACE(point.nominal);
            ASSERT_TRUE(this->RunUntil([&] {
                return page.GetDlgItemText(CPageProv152::IDC_LIVE_LEVEL).toStdString() == point.level
                    && page.GetDlgItemText(CPageProv152::IDC_LIVE_FREQUENCY).toStdString() == point.frequency;
            })) << page.GetDlgItemText(CPageProv152::IDC_LIVE_LEVEL).toStdString() << " mV, "
                << page.GetDlgItemText(CPageProv152::IDC_LIVE_FREQUENCY).toStdString() << " Hz";
            page.SendCommand(CPageProv152::IDC_NEXT);
        }
        EXPECT_FALSE(page.IsRunning());
        EXPECT_TRUE(zemiltest::SavePicture(sheet, this->Picture(145)));
        for (int cell = 2; cell < 6; ++cell)
            EXPECT_TRUE(page.NormOk(cell)) << cell;
    });
    std::vector<std::string> cells = this->Cells(15);
    cells.resize(6);
    EXPECT_EQ(cells, (std::vector<std::string>{points[0].nominal, points[1].nominal, points[0].level, points[1].level,
                                               points[0].frequency, points[1].frequency}));
}

// The carrier typed: the six points about it, each attenuation the profile's within 0.1 dB.
TYPED_TEST_P(OffTreeOnHost, Check146MeasuresTheChannelFilterAboutTheCarrier)
{
    this->StartOn("COM1460");
    this->FastMeters();
    const COffTreeValues& values = this->Values();
    ASSERT_TRUE(this->Select("Фкан"));
    this->template PlayFilter<second_line::CPageProv162>(146, [&](second_line::CPageProv162& page) {
        auto* combo = dynamic_cast<QComboBox*>(page.GetDlgItem(second_line::CPageProv162::IDC_CARRIER));
        ASSERT_NE(combo, nullptr);
        combo->setEditText(values.channelCarrier);
    });
    const double offsets[] = {-4300.0, -4000.0, -3300.0, -300.0, 0.0, 900.0};
    for (int i = 0; i < 6; ++i) {
        const double f = std::atof(values.channelCarrier) * 1000.0 + offsets[i];
        EXPECT_EQ(this->Cell(16, i), plat::Format("%0.1f", f / 1000.0));
        EXPECT_NEAR(this->Attenuation("Фкан", 3.0, f), values.channel[i], 0.0005) << "the profile's gain at " << f;
        EXPECT_NEAR(std::atof(this->Cell(16, 6 + i).c_str()), values.channel[i], 0.1) << f;
    }
}

// The input filter swept about the working band at 5 V; its stop band against the 5 V sent.
TYPED_TEST_P(OffTreeOnHost, Check147SweepsTheInputFilterAboutTheWorkingBand)
{
    this->StartOn("COM1470");
    this->FastMeters();
    const COffTreeValues& values = this->Values();
    this->template ExpectBandFilter<second_line::CPageProv172>(147, "Фвх", 5.0, {values.inputLow, values.inputHigh}, values.input);
}

// ПФВЧ-1 swept about Fрабн 100 kHz at 2 V, with the first band's span, step and offsets.
TYPED_TEST_P(OffTreeOnHost, Check148SweepsTheHfFilterAboutTheLowerWorkingFrequency)
{
    this->StartOn("COM1480");
    this->FastMeters();
    this->template ExpectBandFilter<second_line::CPageProv182>(148, "ПФВЧ-1", 2.0, {"100", "104"}, this->Values().hfBand);
    EXPECT_EQ(this->Cell(18, 14), "4.5");
}

REGISTER_TYPED_TEST_SUITE_P(OffTreeOnHost, Check137WritesTheProfilesImpedanceRowByRow,
                            Check145StoresBothCarrierTestPoints, Check146MeasuresTheChannelFilterAboutTheCarrier,
                            Check147SweepsTheInputFilterAboutTheWorkingBand,
                            Check148SweepsTheHfFilterAboutTheLowerWorkingFrequency,
                            Check150StoresTheTestPointsOfTheTickedSupplies,
                            Check151MeasuresOnlyTheTickedSupply, Check152MeasuresTheFiltersResponse,
                            Check153KeepsTheSignsAcrossTheLeadSwaps, Check149RecordsTheReceivePathAtHalfTheLimitingLevel);
