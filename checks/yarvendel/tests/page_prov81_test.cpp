// The command delay page on the recording frame: the rows from the header, the ramp of the
// generator to the control voltage, the stop-watch's request as the instrument reads it, the
// delay of a count with its deviation and verdict, one retry after a time-out and then "не
// прошла", the relay path and its message when the voltage is too low, and what Stop and the
// sheet's close switch off; the list shows its titles and verdicts whole.
#include "PageOnSheetTest.h"

#include "CommandList.h"
#include "ListTexts.h"
#include "PageProtocolView.h"
#include "PageProv81.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "YarvendelProfile.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QComboBox>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <deque>

namespace page_prov81_test {

using pagetest::Sent;
using yarvendel::CPageProv81;

class DelayPageUnderTest : public TickedPage<CPageProv81> {
public:
    using TickedPage<CPageProv81>::TickedPage;
    void PollTick() { OnTimer(CStopwatchArming::kPollTimer); }
};

class CommandDelayPage : public PageOnSheetTest {
protected:
    // The page on a header of `commands` commands and a control voltage of 220 V; the LF
    // multimeter reads the amplifier's output (the generator times `gain`), the stop-watch
    // counts the next of `m_counts` (0: it never starts).
    DelayPageUnderTest& OpenOn(const char* commands, double gain = 100.0)
    {
        SetProtocolValue(m_table, 2, 15, "220");
        SetProtocolValue(m_table, 2, 26, commands);
        m_frame.m_setup.m_dTimerClockFreq = 6e6;
        m_frame.m_pribor.m_DigInOut.m_nInputs = 0xFFFF;  // every input open, as the instrument reads it
        auto page = std::make_unique<DelayPageUnderTest>(&m_frame.m_host);
        page->Attach({m_frame.m_host, m_view});
        m_frame.onMessage = [this, gain](const Sent& s) {
            if (s.message == UM_LFGEN && s.code == CMD_SET_LEVEL_LF)
                m_dDrive = double(s.value) / 1000.0;
            if (s.message == UM_LFMULT && s.code == CMD_READ_U)
                m_frame.m_pribor.m_LMult.m_dU = m_dDrive * gain;
            if (s.message == UM_STOPWATCH && s.code == CMD_ON && !m_counts.empty()) {
                m_frame.m_pribor.m_MSec.m_nAux12 = m_counts.front() > 0 ? 1 : 0;
                m_frame.m_pribor.m_MSec.m_nAux18 = m_counts.front();
                m_counts.pop_front();
            }
            if (s.message == UM_STOPWATCH && s.code == CMD_OFF) {
                m_frame.m_pribor.m_MSec.m_nAux12 = 0;
                m_frame.m_pribor.m_MSec.m_nAux18 = 0;
            }
        };
        return Open(std::move(page));
    }
    static int RunToEnd(DelayPageUnderTest& page, int limit = 20000)
    {
        int ticks = 0;
        for (; page.IsRunning() && ticks < limit; ++ticks) {
            page.Tick();
            page.PollTick();
        }
        return ticks;
    }
    static std::vector<std::string> Row(const CPageProv81& page, int row)
    {
        return {page.m_strCell.begin() + 3 * row, page.m_strCell.begin() + 3 * row + 3};
    }
    template <class T>
    T At(size_t offset) const
    {
        T value;
        std::memcpy(&value, reinterpret_cast<const char*>(&m_frame.m_msec) + offset, sizeof value);
        return value;
    }

    double m_dDrive = 0.0;
    std::deque<int> m_counts;
    ProtocolData m_table{yarvendel::YarvendelProfile()};
    CPageProtocolView m_view{m_table, {}};
};

TEST_F(CommandDelayPage, TheHeaderGivesTheRowsAndAHeaderOf99ThirtyTwo)
{
    auto& page = OpenOn("99");
    EXPECT_EQ(page.List()->GetItemCount(), 32);
    EXPECT_EQ(page.List()->GetItemText(31, 0), "32");
    EXPECT_EQ(page.List()->GetItemText(0, 2), "не более 5");
    EXPECT_EQ(Text(CPageProv81::IDC_VOLTAGE), "220");
    EXPECT_EQ(page.m_contactRelay.GetOnOffContact(), contact::CContact::kIdle);
    EXPECT_FALSE(page.m_contactRelay.isEnabled());
}

// At 6 MHz a count is 42.67 µs; 234 counts are 9.984 ms, 4.984 ms after the relay's 5 ms.
TEST_F(CommandDelayPage, EachCommandsCountGivesItsDelayAndVerdict)
{
    auto& page = OpenOn("3");
    static_cast<QComboBox*>(page.GetDlgItem(CPageProv81::IDC_RELAY))->setCurrentIndex(1);
    static_cast<QComboBox*>(page.GetDlgItem(CPageProv81::IDC_INPUT))->setCurrentIndex(2);
    m_counts = {234, 235, 117};
    plat::TestAnswerer answerer(std::vector<int>(3, plat::IDOK));
    Click(CPageProv81::IDC_START_STOP);
    RunToEnd(page);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(answerer.Texts().front(), plat::Format(plat::LoadString(CPageProv81::kConnectPrompt).c_str(), 1));
    EXPECT_EQ(Row(page, 0), (std::vector<std::string>{"5.0", "0.0", "в допуске"}));
    EXPECT_EQ(Row(page, 1), (std::vector<std::string>{"5.0", "0.0", "не в допуске"}));
    EXPECT_EQ(Row(page, 2), (std::vector<std::string>{"-0.0", "5.0", "в допуске"}));
    // The request as the stop-watch reads it: started by relay K2, stopped by input D3.
    EXPECT_EQ(At<int>(8), 1);
    EXPECT_EQ(At<int>(12), 1);
    EXPECT_EQ(At<double>(16), 0.0);
    EXPECT_EQ(At<int>(24), 1);
    EXPECT_EQ(At<int>(28), 1);
    EXPECT_EQ(At<int>(32), 2);
    EXPECT_EQ(At<int>(36), 1);
    EXPECT_EQ(At<double>(40), 1.1);
    EXPECT_EQ(At<int>(48), 2);
    EXPECT_EQ(At<int>(52), 2);
    EXPECT_EQ(At<int>(56), 1);
    EXPECT_EQ(At<int>(60), 1);
    EXPECT_EQ(At<double>(64), 50.0);
    EXPECT_EQ(At<double>(72), 100000.0);
    EXPECT_EQ(At<double>(80), 10.0);
    // The first ramp finds 220 V × 1.36 at its fifth step of 220 / 5 / 65 V; the next ramps go
    // by a quarter of the level found, four steps each.
    const auto sent = m_frame.Take();
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const Sent& s) { return s.message == UM_LFGEN && s.code == CMD_SET_LEVEL_LF && s.value > 0; }),
              5 + 4 + 4);
    EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{UM_RELAYS, CMD_OUTPUT_ON, 1}), sent.end()) << "Stop's pulse";
    EXPECT_EQ(sent.back(), (Sent{UM_RELAYS, CMD_OFF, 0}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "yarvendel_page_81.png"));
    auto* list = dynamic_cast<plat::CListCtrl*>(page.GetDlgItem(CPageProv81::IDC_LIST));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ClippedListTexts(*list), std::vector<std::string>{}) << "every title and verdict shown whole";
}

TEST_F(CommandDelayPage, AStopwatchThatNeverStartsIsTimedTwiceThenFails)
{
    auto& page = OpenOn("2");
    page.List()->SetCheck(1, plat::FALSE);
    m_counts = {0, 0};
    plat::TestAnswerer answerer({plat::IDOK});
    Click(CPageProv81::IDC_START_STOP);
    RunToEnd(page);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_TRUE(m_counts.empty()) << "one retry";
    EXPECT_EQ(Row(page, 0), (std::vector<std::string>{"не прошла", "не изм", "не в допуске"}));
    EXPECT_EQ(Row(page, 1), std::vector<std::string>(3, "не изм"));
    EXPECT_EQ(page.m_nFailedCommands, 1);
}

TEST_F(CommandDelayPage, TooLittleVoltageStopsAfterFourTriesOfTheRelayPath)
{
    auto& page = OpenOn("2", 1.0);
    plat::TestAnswerer answerer({plat::IDOK, plat::IDOK});
    Click(CPageProv81::IDC_START_STOP);
    RunToEnd(page);
    EXPECT_FALSE(page.IsRunning());
    ASSERT_EQ(answerer.Texts().size(), 2u);
    EXPECT_EQ(answerer.Texts().back(), CPageProv81::kTooLittleVoltage);
    const auto sent = m_frame.Take();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Sent{UM_RELAYS, CMD_READ_INPUTS, 0}), 4);
    EXPECT_EQ(page.m_contactRelay.GetOnOffContact(), contact::CContact::kIdle);
}

TEST_F(CommandDelayPage, ClosingMidRunSwitchesTheGeneratorAndTheRelayOff)
{
    auto& page = OpenOn("2");
    plat::TestAnswerer answerer({plat::IDOK});
    Click(CPageProv81::IDC_START_STOP);
    for (int tick = 0; tick < 3; ++tick)
        page.Tick();
    ASSERT_TRUE(page.IsRunning());
    m_frame.Take();
    m_sheet.DestroyWindow();
    const auto sent = m_frame.Take();
    for (const Sent& off : {Sent{UM_LFGEN, CMD_OFF, CMD_OFF}, Sent{UM_RELAYS, CMD_OUTPUT_OFF, 0}})
        EXPECT_NE(std::find(sent.begin(), sent.end(), off), sent.end()) << off;
}

}  // namespace page_prov81_test
