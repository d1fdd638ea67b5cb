// The supply and stabiliser voltage pages of checks 150 and 151 on a recording frame: the
// columns the boxes choose with the supply asked for at each, "Дальше" storing the live reading
// into the point's cell, the norms' bounds and the verdicts of a stored protocol, the meter's
// commands at Start and Stop.
#include "RecordedPage.h"

#include "PageProv202.h"
#include "PageProv212.h"
#include "TestPicture.h"

#include <algorithm>
#include <cstdio>

namespace supply_voltage_pages_test {

using pagetest::Sent;
using Page = CSupplyVoltagePage;

const char* const kSupply[] = {"Установите напряжение Uпит=220В", "Установите напряжение 0,8Uпит=176В",
                               "Установите напряжение 1,1Uпит=242В"};

template <class P>
class SupplyPage : public RecordedPage<P> {
protected:
    void TickBoxes(const std::vector<bool>& boxes)
    {
        for (int column = 0; column < 3; ++column)
            this->m_page.CheckDlgButton(Page::IDC_FIRST_SUPPLY + column, boxes[size_t(column)] ? 1 : 0);
    }
    // A point read and taken with "Дальше".
    void Take(double volts)
    {
        this->TickReading(volts);
        this->Click(Page::IDC_NEXT);
    }
};

using Page202 = SupplyPage<second_line::CPageProv202>;
using Page212 = SupplyPage<second_line::CPageProv212>;

// The boxes choose the columns: the supply is asked for at each column's first point, the
// points run in order, and the run stops after the last ticked column's last point.
TEST_F(Page202, TheBoxesChooseTheColumnsAndTheSupplyIsAskedAtEach)
{
    struct Case {
        std::vector<bool> boxes;
        std::vector<int> cells;  // the cells filled, in order
        std::vector<int> prompts;
    };
    const Case cases[] = {
        {{false, false, true}, {8, 9, 10, 11}, {2}},
        {{true, false, true}, {0, 1, 2, 3, 8, 9, 10, 11}, {0, 2}},
        {{true, true, true}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells.size());
        TickBoxes(c.boxes);
        const size_t shownBefore = m_answerer.Shown().size();
        for (int prompt : c.prompts)
            m_answerer.Answer(plat::IDOK, kSupply[prompt]);
        m_page.m_strCell.assign(12, "");
        Click(Page::IDC_START_STOP);
        for (size_t i = 0; i < c.cells.size(); ++i) {
            ASSERT_TRUE(m_page.IsRunning()) << i;
            EXPECT_EQ(m_page.m_nPoint, c.cells[i] + 1);
            EXPECT_EQ(Background(Page::IDC_FIRST_CELL + c.cells[i]), Blue());
            Take(6.0 + 0.01 * c.cells[i]);
        }
        EXPECT_FALSE(m_page.IsRunning());
        for (int cell = 0; cell < 12; ++cell) {
            const bool filled = std::find(c.cells.begin(), c.cells.end(), cell) != c.cells.end();
            char expected[16];
            std::snprintf(expected, sizeof expected, "%0.2f", 6.0 + 0.01 * cell);
            EXPECT_EQ(m_page.m_strCell[size_t(cell)], filled ? expected : "") << cell;
        }
        EXPECT_EQ(m_answerer.Shown().size() - shownBefore, c.prompts.size());
    }
}

TEST_F(Page212, OnlyThe242VBoxStartsAtCell2AndStopsAfterIt)
{
    TickBoxes({false, false, true});
    m_answerer.Answer(plat::IDOK, kSupply[2]);
    Click(Page::IDC_START_STOP);
    EXPECT_EQ(m_page.m_nPoint, 3);
    TickReading(5.01);
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "quilbrex_page_212.png"));
    Click(Page::IDC_NEXT);
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_page.m_strCell[2], "5.01");
    EXPECT_EQ(m_answerer.Texts(), std::vector<std::string>{kSupply[2]});
}

// Start switches the LF multimeter on in its order, a tick reads and shows it, Stop switches it
// off; with no box ticked the page stays idle with the meter off.
TEST_F(Page202, StartReadsTheLfMultimeterStopSwitchesItOff)
{
    m_answerer.Answer(plat::IDOK, kSupply[0]);
    Click(Page::IDC_START_STOP);
    ASSERT_TRUE(m_page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, 2344}, {UM_LFMULT, CMD_SET_RANGE_U, 3},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 1}, {UM_LFMULT, CMD_ON, PART_VOLTMETER}}));
    EXPECT_TRUE(m_page.GetDlgItem(Page::IDC_NEXT)->isEnabled());
    EXPECT_FALSE(m_page.GetDlgItem(Page::IDC_FIRST_SUPPLY)->isEnabled());
    TickReading(6.123);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_READ_U, 2344}}));
    EXPECT_EQ(Text(Page::IDC_READING), "6.12");
    EXPECT_EQ(Background(Page::IDC_READING), Blue());
    Click(Page::IDC_START_STOP);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_OFF, CMD_OFF}}));
    EXPECT_EQ(Text(Page::IDC_READING), "");
    EXPECT_FALSE(m_page.GetDlgItem(Page::IDC_NEXT)->isEnabled());
    EXPECT_TRUE(m_page.GetDlgItem(Page::IDC_FIRST_SUPPLY)->isEnabled());

    TickBoxes({false, false, false});
    Click(Page::IDC_START_STOP);
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_OFF, CMD_OFF}}));
    EXPECT_EQ(m_answerer.Shown().size(), 1u);
}

// The norms' bounds belong to the norm; a reading outside turns its cell red once stored.
TEST_F(Page202, TheNormsBoundsPassAndAReadingOutsideTurnsRed)
{
    const struct {
        int row;
        double volts;
        bool passes;
    } cases[] = {{0, 5.5, true}, {0, 5.49, false}, {0, 6.5, true}, {1, 6.51, false}, {2, 4.5, true},
                 {2, 5.51, false}, {3, 25.0, true}, {3, 22.99, false}};
    for (const auto& c : cases) {
        m_page.CheckNorm(c.row, 2, c.volts);
        EXPECT_EQ(m_page.Norms()[size_t(8 + c.row)], c.passes) << c.row << " " << c.volts;
    }
    const std::vector<int> before = m_page.Norms();
    m_page.CheckNorm(4, 0, 0.0);
    EXPECT_EQ(m_page.Norms(), before) << "a row the page lacks";

    m_answerer.Answer(plat::IDOK, kSupply[0]);
    Click(Page::IDC_START_STOP);
    Take(5.49);
    EXPECT_EQ(m_page.m_strCell[0], "5.49");
    Take(5.5);
    Click(Page::IDC_START_STOP);
    EXPECT_EQ(Background(Page::IDC_FIRST_CELL), Red());
    EXPECT_NE(Background(Page::IDC_FIRST_CELL + 1), Red());
}

// "Дальше" before the meter has read anything keeps the placeholder and moves on.
TEST_F(Page202, NextBeforeAnyReadingKeepsThePlaceholder)
{
    m_page.m_strCell.assign(12, "");
    m_page.m_strCell[0] = "T1";
    m_answerer.Answer(plat::IDOK, kSupply[0]);
    Click(Page::IDC_START_STOP);
    Click(Page::IDC_NEXT);
    EXPECT_EQ(m_page.m_strCell[0], "T1");
    EXPECT_EQ(m_page.m_nPoint, 2);
    Take(6.1);
    EXPECT_EQ(m_page.m_strCell[1], "6.10");
}

// A stored protocol's verdicts at the first activation; a placeholder is not judged.
class StoredSupplyPage : public RecordedPage<second_line::CPageProv202> {
protected:
    void SetUp() override
    {
        m_page.m_strCell.assign(12, "T1");
        m_page.m_strCell[3] = "24.50";
        m_page.m_strCell[7] = "22.90";
        m_page.m_strCell[0] = "T1";
        RecordedPage::SetUp();
    }
};

TEST_F(StoredSupplyPage, AStoredProtocolsVerdictsShowAtTheFirstActivation)
{
    EXPECT_NE(Background(Page::IDC_FIRST_CELL + 3), Red());
    EXPECT_EQ(Background(Page::IDC_FIRST_CELL + 7), Red());
    EXPECT_NE(Background(Page::IDC_FIRST_CELL), Red());
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(m_page.IsDlgButtonChecked(Page::IDC_FIRST_SUPPLY + column), 1);
}

}  // namespace supply_voltage_pages_test
