// The command timing page of the АКА receivers over a recording frame on the manual clock, the
// test playing the receiver's inputs and the stop-watch: the rows from the header's command
// count, each row's input chosen from the list under its cell, the stop-watch's request, the
// count turned into milliseconds, the band it starts in, and the messages of an input that
// never changes.
#include "AkaPageProv91.h"
#include "AkaReceiverProfile.h"
#include "AkaReceiverStrings.h"

#include "CommandList.h"
#include "ListTexts.h"
#include "PageProtocolView.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QApplication>
#include <QListWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

// The receivers' messages, so that each box shows its own text.
ZEMIL_RESOURCES(command_timing_test, plat::ModuleKind::library) { aka::AddReceiverStrings(resources); }

namespace command_timing_test {

using aka::CPageProv91;
using pagetest::Sent;

class Page : public CPageProv91 {
public:
    using CPageProv91::CPageProv91;
    // One millisecond of the poll.
    void Poll(pagetest::RecordingPageFrame& frame)
    {
        frame.m_clock.Advance(1);
        SendMessage(plat::WM_TIMER, CStopwatchArming::kPollTimer, 0);
    }
};

class CommandTimingTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[1] = 2344;
        m_frame.m_setup.m_nTizm[2] = 2344;
        m_frame.m_setup.m_dTimerClockFreq = 6000000.0;
        m_frame.onMessage = [this](const Sent& s) {
            if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS)
                m_frame.m_pribor.m_DigInOut.m_nInputs = m_nInputs;
        };
        Header(1, "24");
    }
    void TearDown() override
    {
        if (m_sheet.GetSafeHwnd())
            m_sheet.DestroyWindow();
    }
    void Header(int cell, const std::string& text) { ASSERT_TRUE(SetProtocolValue(m_table, 2, cell, text)); }
    void Open()
    {
        m_page.Attach({m_frame.m_host, m_view});
        m_sheet.AddPage(&m_page);
        ASSERT_TRUE(m_sheet.CreateModeless("#32770"));
        m_sheet.resize(m_sheet.sizeHint());
        m_page.m_pFrame = &m_frame;
        m_frame.Take();
    }
    void TickOnly(int row)
    {
        for (int r = 0; r < m_page.m_nRows; ++r)
            m_page.List()->SetCheck(r, r == row);
    }
    void Start()
    {
        m_answerer.Answer(plat::IDOK, plat::LoadString(CPageProv91::kPressStart));
        m_page.SendCommand(CPageProv91::IDC_START_STOP);
    }
    template <class T>
    T At(int offset) const
    {
        T value;
        std::memcpy(&value, reinterpret_cast<const char*>(&m_frame.m_msec) + offset, sizeof value);
        return value;
    }
    std::string Cell(int row) const { return m_page.m_strCell[size_t(CPageProv91::TimeCell(row))]; }

    const CCheckProfile m_profile = aka::AkaReceiverProfile();
    ProtocolData m_table{m_profile};
    const CPageProtocolView m_view{m_table, {}};
    pagetest::RecordingPageFrame m_frame;
    plat::TestAnswerer m_answerer;
    Page m_page{&m_frame.m_host};
    plat::CPropertySheet m_sheet{QStringLiteral("Параметры команд"), &m_frame};
    // The input word as the instrument reads it: a closed input 0. Every output closed.
    uint32_t m_nInputs = 0;
};

// "16": sixteen rows, the odd commands on D1 and the even on D2; "D5" chosen for ПА3 makes its
// input check (D5 closed, every other open) and its request use input 4. The request's record, the generator at F0 + 3060 Hz
// and then at ПА3's 1380 Hz above F0; a count of 30 000 at a 6 MHz clock is 1280.0 ms.
TEST_F(CommandTimingTest, TheRowsInputIsCheckedTimedAndItsCountTurnedIntoMilliseconds)
{
    Header(0, "16");
    Open();
    EXPECT_EQ(m_page.windowTitle(), "Параметры команд");
    ASSERT_EQ(m_page.List()->GetItemCount(), 16);
    EXPECT_EQ(m_page.List()->GetItemText(15, 0).toStdString(), "ПА16");
    EXPECT_EQ(m_page.List()->GetItemText(1, 2).toStdString(), "D2");
    m_page.OpenInputList(2);
    ASSERT_TRUE(m_page.InputList()->isVisible());
    EXPECT_EQ(m_page.InputList()->count(), 16);
    EXPECT_EQ(m_page.InputList()->currentRow(), 0);
    m_page.ChooseInput(4);
    EXPECT_FALSE(m_page.InputList()->isVisible());
    EXPECT_EQ(m_page.List()->GetItemText(2, 2).toStdString(), "D5");
    TickOnly(2);
    m_nInputs = 0xFFFF & ~(1u << 4);
    Start();
    ASSERT_TRUE(m_page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_ON, 0}, {UM_HFGEN, CMD_ON, 2344},
                                                 {UM_HFGEN, CMD_SET_LEVEL_HF, 5000},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 2706000},
                                                 {UM_RELAYS, CMD_READ_INPUTS, 0},
                                                 {UM_STOPWATCH, CMD_ON, plat::LPARAM(&m_frame.m_msec)},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 2538000}}));
    const int ints[][2] = {{8, 1}, {12, 0}, {24, 1}, {28, 1}, {32, 4}, {36, 4}, {48, 2}, {52, 2}, {56, 1}, {60, 0}};
    for (const auto& [offset, value] : ints)
        EXPECT_EQ(At<int>(offset), value) << offset;
    const double doubles[][2] = {{16, 0.0}, {40, 2.0}, {64, 50.0}, {72, 100000.0}, {80, 10.0}};
    for (const auto& [offset, value] : doubles)
        EXPECT_EQ(At<double>(int(offset)), value) << offset;
    m_page.Poll(m_frame);
    m_frame.m_pribor.m_MSec.m_nAux12 = 1;
    for (int ms = 0; ms < 50; ++ms)
        m_page.Poll(m_frame);
    const double live = std::atof(Cell(2).c_str());
    EXPECT_GE(live, 49.0) << "the time since the start, live";
    EXPECT_EQ(Cell(2), plat::Format("%0.1f", live));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "aka_command_timing_running.png"));
    EXPECT_EQ(ClippedListTextsIn(m_sheet), std::vector<std::string>{}) << "the list shows its texts whole";
    m_frame.m_pribor.m_MSec.m_nAux18 = 30000;
    m_page.Poll(m_frame);
    EXPECT_EQ(Cell(2), "1280.0");
    EXPECT_FALSE(m_page.IsRunning()) << "the only ticked row";
    const std::vector<Sent>& sent = m_frame.Sent_();
    EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{UM_STOPWATCH, CMD_OFF, 0}), sent.end());
    EXPECT_EQ(m_answerer.Texts().size(), 1u);
}

// Before the stop-watch is armed: F0 below 24 000 or above 2 500 000 Hz starts nothing, silently;
// ПА1's output open on D1 is a wrong connection; Cancel at the prompt stops.
TEST_F(CommandTimingTest, NothingIsArmedOutsideTheBandOnAnOpenInputOrAfterCancel)
{
    Open();
    for (const char* band : {"23.9", "2500.1"}) {
        Header(1, band);
        m_page.SendCommand(CPageProv91::IDC_START_STOP);
        EXPECT_FALSE(m_page.IsRunning()) << band;
    }
    EXPECT_TRUE(m_frame.Take().empty());
    Header(1, "2500");
    m_nInputs = 0b01;
    m_answerer.Answer(plat::IDOK, plat::LoadString(CPageProv91::kPressStart));
    m_answerer.Answer(plat::IDOK, plat::LoadString(CPageProv91::kWrongConnection));
    m_page.SendCommand(CPageProv91::IDC_START_STOP);
    EXPECT_FALSE(m_page.IsRunning());
    m_answerer.Answer(plat::IDCANCEL, plat::LoadString(CPageProv91::kPressStart));
    m_page.SendCommand(CPageProv91::IDC_START_STOP);
    EXPECT_FALSE(m_page.IsRunning());
    for (const Sent& s : m_frame.Sent_())
        EXPECT_FALSE(s.message == UM_STOPWATCH && s.code == CMD_ON) << "never armed";
    EXPECT_EQ(m_answerer.Texts().size(), 3u);
}

// 2 s after arming without a start: 1132 names the input; started but without a count: 1133,
// the cell keeping the time shown last.
TEST_F(CommandTimingTest, AnInputThatNeverChangesIsNamed)
{
    Open();
    TickOnly(1);
    Start();
    m_answerer.Answer(plat::IDOK, plat::Format(plat::LoadString(CPageProv91::kNoStart).c_str(), 2));
    for (int ms = 0; ms < 2100 && m_page.IsRunning(); ++ms)
        m_page.Poll(m_frame);
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_answerer.Texts().size(), 2u);

    Start();
    m_answerer.Answer(plat::IDOK, plat::Format(plat::LoadString(CPageProv91::kNoStop).c_str(), 2));
    m_page.Poll(m_frame);
    m_frame.m_pribor.m_MSec.m_nAux12 = 1;
    for (int ms = 0; ms < 2100 && m_page.IsRunning(); ++ms)
        m_page.Poll(m_frame);
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_answerer.Texts().size(), 4u);
    EXPECT_NE(Cell(1), "T5");
    EXPECT_GT(std::atof(Cell(1).c_str()), 1990.0);
}

}  // namespace command_timing_test
