// Checks 141 and 139 opened from the tree against the real host on the emulator with the АКА-16
// receiver's profile (F0 100 kHz, 16 commands), its command outputs wired to D1 and D2, the
// answerer playing the user: the commands' edges where their outputs' bands end and the first
// control frequency's tuned by hand; each ticked command's time from the stop-watch's arming to
// its output's closing, the profile's operate delay after the tone; an output that stands
// closed a wrong connection, one that never closes named by its input.
#include "PelmirastOnHostSetup.h"

#include "AkaPageProv112.h"
#include "AkaPageProv91.h"
#include "CommandList.h"
#include "CommandTimeOnHost.h"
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
    ASSERT_TRUE(Select("команды на D1 и D2"));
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

using PelmirastCommandTime = CommandTimeOnHost<PelmirastOnHost>;

// ПА1 on D1 and ПА2 and ПА4 on D2: the stop-watch starts as it is armed, the output standing open, and
// stops as the output closes, the profile's operate delay (38, 45 and 59 ms) after the command's tone
// reached the instrument; the tone follows the arming by one exchange with the host. Each time
// is the instrument's own to the stop-watch's tick.
TEST_F(PelmirastCommandTime, EachCommandsTimeRunsFromTheArmingToItsOutputsClosing)
{
    ASSERT_NO_FATAL_FAILURE(StartOn("COM139", Band));
    ASSERT_TRUE(Select("команды на D1 и D2"));
    Run({0, 1, 3}, "pelmirast_sheet_139_after_run.png");
    ExpectTimes({{0, 0, 38}, {1, 1, 45}, {3, 1, 59}});
    EXPECT_EQ(Cell(9, 7), "T8") << "ПА3 unticked";
    EXPECT_EQ(Boxes().size(), 4u) << "the sheet and the prompts";
}

// ПА1's output stuck closed before its command: "Неверная схема подключения", nothing timed.
TEST_F(PelmirastCommandTime, AnOutputStandingClosedIsAWrongConnection)
{
    ASSERT_NO_FATAL_FAILURE(StartOn("COM1391", Band));
    ASSERT_TRUE(Select("ПА1 не размыкается"));
    Run({0}, "pelmirast_sheet_139_wrong_connection.png", "Неверная схема подключения");
    EXPECT_EQ(Cell(9, 1), "T2");
    EXPECT_EQ(Boxes().size(), 3u);
}

// ПА1's output never closes: 2 s after arming the stop contact D1 is named and the run stops.
TEST_F(PelmirastCommandTime, AnOutputThatNeverClosesIsNamed)
{
    ASSERT_NO_FATAL_FAILURE(StartOn("COM1392", Band));
    ASSERT_TRUE(Select("ПА1 не замыкается"));
    std::string shown;
    Run({0}, "pelmirast_sheet_139_never_closes.png",
        "\"Стоповый\" контакт D1 не изменил своего состояния.\r\nПроверьте правильность подключения.", &shown);
    ExpectShownTimeKept(Cell(9, 1), shown);
    EXPECT_EQ(Boxes().size(), 3u);
}

}  // namespace command_checks_on_host_test
