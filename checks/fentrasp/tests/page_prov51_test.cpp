// Check 135's page in its sheet on a recording frame that answers the LF multimeter: the walk
// through the ticked supply blocks (220 V first), the prompts of each position, the meter's
// ranges as the sub-steps change, "Записать" storing the sub-step's rows against their norms,
// and "Выберите предел" with no box ticked.
#include "CheckSheet.h"
#include "FentraspChecks.h"
#include "PageProtocolView.h"
#include "PageProv51.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>

namespace page_prov51_test {

using fentrasp::CPageProv51;
using pagetest::Sent;

// Drives a real page through its own commands and timer messages, with no hardware and no waiting.
// The fixture builds the sheet, finds the page in it and plays the multimeter: a read command the
// page sends is answered by writing the fixture's current values into the frame's instrument data.
// Tests then compare the messages the frame recorded, the prompts the answerer collected, and the
// page's cells, norms and colours. A new reading reaches a cell only in this order: set the value,
// tick the timer, press the record button.
constexpr int kBack = 1167, kNext = 1166, kRecord = 1168;

class Page51 : public testing::Test {
protected:
    Page51()
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // the LF multimeter: 100 ms
        // The values are looked up when the read command arrives, so a test can change m_dVolts or
        // m_dHertz in mid-run and the next tick picks them up.
        m_frame.onMessage = [this](const Sent& sent) {
            if (sent.message != UM_LFMULT)
                return;
            if (sent.code == CMD_READ_U)
                m_frame.m_pribor.m_LMult.m_dU = m_dVolts;
            else if (sent.code == CMD_READ_I)
                m_frame.m_pribor.m_LMult.m_dI = 0.412;
            else if (sent.code == CMD_READ_F_U)
                m_frame.m_pribor.m_LMult.m_dFreqU = m_dHertz;
        };
        m_frame.m_pribor.m_LMult.m_nRangeU = 3;
        m_pSheet = std::make_unique<CCheckSheet>(*fentrasp::FentraspCheckTable().FindSheet(135),
                                                 fentrasp::FentraspCheckTable().scheme, &m_frame, false,
                                                 CPageContext{m_frame.m_host, m_view});
        EXPECT_TRUE(m_pSheet->CreateModeless("#32770"));
        for (auto& page : m_pSheet->Pages())
            if (auto* made = dynamic_cast<CPageProv51*>(page.get()))
                m_pPage = made;
        m_pSheet->SetActivePage(m_pPage);
        // Drops the messages recorded while the sheet was being set up, so that a test's first
        // Take() holds only what its own clicks caused.
        m_frame.Take();
        // The answers are queued ahead because a walk raises prompts at many positions; 80 is a
        // generous supply, not an expected count.
        for (int i = 0; i < 80; ++i)
            m_answerer.Answer(plat::IDOK);
    }
    ~Page51() override
    {
        if (m_pSheet->GetSafeHwnd())
            m_pSheet->DestroyWindow();
    }
    void TickBoxes(const std::vector<bool>& boxes)
    {
        // Box i has the id kFirstSupplyBox + i, in the order 176, 220, 242 V.
        for (size_t box = 0; box < boxes.size(); ++box)
            m_pPage->CheckDlgButton(CPageProv51::kFirstSupplyBox + int(box), boxes[box] ? 1 : 0);
    }
    void Click(int id) { m_pPage->SendCommand(unsigned(id)); }
    bool Enabled(int id) const { return m_pPage->GetDlgItem(id)->isEnabled(); }
    void Timer() { m_pPage->SendMessage(plat::WM_TIMER, m_pPage->m_nTimerId, 0); }

    pagetest::RecordingPageFrame m_frame;
    CCheckProfile m_profile;
    ProtocolData m_table{m_profile};
    CPageProtocolView m_view{m_table, {}};
    // Declared after the frame, table and view it is built on, so it is destroyed before them.
    std::unique_ptr<CCheckSheet> m_pSheet;
    CPageProv51* m_pPage = nullptr;
    plat::TestAnswerer m_answerer;
    double m_dVolts = 8.0, m_dHertz = 50.0;
};

// The walk's neighbours for the ticked blocks: 220 V, then 176 V, then 242 V, each only while
// its box is ticked.
TEST_F(Page51, TheWalkRunsThroughTheTickedBlocks)
{
    // Positions 1 to 12 are the 176 V block, 13 to 24 the 220 V and 25 to 36 the 242 V, while 0
    // means no neighbour. With 176 and 220 V ticked, 24 goes forward to 1 and 12 ends the walk.
    const struct {
        std::vector<bool> boxes;  // 176, 220, 242 V
        int position, forward, back;
    } cases[] = {
        {{true, true, false}, 24, 1, 23},  {{true, true, false}, 1, 2, 24},   {{true, true, false}, 12, 0, 11},
        {{false, true, true}, 24, 25, 23}, {{true, false, true}, 25, 26, 12}, {{false, true, true}, 25, 26, 24},
        {{false, false, true}, 25, 26, 0}, {{false, false, true}, 36, 0, 35}, {{true, true, true}, 13, 14, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        TickBoxes(c.boxes);
        EXPECT_EQ(m_pPage->Neighbour(c.position, +1), c.forward);
        EXPECT_EQ(m_pPage->Neighbour(c.position, -1), c.back);
    }
}

// Only 242 V: the start at position 25 with its supply and state prompt, "Назад" off there, the
// meter's ranges at each sub-step, "Дальше" off at 36; the norms' bounds on "Записать".
TEST_F(Page51, Only242VStartsAt25AndTheNormsJudgeTheRecords)
{
    TickBoxes({false, false, true});
    Click(CCheckPageIds::Dastrel().nStartStop);
    ASSERT_TRUE(m_pPage->IsRunning());
    EXPECT_EQ(m_pPage->Position(), 25);
    EXPECT_EQ(m_answerer.Texts().at(0), "Установите напряжение 1,1Uпит=242В\nDODO - выключить, DUVU - выключить");
    EXPECT_FALSE(Enabled(kBack));
    EXPECT_TRUE(Enabled(kNext));
    EXPECT_FALSE(Enabled(kRecord));
    // The whole list is compared, order included; 2344 is the m_nTizm[1] set in the fixture.
    const std::vector<Sent> start = {{UM_LFMULT, CMD_ON, 2344},        {UM_LFMULT, CMD_SET_RANGE_U, 4},
                                     {UM_LFMULT, CMD_SET_RANGE_I, 2},  {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                     {UM_LFMULT, CMD_ON, PART_AMMETER}, {UM_LFMULT, CMD_ON, PART_FREQ_U},
                                     {UM_LFMULT, CMD_RESTART_FREQ, 0}};
    EXPECT_EQ(m_frame.Take(), start);
    Timer();
    EXPECT_TRUE(m_frame.Take().empty()) << "no readings while the operator types";

    Click(kNext);  // 26: "~220 В"
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_SET_RANGE_U, 4}, {UM_LFMULT, CMD_RESTART_FREQ, 0}}));
    EXPECT_EQ(m_answerer.Texts().back(), "Подключите НЧ вольтметр к вых. гнёздам \"~220 В\"");
    Click(kNext);  // 27: "ВЫХ ЗГ"
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_SET_RANGE_U, 3}, {UM_LFMULT, CMD_RESTART_FREQ, 0}}));
    // Cell 6 * 7 + 5 = 47 takes the frequency and cell 46 the voltage. 53.0 and 47.0 Hz pass,
    // 53.05 does not. The loop ends on 47.0, which is the text expected in the cell below.
    for (const auto& [hertz, passes] : {std::pair{53.0, true}, std::pair{53.05, false}, std::pair{47.0, true}}) {
        m_dHertz = hertz;
        Timer();
        Click(kRecord);
        EXPECT_EQ(m_pPage->Norms()[6 * 7 + 5], passes) << hertz;
    }
    EXPECT_EQ(m_pPage->m_strCell[6 * 7 + 4], "8.00");
    EXPECT_EQ(m_pPage->m_strCell[6 * 7 + 5], "47.0");
    // Both readings now miss their norms, which sets up the colour checks on cells 46 and 47.
    m_dVolts = 12.01;
    m_dHertz = 53.05;
    Timer();
    Click(kRecord);
    EXPECT_FALSE(m_pPage->Norms()[6 * 7 + 4]);
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "fentrasp_page_51_running.png"));
    // A cell's control has the id 1000 plus its index. During the run this failed cell is blue;
    // the red of a failed cell is checked after the stop.
    EXPECT_EQ(m_pPage->GetDlgItem(1000 + 6 * 7 + 4)->palette().color(QPalette::Base), QColor(0, 0, 255));
    // Ends at 36 because that position has no forward neighbour, as the button's state shows.
    while (Enabled(kNext))
        Click(kNext);
    EXPECT_EQ(m_pPage->Position(), 36);
    EXPECT_TRUE(Enabled(kBack));
    Click(CCheckPageIds::Dastrel().nStartStop);
    EXPECT_FALSE(m_pPage->IsRunning());
    EXPECT_EQ(m_pPage->GetDlgItem(1000 + 6 * 7 + 5)->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(m_frame.Sent_().back(), (Sent{UM_LFMULT, CMD_OFF, CMD_OFF}));
}

TEST_F(Page51, NoSupplyTickedAsksToChooseOne)
{
    TickBoxes({false, false, false});
    Click(CCheckPageIds::Dastrel().nStartStop);
    EXPECT_FALSE(m_pPage->IsRunning());
    // Comparing the full list also proves that no supply prompt followed the refusal.
    EXPECT_EQ(m_answerer.Texts(), std::vector<std::string>{"Выберите предел"});
    EXPECT_TRUE(m_frame.Take().empty());
}

}  // namespace page_prov51_test
