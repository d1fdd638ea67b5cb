// The discriminator's page of check 153 on a recording frame: the rows the boxes choose with
// their sockets asked for, a negative reading that asks for the leads to be swapped and turns
// the sign of what follows, and the sign kept into the next run.
#include "RecordedPage.h"

#include "PageProv232.h"

namespace discriminator_page_test {

using pagetest::Sent;
using Page = CDiscriminatorPage;

constexpr char kSockets16[] = "Подключитесь к гнездам 1_6 дискриминатора";
constexpr char kSockets12[] = "Подключитесь к гнездам 1_2 дискриминатора";
constexpr char kPolarity[] = "Измените полярность на входе НЧ вольтметра";

class Page232 : public RecordedPage<second_line::CPageProv232> {
protected:
    void Boxes(bool first, bool second)
    {
        m_page.CheckDlgButton(Page::IDC_FIRST_ROW, first);
        m_page.CheckDlgButton(Page::IDC_FIRST_ROW + 1, second);
    }
    // Ticks reading the values in turn.
    void Read(std::initializer_list<double> volts)
    {
        for (double v : volts)
            TickReading(v);
    }
};

// Both rows: cells 0-6 on the sockets 1-6 (the meter restarted once the user has connected to
// them), then the sockets 1-2 asked for, the meter restarted with 1 and the generator back at
// 3000 Hz for cell 7.
TEST_F(Page232, BothRowsOneAfterTheOther)
{
    m_answerer.Answer(plat::IDOK, kSockets16);
    m_answerer.Answer(plat::IDOK, kSockets12);
    Click(Page::IDC_START_STOP);
    ASSERT_TRUE(m_page.IsRunning());
    EXPECT_EQ(m_frame.Take(),
              (std::vector<Sent>{{UM_LFMULT, CMD_ON, 2344}, {UM_LFMULT, CMD_SET_RANGE_U, 2},
                                 {UM_LFMULT, CMD_RESTART_FREQ, 0}, {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                 {UM_LFGEN, CMD_ON, 2344}, {UM_LFGEN, CMD_SET_LEVEL_LF, 1400},
                                 {UM_LFGEN, CMD_SET_FREQ_LF, 300000}, {UM_LFMULT, CMD_RESTART_FREQ, 0}}));
    EXPECT_EQ(m_answerer.Texts(), std::vector<std::string>{kSockets16});
    Read({0.1, 0.2, 0.3, 0.4, 0.5, 0.6});
    m_frame.Take();
    TickReading(0.7);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_READ_U, 0}, {UM_LFMULT, CMD_RESTART_FREQ, 1},
                                                 {UM_LFGEN, CMD_SET_FREQ_LF, 300000}}));
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{kSockets16, kSockets12}));
    EXPECT_EQ(m_page.m_nPoint, 8);
    Read({1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7});
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_page.m_strCell[0], "0.100");
    EXPECT_EQ(m_page.m_strCell[6], "0.700");
    EXPECT_EQ(m_page.m_strCell[7], "1.100");
    EXPECT_EQ(m_page.m_strCell[13], "1.700");
}

// One row only: the first alone stops after cell 6; the second alone starts at cell 7 with its
// sockets and the meter restarted with 1; neither does not start.
TEST_F(Page232, TheBoxesChooseTheRows)
{
    Boxes(true, false);
    m_answerer.Answer(plat::IDOK, kSockets16);
    Click(Page::IDC_START_STOP);
    Read({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7});
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_page.m_strCell[7], "");

    Boxes(false, true);
    m_answerer.Answer(plat::IDOK, kSockets12);
    m_frame.Take();
    Click(Page::IDC_START_STOP);
    EXPECT_EQ(m_page.m_nPoint, 8);
    EXPECT_EQ(m_frame.Sent_().at(2), (Sent{UM_LFMULT, CMD_RESTART_FREQ, 1}));
    Read({1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7});
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_page.m_strCell[13], "1.700");

    Boxes(false, false);
    m_frame.Take();
    Click(Page::IDC_START_STOP);
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_TRUE(m_frame.Take().empty());
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{kSockets16, kSockets12}));
}

// A negative reading is not stored: the leads are to be swapped, the point is read again and
// stored with a minus sign, as every later point, until the next negative reading; the sign
// stays with the page into its next run.
TEST_F(Page232, ANegativeReadingSwapsTheLeadsAndTurnsTheSign)
{
    Boxes(true, false);
    m_answerer.Answer(plat::IDOK, kSockets16);
    m_answerer.Answer(plat::IDOK, kPolarity);
    Click(Page::IDC_START_STOP);
    Read({0.9, 0.8});
    m_frame.Take();
    TickReading(-0.5);
    EXPECT_EQ(m_answerer.Texts().back(), kPolarity);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_READ_U, 0}, {UM_LFMULT, CMD_RESTART_FREQ, 0}}))
        << "the host forgets what it measured before the swap";
    EXPECT_EQ(m_page.m_nPoint, 3) << "the point is read again";
    EXPECT_EQ(m_page.m_strCell[2], "");
    EXPECT_FALSE(m_page.Positive());
    TickReading(0.5);
    EXPECT_EQ(m_page.m_strCell[2], "-0.500");
    EXPECT_EQ(Text(Page::IDC_READING), "-0.500");
    TickReading(0.25);
    EXPECT_EQ(m_page.m_strCell[3], "-0.250");
    m_answerer.Answer(plat::IDOK, kPolarity);
    TickReading(-0.1);
    EXPECT_TRUE(m_page.Positive());
    Read({0.1, 0.3, 0.4});
    EXPECT_EQ(m_page.m_strCell[4], "0.100");
    EXPECT_FALSE(m_page.IsRunning());

    m_answerer.Answer(plat::IDOK, kSockets16);
    m_answerer.Answer(plat::IDOK, kPolarity);
    Click(Page::IDC_START_STOP);
    TickReading(-0.2);
    Click(Page::IDC_START_STOP);
    m_answerer.Answer(plat::IDOK, kSockets16);
    Click(Page::IDC_START_STOP);
    TickReading(0.2);
    EXPECT_EQ(m_page.m_strCell[0], "-0.200") << "the swapped leads stay accounted for";
}

}  // namespace discriminator_page_test
