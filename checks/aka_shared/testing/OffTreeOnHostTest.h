// The checks no tree item offers, end to end in each АКА program: the program against the real
// host on the emulator playing the program's device, five times as fast as real time, the
// user's actions at the device (the supply set, the probe moved, the leads swapped) the sections
// of its profile the prompts ask for, and the cells the values worked by hand from the profile
// (OffTreeValues.h). A program's tests instantiate the suite with its on-host setup:
// INSTANTIATE_TYPED_TEST_SUITE_P(Name, OffTreeOnHost, ProgramSetup).
#pragma once

#include "OffTreeValues.h"
#include "ProgramOnHostTest.h"

#include "FilterResponsePage.h"
#include "PageProv192.h"
#include "PageProv202.h"
#include "PageProv212.h"
#include "PageProv222.h"
#include "PageProv232.h"
#include "TestPicture.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <QApplication>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

template <class Program>
class OffTreeOnHost : public ProgramOnHostTest<Program> {
protected:
    void SetUp() override { this->RunFaster(5); }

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
    this->template RunCheck<CPageProv202>(150, [&](CPageProv202& page, plat::CPropertySheet& sheet) {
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
    this->template RunCheck<CPageProv212>(151, [&](CPageProv212& page, plat::CPropertySheet& sheet) {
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
    this->template RunCheck<CPageProv222>(152, [&](CPageProv222& page, plat::CPropertySheet& sheet) {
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
        if (text == plat::LoadString(CPageProv232::kPolarity)) {
            swapped = !swapped;
            this->Select(swapped ? swap : "-" + swap);
        } else if (text == plat::LoadString(CPageProv232::kSockets16 + 1)) {
            this->Select("Гнезда 1-2");
        }
    });
    this->AnswerBox(plat::LoadString(CPageProv232::kSockets16));
    this->AnswerBox(plat::LoadString(CPageProv232::kSockets16 + 1));
    // On DC the output turns negative below 3120 Hz: swapped at 3000 Hz, back at 3120 Hz.
    this->AnswerBox(plat::LoadString(CPageProv232::kPolarity));
    this->AnswerBox(plat::LoadString(CPageProv232::kPolarity));
    this->template RunCheck<CPageProv232>(153, [&](CPageProv232& page, plat::CPropertySheet& sheet) {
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
    this->template RunCheck<CPageProv192>(149, [&](CPageProv192& page, plat::CPropertySheet& sheet) {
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

REGISTER_TYPED_TEST_SUITE_P(OffTreeOnHost, Check150StoresTheTestPointsOfTheTickedSupplies,
                            Check151MeasuresOnlyTheTickedSupply, Check152MeasuresTheFiltersResponse,
                            Check153KeepsTheSignsAcrossTheLeadSwaps, Check149RecordsTheReceivePathAtHalfTheLimitingLevel);
