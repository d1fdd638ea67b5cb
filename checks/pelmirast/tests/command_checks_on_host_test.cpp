// Checks 141 and 139 opened from the tree against the real host on the emulator with the АКА-16
// receiver's profile (F0 100 kHz, 16 commands), the answerer playing the user: the commands'
// edges where their outputs' bands end and the first control frequency's tuned by hand, each
// ticked command's time the delay its output opens after its tone, and an output that never
// opens named by its input.
#include "PelmirastOnHostSetup.h"

#include "AkaPageProv112.h"
#include "AkaPageProv91.h"
#include "CommandList.h"
#include "ShownRunningTime.h"
#include "TestPicture.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace command_checks_on_host_test {

using aka::CPageProv112;
using aka::CPageProv91;

void Band(ProtocolData& table)
{
    SetProtocolValue(table, 2, 1, "100");
    SetProtocolValue(table, 2, 2, "104");
}

void TickOnly(CCommandList& list, std::initializer_list<int> rows)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        list.SetCheck(row, std::find(rows.begin(), rows.end(), row) != rows.end());
}

// The user moves the frequency by `steps` clicks of the up-down's arrows; the page's tick sends
// it, and "Дальше" records it.
void TuneAndRecord(CPageProv112& page, int steps)
{
    const double target = page.m_dFreq + steps;
    for (QToolButton* arrow : page.GetDlgItem(CPageProv112::IDC_UPDOWN)->findChildren<QToolButton*>())
        if ((arrow->arrowType() == Qt::UpArrow) == (steps > 0))
            for (int i = 0; i < std::abs(steps); ++i)
                arrow->click();
    EXPECT_EQ(page.m_dFreq, target);
    page.SendCommand(CPageProv112::IDC_NEXT);
}

// ПА1 and ПА9 (odd, on D1) close their outputs within 60.5 Hz of 101 140 and 102 100 Hz:
// stepped 1 Hz a tick from there, each opens 61 Hz below and above. КЧ1 tuned by hand 20 Hz
// down from 103 060 Hz, then 24 up from there.
TEST_F(PelmirastOnHost, TheCommandsEdgesWhereTheirOutputsBandsEnd)
{
    RunFaster(20);
    ASSERT_NO_FATAL_FAILURE(StartOn("COM141", Band));
    ASSERT_TRUE(Select("граничные частоты команд"));
    RunFromTree(141, [&](plat::CPropertySheet& sheet) {
        auto* page = ShowPage<CPageProv112>(sheet);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->List()->GetItemCount(), 18);
        EXPECT_EQ(page->List()->GetItemText(16, 0).toStdString(), "КЧ1");
        TickOnly(*page->List(), {0, 8, 16});
        AnswerBox(plat::LoadString(32854));
        AnswerBox(plat::LoadString(32858));
        AnswerBox(plat::LoadString(32859));
        page->SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return page->m_nRow == 16 || !page->IsRunning(); }));
        ASSERT_TRUE(page->IsRunning());
        TuneAndRecord(*page, -20);
        TuneAndRecord(*page, 24);
        EXPECT_FALSE(page->IsRunning());
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "pelmirast_sheet_141_after_run.png"));
    });
    const struct {
        int cell;
        const char* text;
    } expected[] = {{0, "1079"},  {1, "1140"},  {2, "1201"},  {24, "2039"},  {25, "2100"}, {26, "2161"},
                    {102, "122"}, {110, "122"}, {96, "3040"}, {97, "3062"}, {98, "3084"}, {134, "44"}};
    for (const auto& e : expected)
        EXPECT_EQ(Cell(11, e.cell), e.text) << e.cell;
    EXPECT_EQ(Cell(11, 3), "T4") << "an unticked row keeps its cells";
    EXPECT_EQ(Boxes().size(), 4u) << "the sheet and the three prompts";
}

// ПА1 on D1, ПА2 and ПА4 on D2: each time is the delay the profile gives its output after its
// tone (38, 45 and 59 ms). The stop-watch starts as it is armed (the output stands closed) and
// the tone follows through the host, so a time is never shorter than its delay, and longer by
// the host's way from the one command to the other: a few milliseconds, on a loaded machine
// a few hundred; well short of the 2 s an output that never opens runs to. The user
// presses "Пуск" and OK a moment later, once the host's scan has read the inputs again: ПА2's
// output has closed by then, back at the rest frequency, for ПА4 on the same input.
TEST_F(PelmirastOnHost, EachCommandsTimeIsItsOutputsDelay)
{
    ASSERT_NO_FATAL_FAILURE(StartOn("COM139", Band));
    ASSERT_TRUE(Select("команды на D1 и D2"));
    WhileBoxShows([&](const std::string& text) {
        if (text == plat::LoadString(CPageProv91::kPressStart) &&
            !RunUntilCarriedOut({CKernelCommand::cmdReadInputs}, 2))
            ADD_FAILURE() << "the host's scan read no binary inputs";
    });
    RunFromTree(139, [&](plat::CPropertySheet& sheet) {
        auto* page = ShowPage<CPageProv91>(sheet);
        ASSERT_NE(page, nullptr);
        TickOnly(*page->List(), {0, 1, 3});
        for (int prompt = 0; prompt < 3; ++prompt)
            AnswerBox(plat::LoadString(CPageProv91::kPressStart));
        page->SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return !page->IsRunning(); }));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "pelmirast_sheet_139_after_run.png"));
    });
    const struct {
        int cell;
        double delay;
    } expected[] = {{1, 38.0}, {4, 45.0}, {10, 59.0}};
    for (const auto& e : expected) {
        const double ms = std::atof(Cell(9, e.cell).c_str());
        EXPECT_GE(ms, e.delay - 0.1) << e.cell << ": " << Cell(9, e.cell);
        EXPECT_LT(ms, e.delay + 500.0) << e.cell << ": " << Cell(9, e.cell);
        EXPECT_EQ(Cell(9, e.cell), plat::Format("%0.1f", ms));
    }
    EXPECT_EQ(Cell(9, 7), "T8") << "ПА3 unticked";
    EXPECT_EQ(Boxes().size(), 4u) << "the sheet and the three prompts";
}

// ПА1's output stuck closed: 2 s after arming message 1133 names D1 and the run stops.
TEST_F(PelmirastOnHost, AnOutputThatNeverOpensIsNamed)
{
    ASSERT_NO_FATAL_FAILURE(StartOn("COM1391", Band));
    ASSERT_TRUE(Select("ПА1 не размыкается"));
    std::string shown;
    RunFromTree(139, [&](plat::CPropertySheet& sheet) {
        auto* page = ShowPage<CPageProv91>(sheet);
        ASSERT_NE(page, nullptr);
        TickOnly(*page->List(), {0});
        AnswerBox(plat::LoadString(CPageProv91::kPressStart));
        AnswerBox(plat::Format(plat::LoadString(CPageProv91::kNoStop).c_str(), 1));
        page->SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil(StoppedKeepingShownTime(*page, 0, shown)));
    });
    ExpectShownTimeKept(Cell(9, 1), shown);
    EXPECT_EQ(Boxes().size(), 3u);
}

}  // namespace command_checks_on_host_test
