// Checks 141 and 139 opened from the tree against the real host on the emulator with the АКА-32
// receiver's profile (F0 24 kHz), its command outputs wired to D1 and D2, the answerer playing
// the user: the first command's edges where its output's band ends; each ticked command's time
// from the stop-watch's arming to its output's closing, the profile's operate delay after the
// tone; an output that stands closed a wrong connection, one that never closes named by its
// input.
#include "CaldrovinOnHostSetup.h"

#include "AkaPageProv112.h"
#include "AkaPageProv91.h"
#include "CommandList.h"
#include "CommandTimeOnHost.h"
#include "TestPicture.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace command_checks_on_host_test {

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
    StartOn("COM141", FillProfileHeader);
    ASSERT_TRUE(Select("команды на D1 и D2"));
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

using CaldrovinCommandTime = CommandTimeOnHost<CaldrovinOnHost>;

// ПА1 on D1 and ПА2 on D2: the stop-watch starts as it is armed, the output standing open, and
// stops as the output closes, the profile's operate delay (40 and 47 ms) after the command's tone
// reached the instrument; the tone follows the arming by one exchange with the host. Each time
// is the instrument's own to the stop-watch's tick.
TEST_F(CaldrovinCommandTime, EachCommandsTimeRunsFromTheArmingToItsOutputsClosing)
{
    ASSERT_NO_FATAL_FAILURE(StartOn("COM139", FillProfileHeader));
    ASSERT_TRUE(Select("команды на D1 и D2"));
    Run({0, 1}, "caldrovin_sheet_139_after_run.png");
    ExpectTimes({{0, 0, 40}, {1, 1, 47}});
    EXPECT_EQ(Boxes().size(), 3u) << "the sheet and the prompts";
}

// ПА1's output stuck closed before its command: "Неверная схема подключения", nothing timed.
TEST_F(CaldrovinCommandTime, AnOutputStandingClosedIsAWrongConnection)
{
    ASSERT_NO_FATAL_FAILURE(StartOn("COM1391", FillProfileHeader));
    ASSERT_TRUE(Select("ПА1 не размыкается"));
    Run({0}, "caldrovin_sheet_139_wrong_connection.png", "Неверная схема подключения");
    EXPECT_EQ(Cell(9, 1), "T2");
    EXPECT_EQ(Boxes().size(), 3u);
}

// ПА1's output never closes: 2 s after arming the stop contact D1 is named and the run stops.
TEST_F(CaldrovinCommandTime, AnOutputThatNeverClosesIsNamed)
{
    ASSERT_NO_FATAL_FAILURE(StartOn("COM1392", FillProfileHeader));
    ASSERT_TRUE(Select("ПА1 не замыкается"));
    std::string shown;
    Run({0}, "caldrovin_sheet_139_never_closes.png",
        "\"Стоповый\" контакт D1 не изменил своего состояния.\r\nПроверьте правильность подключения.", &shown);
    ExpectShownTimeKept(Cell(9, 1), shown);
    EXPECT_EQ(Boxes().size(), 3u);
}

}  // namespace command_checks_on_host_test
