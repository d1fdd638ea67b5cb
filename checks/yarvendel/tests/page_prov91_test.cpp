// The output power page on the recording frame: its rows from the header's equipment, the
// control signal's row that stays ticked, the question before each command's drive, the power
// of each ticked row and its verdict against the header's levels, the long-mode command against
// the control signal of the same run, and the run's end after ten readings without a value.
#include "PageOnSheetTest.h"

#include "CommandList.h"
#include "ListTexts.h"
#include "PageProtocolView.h"
#include "PageProv91.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "YarvendelProfile.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace page_prov91_test {

using pagetest::Sent;
using yarvendel::CPageProv91;

// Makes the current cell read "100.000", as the page shows milliamperes.
constexpr double kAmperes = 0.1;

// The voltage that gives `dbm` with kAmperes.
double VoltsFor(double dbm) { return std::pow(10.0, dbm / 10.0) * 0.001 / kAmperes; }

// The frame looks up the page's current row in m_dbm and answers with the voltage that gives this
// level at kAmperes. A test thus describes a whole run as levels by row, row 0 being the control
// signal and row n command n.
class OutputPowerPage : public PageOnSheetTest {
protected:
    // The page on a header of `equipment`, nominal levels 30 and 25 dBm, command 3 in long
    // mode; the HF multimeter reads, in each row, the voltage of that row's level.
    TickedPage<CPageProv91>& OpenOn(const char* equipment)
    {
        // Header cells 19 and 20 hold the nominal levels of the control signal and of the
        // commands, 22 the long-mode command and 26 the equipment, whose leading number sets the
        // rows.
        for (const auto& [cell, text] : {std::pair{19, "30"}, {20, "25"}, {22, "3"}, {26, equipment}})
            SetProtocolValue(m_table, 2, cell, text);
        auto page = std::make_unique<TickedPage<CPageProv91>>(&m_frame.m_host);
        page->Attach({m_frame.m_host, m_view});
        // The raw pointer is taken before the page is moved into Open. Moving the unique_ptr
        // leaves the page where it is, so the pointer still serves the handler during the run.
        m_frame.onMessage = [this, made = page.get()](const Sent& s) {
            if (s.message != UM_HFMULT)
                return;
            const auto level = m_dbm.find(made->m_nRow);
            if (s.code == CMD_READ_I)
                m_frame.m_pribor.m_HMult.m_dI = m_bNoValue ? -1.0 : kAmperes;
            // A row absent from m_dbm reads -1, a reading without a value, so a test must list
            // each row it expects to be measured.
            if (s.code == CMD_READ_U)
                m_frame.m_pribor.m_HMult.m_dU = level == m_dbm.end() ? -1.0 : VoltsFor(level->second);
            // The range the page asks for becomes the range the instrument reports; before the
            // first such command it reports 5.
            if (s.code == CMD_SET_RANGE_U)
                m_frame.m_pribor.m_HMult.m_nRangeU = int(s.value);
        };
        m_frame.m_pribor.m_HMult.m_nRangeU = 5;
        return Open(std::move(page));
    }
    static int RunToEnd(TickedPage<CPageProv91>& page)
    {
        int ticks = 0;
        for (; page.IsRunning() && ticks < 200; ++ticks)
            page.Tick();
        return ticks;
    }
    // Four cells a row: current in mA, voltage in V, the power text and the verdict.
    static std::vector<std::string> Row(const CPageProv91& page, int row)
    {
        return {page.m_strCell.begin() + 4 * row, page.m_strCell.begin() + 4 * row + 4};
    }

    std::map<int, double> m_dbm;
    bool m_bNoValue = false;
    ProtocolData m_table{yarvendel::YarvendelProfile()};
    CPageProtocolView m_view{m_table, {}};
};

TEST_F(OutputPowerPage, ThePowerShowsItsLevelAndWattsOrDashesBelowMinus20Dbm)
{
    EXPECT_EQ(CPageProv91::PowerText(0.5 * 0.02), "10.000  /  0.010");
    // 10^-2.5 mW is -25 dBm, below the limit of -20, so the level becomes dashes; its 0.000003 W
    // rounds to 0.000.
    EXPECT_EQ(CPageProv91::PowerText(std::pow(10.0, -2.5) * 0.001), "---  /  0.000");
    EXPECT_EQ(CPageProv91::PowerText(0.0), "---  /  0.000");
    // 1e-12 W is 1e-9 mW, hence -90 dBm. The floor keeps the logarithm finite at zero power.
    EXPECT_NEAR(CPageProv91::LevelDbm(0.0), -90.0, 1e-9) << "no power counts as 1e-12 W";
}

TEST_F(OutputPowerPage, FiveCommandsGiveSixRowsAndTheHeaderTheNominals)
{
    auto& page = OpenOn("5 - ВЧТО-М");
    CCommandList& list = *page.List();
    // Row 0 is the control signal "KC", so five commands need six rows and a command's number
    // equals its row.
    EXPECT_EQ(list.GetItemCount(), 6);
    EXPECT_EQ(list.GetItemText(0, 0), "KC");
    EXPECT_EQ(list.GetItemText(5, 0), "5");
    EXPECT_EQ(page.m_strCell[CPageProv91::kControlNominalCell], "30.00");
    EXPECT_EQ(page.m_strCell[CPageProv91::kCommandNominalCell], "25.00");
    EXPECT_EQ(list.GetItemText(0, 4), "30.00");
    EXPECT_EQ(list.GetItemText(5, 4), "25.00");
    EXPECT_EQ(list.GetItemText(5, 5), "±1");
}

TEST_F(OutputPowerPage, ALoadedNumberOfCommandsIsKeptToThirtyTwo)
{
    // 32 commands and the control signal's row make 33.
    EXPECT_EQ(OpenOn("99").List()->GetItemCount(), 33);
}

TEST_F(OutputPowerPage, TheControlSignalsRowCannotBeUnticked)
{
    auto& page = OpenOn("5 - ВЧТО-М");
    ASSERT_TRUE(m_sheet.SetActivePage(&page));
    CCommandList& list = *page.List();
    // The control signal is measured in each run, as the long-mode command is judged against it,
    // so its tick must survive a direct change and the inversion below.
    list.SetCheck(0, plat::FALSE);
    list.SetCheck(2, plat::FALSE);
    EXPECT_TRUE(list.IsTicked(0));
    EXPECT_FALSE(list.IsTicked(2));
    Click(CPageProv91::IDC_INVERT);
    EXPECT_TRUE(list.IsTicked(0)) << "inverted too";
    // Inverting turns row 2 back on and row 1 off, which shows that the button worked while row 0
    // stood still.
    EXPECT_TRUE(list.IsTicked(2));
    EXPECT_FALSE(list.IsTicked(1));
}

TEST_F(OutputPowerPage, EveryTickedRowIsMeasuredAndJudged)
{
    // With the control signal at 30 dBm the long-mode limit lies between 36.29 and 36.31. In the
    // last case 37.51 passes, because the limit moves with the measured control signal, even
    // though that signal itself is 1.2 dB off its nominal and fails.
    const struct {
        double controlDbm, longCommandDbm;
        const char *controlVerdict, *longVerdict;
    } cases[] = {{30.0, 36.29, "в допуске", "в допуске"},
                 {30.0, 36.31, "в допуске", "не в допуске"},
                 {31.2, 37.51, "не в допуске", "в допуске"}};
    auto& page = OpenOn("5 - ВЧТО-М");
    ASSERT_TRUE(m_sheet.SetActivePage(&page));
    // Stays unticked through all the cases, so each run has four commands to ask about.
    page.List()->SetCheck(4, plat::FALSE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longCommandDbm);
        // Against the nominal 25 ± 1 dBm, 25.9 passes and 26.2 fails. Command 5 at -25 dBm checks
        // the dashes in a real run.
        m_dbm = {{0, c.controlDbm}, {1, 25.9}, {2, 26.2}, {3, c.longCommandDbm}, {5, -25.0}};
        // Four answers for commands 1, 2, 3 and 5; the control signal's row asks nothing.
        plat::TestAnswerer answerer(std::vector<int>(4, plat::IDOK));
        Click(CPageProv91::IDC_START_STOP);
        EXPECT_FALSE(page.List()->isEnabled());
        RunToEnd(page);
        EXPECT_FALSE(page.IsRunning());
        EXPECT_TRUE(page.List()->isEnabled());
        std::vector<std::string> prompts;
        for (int command : {1, 2, 3, 5})
            prompts.push_back(plat::Format(CPageProv91::kConnectPrompt, command));
        EXPECT_EQ(answerer.Texts(), prompts);
        // For 30 dBm, which is 1 W, the voltage at 0.1 A is 10 V.
        EXPECT_EQ(Row(page, 0), (std::vector<std::string>{"100.000", plat::Format("%0.3f", VoltsFor(c.controlDbm)),
                                                           CPageProv91::PowerText(VoltsFor(c.controlDbm) * kAmperes),
                                                           c.controlVerdict}));
        // The verdict is the fourth cell of a row, at 4 * row + 3.
        EXPECT_EQ(page.m_strCell[4 + 3], "в допуске");
        EXPECT_EQ(page.m_strCell[8 + 3], "не в допуске");
        EXPECT_EQ(page.m_strCell[12 + 3], c.longVerdict);
        EXPECT_EQ(Row(page, 4), std::vector<std::string>(4, "не изм")) << "an unticked row is skipped";
        EXPECT_EQ(page.m_strCell[20 + 2], "---  /  0.000");
        // Six rows fill cells 0 to 23, so 24 is the first one outside the run.
        EXPECT_EQ(page.m_strCell[24], "не изм") << "the cells past the last row are not the run's";
        EXPECT_EQ(page.List()->GetItemText(2, 6), "не в допуске");
        const auto sent = m_frame.Take();
        // The amplifier's drive comes only after the user's OK, never for the control signal.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), Sent{UM_LFGEN, CMD_SET_LEVEL_LF, 5000}), 4);
        for (plat::UINT meter : {UM_HFMULT, UM_LFGEN})
            EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{meter, CMD_OFF, CMD_OFF}), sent.end()) << meter;
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "yarvendel_page_91.png"));
    EXPECT_EQ(ClippedListTextsIn(m_sheet), std::vector<std::string>{}) << "the list shows its texts whole";
}

TEST_F(OutputPowerPage, CancelAtTheQuestionStopsWithoutDrivingTheCommand)
{
    auto& page = OpenOn("5 - ВЧТО-М");
    ASSERT_TRUE(m_sheet.SetActivePage(&page));
    // Command 1 would read its nominal level, so its empty row comes from the cancel and not from
    // a missing reading.
    m_dbm = {{0, 30.4}, {1, 25.0}};
    plat::TestAnswerer answerer({plat::IDCANCEL});
    Click(CPageProv91::IDC_START_STOP);
    RunToEnd(page);
    EXPECT_FALSE(page.IsRunning());
    // The control signal was measured before the question, and its result outlives the cancel.
    EXPECT_EQ(page.m_strCell[3], "в допуске") << "30.4 dBm against 30";
    EXPECT_EQ(Row(page, 1), std::vector<std::string>(4, "не изм"));
    const auto sent = m_frame.Take();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Sent{UM_LFGEN, CMD_SET_LEVEL_LF, 5000}), 0);
}

TEST_F(OutputPowerPage, TenReadingsWithoutAValueStopTheRun)
{
    auto& page = OpenOn("5 - ВЧТО-М");
    ASSERT_TRUE(m_sheet.SetActivePage(&page));
    // The current has no value and, with m_dbm empty, neither has the voltage.
    m_bNoValue = true;
    Click(CPageProv91::IDC_START_STOP);
    // One attempt a tick, so the tenth failure ends the run within row 0, before any command is
    // asked about.
    EXPECT_EQ(RunToEnd(page), 10);
    EXPECT_EQ(Row(page, 0), std::vector<std::string>(4, "не изм"));
}

}  // namespace page_prov91_test
