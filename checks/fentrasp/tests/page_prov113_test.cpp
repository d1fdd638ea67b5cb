// Check 141's page in its sheet on a recording frame: the stop-watch's request written before it
// is switched on and relay 0 closed after, the count the host leaves turned into milliseconds,
// and a command without a result within 5 s given up as "----" before the next command.
#include "CheckSheet.h"
#include "CommandDialogs.h"
#include "FentraspChecks.h"
#include "PageProtocolView.h"
#include "PageProv113.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace page_prov113_test {

using fentrasp::CPageProv113;
using pagetest::Sent;

// The text must match the page's message box character for character, since the tests both queue
// the answer under it and compare the texts shown.
std::string Prompt(int command)
{
    return std::to_string(command) + " команда. Соберите схему. Подключитесь к необходимому реле УПР";
}

// Opens the sheet of check 141 on the recording frame and drives it by hand: button commands,
// timer ticks and the frame's own clock, so no test waits in real time.
class Page113 : public testing::Test {
protected:
    Page113()
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // the LF multimeter: 100 ms
        m_frame.m_setup.m_dOperTokUMax = 15.0;
        m_frame.m_setup.m_dLGenUMax = 10.0;
        // At 256000 Hz a count of 1 ms is 256 clock periods, so a count of 50 must show as "50".
        m_frame.m_setup.m_dTimerClockFreq = 256000.0;  // a count is 1 ms
        // The record is copied at the moment of the switch-on, so whatever the page wrote later
        // would be missing from the copy. Zeroing the result fields keeps one command's count from
        // being taken for the next one's.
        m_frame.onMessage = [this](const Sent& sent) {
            if (sent.message == UM_STOPWATCH && sent.code == CMD_ON) {
                std::memcpy(m_record, &m_frame.m_msec, sizeof m_record);
                m_frame.m_pribor.m_MSec.m_nAux12 = 0;
                m_frame.m_pribor.m_MSec.m_nAux18 = 0;
            }
        };
        m_pSheet = std::make_unique<CCheckSheet>(*fentrasp::FentraspCheckTable().FindSheet(141),
                                                 fentrasp::FentraspCheckTable().scheme, &m_frame, false,
                                                 CPageContext{m_frame.m_host, m_view});
        EXPECT_TRUE(m_pSheet->CreateModeless("#32770"));
        for (auto& page : m_pSheet->Pages())
            if (auto* made = dynamic_cast<CPageProv113*>(page.get()))
                m_pPage = made;
        m_pSheet->SetActivePage(m_pPage);
        // Drops what the opening itself sent, leaving only the run's messages to search.
        m_frame.Take();
    }
    ~Page113() override
    {
        // The window goes while the frame and the view it was given still exist.
        if (m_pSheet->GetSafeHwnd())
            m_pSheet->DestroyWindow();
    }
    void Tick(int command)
    {
        // Setting the box alone tells the page nothing; the command after it does. Commands count
        // from 1, so command 3 is the first box's id plus 2.
        m_pPage->CheckDlgButton(fentrasp::kFirstCommandBox + command - 1, 1);
        m_pPage->SendCommand(unsigned(fentrasp::kFirstCommandBox + command - 1));
    }
    void Timer() { m_pPage->SendMessage(plat::WM_TIMER, m_pPage->m_nTimerId, 0); }
    // Reads a field by its byte offset through a copy, which needs no alignment. The offset plus
    // the size of T must stay within the record.
    template <class T>
    T At(size_t offset) const
    {
        T value;
        std::memcpy(&value, m_record + offset, sizeof value);
        return value;
    }

    pagetest::RecordingPageFrame m_frame;
    CCheckProfile m_profile;
    ProtocolData m_table{m_profile};
    CPageProtocolView m_view{m_table, {}};
    // Declared after the frame and the view, so it is destroyed before them.
    std::unique_ptr<CCheckSheet> m_pSheet;
    // Owned by the sheet.
    CPageProv113* m_pPage = nullptr;
    plat::TestAnswerer m_answerer;
    unsigned char m_record[sizeof(halvorsk::tagMSEC_W)] = {};
};

TEST_F(Page113, TheRequestPrecedesTheStopwatchAndTheCountGivesTheDuration)
{
    Tick(3);
    Tick(6);
    m_answerer.Answer(plat::IDOK, Prompt(3));
    m_answerer.Answer(plat::IDOK, Prompt(6));
    m_pPage->SendCommand(unsigned(CCheckPageIds::Dastrel().nStartStop));
    Timer();
    // Commands 1 and 2 are not ticked and are passed over.
    ASSERT_EQ(m_pPage->Index(), 3);
    Timer();  // the prompt
    // The non-zero values prove that the copy was taken; an untouched record is all zeros.
    EXPECT_EQ(At<int>(8), 1);
    EXPECT_EQ(At<int>(12), 0);
    EXPECT_EQ(At<double>(16), 0.0);
    EXPECT_EQ(At<int>(24), 1);
    EXPECT_EQ(At<int>(28), 1);
    EXPECT_EQ(At<int>(32), 0);
    EXPECT_EQ(At<int>(36), 0);
    EXPECT_EQ(At<double>(40), 5.0);
    EXPECT_EQ(At<int>(48), 2);
    EXPECT_EQ(At<int>(52), 2);
    EXPECT_EQ(At<int>(56), 1);
    EXPECT_EQ(At<int>(60), 0);
    EXPECT_EQ(At<double>(64), 50.0);
    EXPECT_EQ(At<double>(72), 100000.0);
    EXPECT_EQ(At<double>(80), 10.0);
    const std::vector<Sent>& sent = m_frame.Sent_();
    const auto on = std::find(sent.begin(), sent.end(), Sent{UM_STOPWATCH, CMD_ON, 0});
    EXPECT_EQ(on, sent.end()) << "the record's address, not 0";
    // Searched by message and code alone, because the third value is an address. The relay is then
    // looked for from this point on, which fixes the order.
    const auto armed = std::find_if(sent.begin(), sent.end(),
                                    [](const Sent& s) { return s.message == UM_STOPWATCH && s.code == CMD_ON; });
    ASSERT_NE(armed, sent.end());
    EXPECT_NE(std::find(armed, sent.end(), Sent{UM_RELAYS, CMD_OUTPUT_ON, 0}), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{UM_LFGEN, CMD_SET_LEVEL_LF, 4500}), sent.end());

    // The result of command 3 as the host would leave it: 50 counts give "50" in cell 2, and the
    // same tick moves on to command 4.
    m_frame.m_pribor.m_MSec.m_nAux12 = 1;
    m_frame.m_pribor.m_MSec.m_nAux18 = 50;
    Timer();
    EXPECT_EQ(m_pPage->m_strCell[2], "50");
    EXPECT_EQ(m_pPage->Index(), 4);
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "fentrasp_page_113_running.png"));

    // Command 6 never starts: after 5 s its cell reads "----" and the run ends.
    for (int i = 0; i < 3 && m_pPage->Index() != 6; ++i)
        Timer();
    Timer();  // the prompt
    ASSERT_EQ(m_pPage->Index(), 6);
    // Cleared so that the stop-watch's switch-off found below belongs to command 6 and not to
    // command 3.
    m_frame.Take();
    m_frame.m_clock.Advance(5100);
    Timer();
    EXPECT_EQ(m_pPage->m_strCell[5], "----");
    EXPECT_NE(std::find(m_frame.Sent_().begin(), m_frame.Sent_().end(), Sent{UM_STOPWATCH, CMD_OFF, 0}),
              m_frame.Sent_().end());
    // The bound keeps a page that never stops from hanging the test.
    for (int i = 0; i < 20 && m_pPage->IsRunning(); ++i)
        Timer();
    EXPECT_FALSE(m_pPage->IsRunning());
    EXPECT_EQ(m_pPage->m_strCell[0], "не изм.");
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{Prompt(3), Prompt(6)}));
    const std::vector<Sent>& stop = m_frame.Sent_();
    for (const Sent& off : {Sent{UM_LFGEN, CMD_OFF, CMD_OFF}, Sent{UM_RELAYS, CMD_OUTPUT_OFF, 0},
                            Sent{UM_STOPWATCH, CMD_OFF, CMD_OFF}})
        EXPECT_NE(std::find(stop.begin(), stop.end(), off), stop.end()) << off;
}

}  // namespace page_prov113_test
