// Checks 141 and 139 opened from the tree against the real host on the emulator with the АКА-32
// receiver's profile (F0 24 kHz), its command outputs wired to D1 and D2, the answerer playing
// the user: the first command's edges where its output's band ends; each ticked command's time
// from the stop-watch's arming to its output's closing, the profile's operate delay after the
// tone; an output that stands closed a wrong connection, one that never closes named by its
// input.
#include "CaldrovinOnHostSetup.h"

#include "AkaPageProv112.h"
#include "AkaPageProv91.h"
#include "CommandTimeMoments.h"
#include "CommandList.h"
#include "TestPicture.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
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

// Check 139 with the user pressing "Пуск" and OK once the host's scan has read the inputs since
// the prompt came: the page judges them as the host last read them.
class CommandTimeOnHost : public CaldrovinOnHost {
protected:
    void SetUp() override
    {
        WhileBoxShows([&](const std::string& text) {
            if (text == plat::LoadString(aka::CPageProv91::kPressStart) &&
                !RunUntilCarriedOut({CKernelCommand::cmdReadInputs}, 2))
                ADD_FAILURE() << "the host's scan read no binary inputs";
        });
    }
};

// ПА1 on D1 and ПА2 on D2: the stop-watch starts as it is armed, the output standing open, and
// stops as the output closes, the profile's operate delay (40 and 47 ms) after the command's
// tone reached the instrument; the tone follows the arming by one exchange with the host. Each
// time is the instrument's own to the stop-watch's tick.
TEST_F(CommandTimeOnHost, EachCommandsTimeRunsFromTheArmingToItsOutputsClosing)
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
    const std::vector<CCommandTimeMoments> moments = CommandTimeMoments(m_emulator.Model(), {0, 1});
    ASSERT_EQ(moments.size(), 2u);
    for (const auto& [k, cell, delay] : {std::tuple{0, 1, 40}, std::tuple{1, 4, 47}}) {
        const CCommandTimeMoments& m = moments[size_t(k)];
        ASSERT_GE(m.closedAt, 0) << cell;
        EXPECT_EQ(m.closedAt - m.toneAt, delay) << cell;
        EXPECT_GE(m.toneAt, m.armedAt) << cell;
        EXPECT_NEAR(std::atof(Cell(9, cell).c_str()), double(m.closedAt - m.armedAt), 0.1) << Cell(9, cell);
    }
    EXPECT_EQ(Boxes().size(), 3u) << "the sheet and the two prompts";
}

// ПА1's output stuck closed before its command: "Неверная схема подключения", nothing timed.
TEST_F(CommandTimeOnHost, AnOutputStandingClosedIsAWrongConnection)
{
    StartOn("COM1391", Fill);
    ASSERT_TRUE(Select("ПА1 не размыкается"));
    RunFromTree(139, [&](plat::CPropertySheet& sheet) {
        auto* page = dynamic_cast<aka::CPageProv91*>(sheet.GetPage(1));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheet.SetActivePage(page));
        TickOnly(*page->List(), {0});
        AnswerBox(plat::LoadString(aka::CPageProv91::kPressStart));
        AnswerBox("Неверная схема подключения");
        page->SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return !page->IsRunning(); }));
    });
    EXPECT_EQ(Cell(9, 1), "T2");
    EXPECT_EQ(Boxes().size(), 3u);
}

// ПА1's output never closes: 2 s after arming the stop contact D1 is named and the run stops.
TEST_F(CommandTimeOnHost, AnOutputThatNeverClosesIsNamed)
{
    StartOn("COM1392", Fill);
    ASSERT_TRUE(Select("ПА1 не замыкается"));
    RunFromTree(139, [&](plat::CPropertySheet& sheet) {
        auto* page = dynamic_cast<aka::CPageProv91*>(sheet.GetPage(1));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheet.SetActivePage(page));
        TickOnly(*page->List(), {0});
        AnswerBox(plat::LoadString(aka::CPageProv91::kPressStart));
        AnswerBox("\"Стоповый\" контакт D1 не изменил своего состояния.\r\nПроверьте правильность подключения.");
        page->SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return !page->IsRunning(); }));
    });
    EXPECT_GT(std::atof(Cell(9, 1).c_str()), 1900.0) << "the running time shown last";
    EXPECT_EQ(Boxes().size(), 3u);
}

}  // namespace command_checks_on_host_test
