// Checks 141 and 139 opened from the tree against the real host on the emulator with the АКА-32
// receiver's profile (F0 24 kHz), the answerer playing the user: the first command's edges where
// its output's band ends, and each ticked command's time the delay its output opens after its
// tone; an output that never opens named by its input.
#include "CaldrovinOnHostSetup.h"

#include "AkaPageProv112.h"
#include "AkaPageProv91.h"
#include "CommandList.h"
#include "ShownRunningTime.h"
#include "TestPicture.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace command_checks_on_host_test {

void Fill(ProtocolData& table)
{
    SetProtocolValue(table, 2, 0, "32");
    SetProtocolValue(table, 2, 1, "24");
    SetProtocolValue(table, 2, 2, "28");
}

void TickOnly(CCommandList& list, std::initializer_list<int> rows)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        list.SetCheck(row, std::find(rows.begin(), rows.end(), row) != rows.end());
}

// ПА1's output closes within 22.5 Hz of 25 140 Hz: stepped 1 Hz a tick from there, it opens at
// 25 117 and 25 163 Hz.
TEST_F(CaldrovinOnHost, TheFirstCommandsEdgesWhereItsOutputsBandEnds)
{
    RunFaster(20);
    StartOn("COM141", Fill);
    ASSERT_TRUE(Select("команды на D1"));
    RunFromTree(141, [&](plat::CPropertySheet& sheet) {
        auto* page = dynamic_cast<aka::CPageProv112*>(sheet.GetPage(1));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheet.SetActivePage(page));
        ASSERT_EQ(page->List()->GetItemCount(), 34);
        TickOnly(*page->List(), {0});
        AnswerBox(plat::LoadString(32854));
        page->SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return !page->IsRunning(); }));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "caldrovin_sheet_141_after_run.png"));
    });
    EXPECT_EQ((std::vector<std::string>{Cell(11, 0), Cell(11, 1), Cell(11, 2), Cell(11, 102)}),
              (std::vector<std::string>{"1117", "1140", "1163", "46"}));
    EXPECT_EQ(Cell(11, 3), "T4") << "an unticked row keeps its cells";
}

// ПА1 on D1 and ПА2 on D2: each time is the delay the profile gives its output after its tone
// (40 and 47 ms) and the tone's way to the instrument: the stop-watch runs from its arming, and
// the generator's new frequency goes out after it, a few milliseconds on an idle machine, tens
// on a loaded one.
TEST_F(CaldrovinOnHost, EachCommandsTimeIsItsOutputsDelay)
{
    StartOn("COM139", Fill);
    ASSERT_TRUE(Select("команды на D1 и D2"));
    RunFromTree(139, [&](plat::CPropertySheet& sheet) {
        auto* page = dynamic_cast<aka::CPageProv91*>(sheet.GetPage(1));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheet.SetActivePage(page));
        TickOnly(*page->List(), {0, 1});
        AnswerBox(plat::LoadString(aka::CPageProv91::kPressStart));
        AnswerBox(plat::LoadString(aka::CPageProv91::kPressStart));
        page->SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return !page->IsRunning(); }));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "caldrovin_sheet_139_after_run.png"));
    });
    for (const auto& [cell, delay] : {std::pair{1, 40.0}, std::pair{4, 47.0}}) {
        const double time = std::atof(Cell(9, cell).c_str());
        EXPECT_GE(time, delay - 1.0) << cell;
        EXPECT_LE(time, delay + 40.0) << cell;
    }
    EXPECT_EQ(Boxes().size(), 3u) << "the sheet and the two prompts";
}

// ПА1's output stuck closed: 2 s after arming message 1133 names D1 and the run stops.
TEST_F(CaldrovinOnHost, AnOutputThatNeverOpensIsNamed)
{
    StartOn("COM1391", Fill);
    ASSERT_TRUE(Select("ПА1 не размыкается"));
    std::string shown;
    RunFromTree(139, [&](plat::CPropertySheet& sheet) {
        auto* page = dynamic_cast<aka::CPageProv91*>(sheet.GetPage(1));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheet.SetActivePage(page));
        TickOnly(*page->List(), {0});
        AnswerBox(plat::LoadString(aka::CPageProv91::kPressStart));
        AnswerBox(plat::Format(plat::LoadString(aka::CPageProv91::kNoStop).c_str(), 1));
        page->SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil(StoppedKeepingShownTime(*page, 0, shown)));
    });
    ExpectShownTimeKept(Cell(9, 1), shown);
}

}  // namespace command_checks_on_host_test
