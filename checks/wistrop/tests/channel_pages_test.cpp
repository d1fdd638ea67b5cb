// The HF cable and channel pages of checks 142, 143 and 144 on the recording frame: the
// prompted set-ups with the typed far-end values, one impedance result per Start against its
// norms, and the channel impedance Zк a fresh protocol shows and which Start resets.
#include "ChannelMeterAnswers.h"
#include "PageOnSheetTest.h"
#include "PageProv.h"

#include "PageProv122.h"
#include "PageProv132.h"
#include "PageProv142.h"
#include "PageProv143.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace channel_pages_test {

using pagetest::Sent;
using wistrop::CPageProv122;
using wistrop::CPageProv132;
using wistrop::CPageProv142;
using wistrop::CPageProv143;

constexpr int kNext = 1176;
constexpr int kStartStop = CPageProv::IDC_START_STOP;

class ChannelPages : public PageOnSheetTest {
protected:
    template <class Page>
    TickedPage<Page>& OpenPage(const std::vector<std::string>& cells = {})
    {
        auto page = std::make_unique<TickedPage<Page>>(&m_frame.m_host);
        for (size_t i = 0; i < cells.size(); ++i)
            page->m_strCell[i] = cells[i];
        m_frame.onMessage = [this](const Sent& s) { pagetest::AnswerChannelMeters(m_frame, s, m_readings); };
        m_pCells = &page->m_strCell;
        return Open(std::move(page));
    }
    std::vector<std::string> Cells(int first, int count) const
    {
        return {m_pCells->begin() + first, m_pCells->begin() + first + count};
    }
    // Ticks until one leaves the meters' ranges as they are: that tick did the page's work.
    template <class Page>
    void Settle(TickedPage<Page>& page)
    {
        m_frame.Take();
        for (int i = 0; i < 10; ++i) {
            page.Tick();
            const std::vector<Sent> sent = m_frame.Take();
            if (std::none_of(sent.begin(), sent.end(), [](const Sent& s) { return s.code == CMD_SET_RANGE_U || s.code == CMD_SET_RANGE_I; }))
                return;
        }
    }
    void Type(int id, const char* text) { m_pPage->SetDlgItemText(id, QString::fromUtf8(text)); }
    void Prompt(unsigned id) { m_answerer.Answer(plat::IDOK, plat::LoadString(id)); }

    plat::TestAnswerer m_answerer;
    std::vector<std::string>* m_pCells = nullptr;
    pagetest::ChannelReadings m_readings{0.1, 20.0, 1.5};
};

// Each set-up is measured after "Дальше" and two more ticks, none while the prompt holds;
// 20 V and 0.1 A with Uн 10 V on 75 Ω: 2 W, Pн 1.33 W, 1.76 dB; Rн "0" leaves Pн and Ак
// undetermined.
TEST_F(ChannelPages, CableAttenuationMeasuresEachSetUpAfterItsPrompt)
{
    auto& page = OpenPage<CPageProv122>();
    Prompt(CPageProv122::IDS_WITHOUT_FILTER);
    Prompt(CPageProv122::IDS_WITH_FILTER);
    Click(kStartStop);
    const long t2 = m_frame.m_setup.m_nTizm[2];
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_ON, t2},
                                                  {UM_HFMULT, CMD_SET_RANGE_U, 4},
                                                  {UM_HFMULT, CMD_ON, PART_VOLTMETER},
                                                  {UM_HFMULT, CMD_SET_RANGE_I, 2},
                                                  {UM_HFMULT, CMD_ON, PART_AMMETER}}));
    EXPECT_EQ(Cells(0, 14), std::vector<std::string>(14, "не изм."));
    EXPECT_FALSE(Enabled(1005) || Enabled(kNext));
    Settle(page);
    EXPECT_EQ(m_answerer.Texts().size(), 1u);
    EXPECT_TRUE(Enabled(kNext) && Enabled(1005) && Enabled(1006));
    EXPECT_FALSE(Enabled(1012));
    page.Tick();
    EXPECT_TRUE(m_frame.Take().empty()) << "the ticks wait for the user";
    Type(1005, "10");
    Type(1006, "75");
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "wistrop_page_122_running.png"));
    Click(kNext);
    page.Tick();
    EXPECT_EQ(Cells(0, 1), std::vector<std::string>{"не изм."}) << "the meter settles";
    page.Tick();
    EXPECT_EQ(Cells(0, 7), (std::vector<std::string>{"100.00", "20.00", "2.00", "1.33", "1.76", "10", "75"}));
    EXPECT_FALSE(Enabled(1005) || Enabled(1006));

    page.Tick();
    page.Tick();
    EXPECT_EQ(m_answerer.Texts().size(), 2u);
    EXPECT_TRUE(Enabled(1012) && Enabled(1013));
    Type(1012, "10");
    Type(1013, "0");
    Click(kNext);
    for (int i = 0; i < 4 && page.IsRunning(); ++i)
        page.Tick();
    EXPECT_FALSE(page.IsRunning()) << "the page stops after the second set-up";
    EXPECT_EQ(Cells(7, 7), (std::vector<std::string>{"100.00", "20.00", "2.00", "не опр.", "не опр.", "10", "0"}));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "wistrop_page_122.png"));
}

// A Stop at the second prompt disables the typed edits and "Дальше" and keeps the first
// set-up's results.
TEST_F(ChannelPages, CableAttenuationStoppedMidwayKeepsItsCells)
{
    auto& page = OpenPage<CPageProv122>();
    Prompt(CPageProv122::IDS_WITHOUT_FILTER);
    Prompt(CPageProv122::IDS_WITH_FILTER);
    Click(kStartStop);
    Settle(page);
    Type(1005, "10");
    Type(1006, "75");
    Click(kNext);
    for (int i = 0; i < 4; ++i)
        page.Tick();
    ASSERT_TRUE(Enabled(1012));
    Click(kStartStop);
    for (int id : {1005, 1006, 1012, 1013, kNext})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(Cells(0, 5), (std::vector<std::string>{"100.00", "20.00", "2.00", "1.33", "1.76"}));
}

// One result per Start after the prompt; the power at least 2 W, Zк 50 … 150 Ω, both ends in.
TEST_F(ChannelPages, CableImpedanceJudgesPowerAndImpedance)
{
    struct Case {
        double voltage, current;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {10.0, 0.2, {"200.00", "10.00", "2.00", "33.01", "в допуске", "50.00", "в допуске"}},
        {15.0, 0.1, {"100.00", "15.00", "1.50", "31.76", "не в допуске", "150.00", "в допуске"}},
        {9.98, 0.2, {"200.00", "9.98", "2.00", "33.00", "не в допуске", "49.90", "не в допуске"}},
        {20.0, 0.1, {"100.00", "20.00", "2.00", "33.01", "в допуске", "200.00", "не в допуске"}},
    };
    auto& page = OpenPage<CPageProv132>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voltage);
        m_readings.voltage = c.voltage;
        m_readings.current = c.current;
        Prompt(CPageProv132::IDS_START_TRANSMITTER);
        const size_t prompts = m_answerer.Texts().size();
        Click(kStartStop);
        EXPECT_EQ(m_answerer.Texts().size(), prompts + 1) << "the prompt comes at Start";
        EXPECT_EQ(Cells(0, 7), std::vector<std::string>(7, "не изм."));
        Settle(page);
        EXPECT_EQ(Cells(0, 1), std::vector<std::string>{"не изм."}) << "the meter settles";
        page.Tick();
        EXPECT_FALSE(page.IsRunning());
        EXPECT_EQ(Cells(0, 7), c.cells);
    }
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "wistrop_page_132.png"));
}

// A fresh protocol's Zк shows 75 Ω; check 144's own-transmitter Start resets it, and its Uпрм
// 1.5 V typed with Zк 75 gives 0.03 W against 2 W: 18.24 dB.
TEST_F(ChannelPages, OwnTransmitterResetsZkAndWorksOutTheAttenuation)
{
    auto& page = OpenPage<CPageProv142>({"T1", "T2", "T3", "T4", "T5", "T6", "T7", "Т8"});
    EXPECT_EQ(Text(1007), "75");
    Prompt(CPageProv142::IDS_FAR_END_RECEIVER);
    Click(kStartStop);
    EXPECT_EQ(Cells(0, 8), std::vector<std::string>(8, "не изм."));
    Settle(page);
    EXPECT_TRUE(Enabled(1005) && Enabled(1007) && Enabled(kNext));
    Type(1005, "1.5");
    Type(1007, "75");
    Click(kNext);
    for (int i = 0; i < 4 && page.IsRunning(); ++i)
        page.Tick();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(Cells(0, 6), (std::vector<std::string>{"100.00", "20.00", "2.00", "0.03", "18.24", "1.5"}));
    EXPECT_FALSE(Enabled(1005) || Enabled(1007) || Enabled(kNext));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "wistrop_page_142.png"));
}

// The far-end transmitter's page keeps Zк at Start and tunes the selective voltmeter's range
// 3; 1.5 V with the typed 200 mA at 15 V gives 3 W against 0.03 W: 20 dB.
TEST_F(ChannelPages, FarTransmitterKeepsZkAndWorksOutTheAttenuation)
{
    auto& page = OpenPage<CPageProv143>({"T9", "T10", "T11", "T12", "T13", "T14", "T15", "T16"});
    EXPECT_EQ(Text(1007), "75");
    Prompt(CPageProv143::IDS_FAR_END_TRANSMITTER);
    Click(kStartStop);
    EXPECT_EQ(m_frame.m_selv.m_nRange.Get(), 3);
    EXPECT_EQ(Cells(0, 8), (std::vector<std::string>{"не изм.", "не изм.", "не изм.", "не изм.", "не изм.",
                                                      "не изм.", "не изм.", "75"}));
    Settle(page);
    EXPECT_TRUE(Enabled(1000) && Enabled(1001) && Enabled(1007));
    Type(1000, "200");
    Type(1001, "15");
    Click(kNext);
    for (int i = 0; i < 4 && page.IsRunning(); ++i)
        page.Tick();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(Cells(0, 8), (std::vector<std::string>{"200", "15", "3.00", "0.03", "20.00", "1.50", "не изм.", "75"}));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "wistrop_page_143.png"));
}

// With no positive level the results stay unmeasured.
TEST_F(ChannelPages, FarTransmitterWithoutALevelComputesNothing)
{
    auto& page = OpenPage<CPageProv143>({"", "", "", "", "", "", "", "75"});
    m_readings.level = 0.0;
    Prompt(CPageProv143::IDS_FAR_END_TRANSMITTER);
    Click(kStartStop);
    Settle(page);
    Type(1000, "200");
    Type(1001, "15");
    Click(kNext);
    for (int i = 0; i < 20 && page.IsRunning(); ++i)
        page.Tick();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(Cells(2, 4), std::vector<std::string>(4, "не изм."));
}

}  // namespace channel_pages_test
