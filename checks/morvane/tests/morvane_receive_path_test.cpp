// Morvane's receive path checks from its tree to their ends against the real host on the
// emulator with the ПВЗ-90 profile, the answerer playing the user: it starts each check page and
// serves it, and at each prompt to move the HF multimeter it selects the profile's section of
// that probe point. Check 141: the three points are the profile's gains times the level found;
// check 156: the five points follow the profile's saturating stages; check 144: each filter
// path's edges are the profile response's 0.7 points, to the interpolation's error.
#include "MorvaneOnHostSetup.h"

#include "FirstLinePage.h"
#include "TestPicture.h"
#include "TestTimeScale.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace morvane_receive_path_test {

const std::string kLineFilterOut = "ЛФ ВЫХ", kHfAmplifier = "ПРМ-1 УВЧ", kIfStage = "ПРМ-1 ПЧ";

double Number(const std::string& text) { return std::atof(text.c_str()); }

class MorvaneReceivePathOnHost : public testing::Test {
protected:
    void SetUp() override { m_timeScale.emplace("0.05", true); }
    void TearDown() override { m_timeScale.reset(); }

    // The check run from the tree on the transmitting and receiving frequency 455 kHz, the next
    // `boxes` boxes answered OK (the prompts the run shows); the cells of the protocol types after.
    std::map<int, std::vector<std::string>> Run(const std::string& com, unsigned checkId, std::vector<int> types,
                                                int boxes)
    {
        std::map<int, std::vector<std::string>> cells;
        m_strError = m_morvane.Start(com, [](ProtocolData& table) {
            SetProtocolValue(table, 2, 8, "455");  // the transmitting frequency, kHz
            SetProtocolValue(table, 2, 9, "455");  // the receiving frequency, kHz
        });
        if (!m_strError.empty())
            return cells;
        m_morvane.WhileBoxShows([this](const std::string& text) {
            if (auto it = m_probes.find(text); it != m_probes.end()) {
                m_morvane.Select(it->second);
                // The user clicks OK once the meter shows the probe's new point.
                if (!m_morvane.RunUntilRemeasured())
                    m_strError = "no new readings after: " + text;
            }
            else
                m_strError = "unexpected box: " + text;
        });
        m_morvane.AnswerBoxes(boxes);
        m_morvane.RunFromTree(checkId, [this](plat::CPropertySheet& sheet) { PlaySheet(sheet); });
        for (int type : types)
            cells[type] = m_morvane.Cells(type);
        return cells;
    }

    // The section each prompt puts the probe on.
    std::map<std::string, std::string> m_probes;
    // The section selected before each check page starts (none: as it stands).
    std::vector<std::string> m_pageSections;
    std::string m_strPicture;
    std::string m_strError;

private:
    // Every check page of the sheet, in order, started and served until it stops by itself.
    void PlaySheet(plat::CPropertySheet& sheet)
    {
        size_t run = 0;
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            auto* page = dynamic_cast<CFirstLinePage*>(sheet.GetPage(i));
            if (!page)
                continue;
            sheet.SetActivePage(page);
            if (run < m_pageSections.size())
                m_morvane.Select(m_pageSections[run]);
            ++run;
            if (!MorvaneOnHost::PlayToEnd(*page))
                m_strError = "the run did not end";
            if (!m_strPicture.empty())
                zemiltest::SavePicture(sheet, plat::Format(m_strPicture.c_str(), int(run)));
        }
        if (run == 0)
            m_strError = "the sheet has no check page";
    }

    MorvaneOnHost m_morvane;
    std::optional<TestTimeScale> m_timeScale;
};

TEST_F(MorvaneReceivePathOnHost, Check141RecordsTheProfileGainsTimesTheLevelFound)
{
    m_probes = {{"Подключите ВЧ мультиметр к гнездам ВЫХ и корпус блока ЛФ", kLineFilterOut},
                    {"Подключите ВЧ мультиметр к гнездам УВЧ и корпус блока ПРМ-1", kHfAmplifier},
                    {"Подключите ВЧ мультиметр к гнездам ПЧ и корпус блока ПРМ-1", kIfStage}};
    m_strPicture = "morvane_check141_done.png";
    auto cells = Run("COM65", 141, {11}, 3);
    ASSERT_EQ(m_strError, "");
    ASSERT_GE(cells[11].size(), 4u);
    SCOPED_TRACE(cells[11][1] + " " + cells[11][2] + " " + cells[11][3]);
    // The level found lies just above 0.1 V at the receiver input (the generator moves by up to
    // 10 mV a step there); the stages multiply it by 0.92, then 6.5, then 3.2 (no clipping).
    const double level = Number(cells[11][1]) / 1000.0 / 0.92;
    EXPECT_GT(level, 0.1);
    EXPECT_LT(level, 0.112);
    EXPECT_NEAR(Number(cells[11][2]), 1000.0 * level * 0.92 * 6.5, 0.01 * 1000.0 * level * 0.92 * 6.5);
    EXPECT_NEAR(Number(cells[11][3]), 1000.0 * level * 0.92 * 6.5 * 3.2, 0.01 * 1000.0 * level * 0.92 * 6.5 * 3.2);
}

TEST_F(MorvaneReceivePathOnHost, Check156FollowsTheSaturatingStagesAtTheFiveInputPoints)
{
    const std::string toHfAmplifier = "Подключите мультиметр к гнезду 'УВЧ' и нажмите OK";
    const std::string toIfStage = "Подключите мультиметр к гнезду 'ПЧ' и нажмите OK";
    const std::string toOut = "Подключите мультиметр к гнезду 'Вых' блока ЛФ и нажмите OK";
    m_probes = {{toHfAmplifier, kHfAmplifier}, {toIfStage, kIfStage}, {toOut, kLineFilterOut}};
    m_strPicture = "morvane_check156_done.png";
    auto cells = Run("COM66", 156, {26}, 17);
    ASSERT_EQ(m_strError, "");
    ASSERT_GE(cells[26].size(), 19u);
    const auto hfAmplifier = [](double level) { return std::min(0.92 * level * 6.5, 2.4); };
    const auto ifStage = [&](double level) { return std::min(hfAmplifier(level) * 3.2, 5.6); };
    // D1 picks up at 0.137 V at the receiver input; the page's fine step is 10 mV, and the
    // emulated generator's output moves by up to 10 mV a step there.
    const double base = Number(cells[26][18]);
    EXPECT_GE(base, 0.137 - 0.002);
    EXPECT_LE(base, 0.137 + 0.021);
    EXPECT_NEAR(Number(cells[26][17]), hfAmplifier(base), 0.01 * hfAmplifier(base));
    EXPECT_NEAR(Number(cells[26][16]), ifStage(base), 0.01 * ifStage(base));
    const double targets[] = {3, 6, 10, 14, 20};
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const double rise = Number(cells[26][size_t(10 + i)]);
        EXPECT_GE(rise, targets[i - 1]);
        // The generator level that gave the rise at the line filter's output, through the stages.
        const double level = base * std::pow(10.0, rise / 20.0) / 0.92;
        EXPECT_NEAR(Number(cells[26][size_t(i)]), 20.0 * std::log10(hfAmplifier(level) / hfAmplifier(base)), 0.1);
        EXPECT_NEAR(Number(cells[26][size_t(5 + i)]), 20.0 * std::log10(ifStage(level) / ifStage(base)), 0.1);
    }
}

// The profile's response is linear in log f between its points; the page interpolates linearly
// in f between the two sweep points around the 0.7 crossing.
double SweepEdge(const std::vector<std::pair<double, double>>& response, double centre, double step, int direction)
{
    const double limit = 0.7 * ProfileResponseAt(response, centre);
    for (int k = 1;; ++k) {
        const double f = centre + direction * k * step, before = f - direction * step;
        const double g = ProfileResponseAt(response, f), gBefore = ProfileResponseAt(response, before);
        if (g <= limit)
            return before + (limit - gBefore) * (f - before) / (g - gBefore);
    }
}

TEST_F(MorvaneReceivePathOnHost, Check144FindsEachFilterPathsEdgesAtTheResponsesSevenTenths)
{
    struct Path {
        const char* section;
        double width;  // W of the page's row at 455 kHz
        std::vector<std::pair<double, double>> response;
    };
    const Path paths[] = {
        {"АЧХ ЛФ", 27500, {{400000, 0.1}, {443000, 0.7}, {455000, 1.0}, {467000, 0.7}, {510000, 0.1}}},
        {"АЧХ ЛФ с вх.Ф", 12000, {{430000, 0.1}, {450000, 0.7}, {455000, 1.0}, {460000, 0.7}, {480000, 0.1}}},
        {"АЧХ тракта", 2200, {{445000, 0.05}, {454000, 0.7}, {455000, 1.0}, {456000, 0.7}, {465000, 0.05}}},
    };
    for (const Path& path : paths)
        m_pageSections.push_back(path.section);
    m_strPicture = "morvane_check144_page%d_done.png";
    auto cells = Run("COM67", 144, {14, 15, 16}, 0);
    ASSERT_EQ(m_strError, "");
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(paths[index].section);
        const std::vector<std::string>& page = cells[14 + index];
        ASSERT_GE(page.size(), 7u);
        const double step = paths[index].width / 10.0;
        const double lower = SweepEdge(paths[index].response, 455000, step, -1);
        const double upper = SweepEdge(paths[index].response, 455000, step, +1);
        // Worked by hand, the sweep's interpolation lies within a few hundred hertz of the 0.7
        // points; the emulated instrument's level and frequency steps move it by less than 1 %
        // of the step.
        EXPECT_NEAR(Number(page[2]) * 1000.0, lower, 0.02 * step) << page[2];
        EXPECT_NEAR(Number(page[3]) * 1000.0, upper, 0.02 * step) << page[3];
        EXPECT_EQ(page[4], plat::Format("%0.3f", Number(page[3]) - Number(page[2])));
    }
}

}  // namespace morvane_receive_path_test
