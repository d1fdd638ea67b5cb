// The supply units' voltages page on the recording frame: the start's commands, relay output 1
// by the position's parity at every tick, the caption and highlight of the position, the range
// of the ±120 В positions, "Записать" with and without a reading, and the stop.
#include "PageOnSheetTest.h"

#include "PageProv61.h"
#include "TestPicture.h"
#include "ZemilMessages.h"

#include <gtest/gtest.h>

#include <QPalette>

#include <algorithm>
#include <string>
#include <vector>

namespace page_prov61_test {

using pagetest::Sent;
using wistrop::CPageProv61;
using P = CPageProv61;

class SupplyVoltagesPage : public PageOnSheetTest {
protected:
    TickedPage<CPageProv61>& OpenPage()
    {
        m_frame.m_setup.m_nTizm[1] = 2344;
        auto page = std::make_unique<TickedPage<CPageProv61>>(&m_frame.m_host);
        m_pSupplyPage = page.get();
        return Open(std::move(page));
    }
    // One tick with the LF multimeter's latest voltage `volts`.
    std::vector<Sent> TickReading(double volts)
    {
        m_frame.m_pribor.m_LMult.m_dU = volts;
        m_pSupplyPage->Tick();
        return m_frame.Take();
    }
    bool Warned() const
    {
        return !m_pPage->GetDlgItem(P::IDC_WARNING)->isHidden() && !m_pPage->GetDlgItem(P::IDC_WARNING2)->isHidden();
    }
    QColor Background(int cell) const { return m_pPage->GetDlgItem(1000 + cell)->palette().color(QPalette::Base); }

    TickedPage<CPageProv61>* m_pSupplyPage = nullptr;
};

// Start: relay output 1 on, the LF voltmeter and its counter on range 3; position 1 named
// and highlighted, "Назад" off. Stop: the relay off, the meter off, no position.
TEST_F(SupplyVoltagesPage, StartAndStop)
{
    auto& page = OpenPage();
    EXPECT_FALSE(Enabled(P::IDC_RECORD));
    EXPECT_FALSE(Enabled(P::IDC_NEXT));
    Click(P::IDC_START_STOP);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_OUTPUT_ON, 1},
                                                  {UM_LFMULT, CMD_ON, 2344},
                                                  {UM_LFMULT, CMD_SET_RANGE_U, 3},
                                                  {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                                  {UM_LFMULT, CMD_ON, PART_FREQ_U},
                                                  {UM_LFMULT, CMD_RESTART_FREQ, 1}}));
    EXPECT_EQ(Text(P::IDC_START_STOP), "Стоп");
    EXPECT_EQ(Text(P::IDC_POSITION), "Измерение ±24 В В (прд не запущен)");
    EXPECT_FALSE(Enabled(P::IDC_BACK));
    EXPECT_TRUE(Enabled(P::IDC_NEXT));
    EXPECT_TRUE(Enabled(P::IDC_RECORD));
    EXPECT_EQ(Background(0), QColor(0, 0, 255));
    EXPECT_NE(Background(1), QColor(0, 0, 255));
    EXPECT_FALSE(Warned());
    EXPECT_EQ(TickReading(24.05), (std::vector<Sent>{{UM_RELAYS, CMD_OUTPUT_ON, 1}, {UM_LFMULT, CMD_READ_U, 0}}));
    EXPECT_EQ(Text(P::IDC_READING), "24.050");
    Click(P::IDC_RECORD);
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "wistrop_page_61.png"));
    Click(P::IDC_START_STOP);
    const std::vector<Sent> stop = m_frame.Take();
    EXPECT_NE(std::find(stop.begin(), stop.end(), Sent{UM_RELAYS, CMD_OUTPUT_OFF, 1}), stop.end());
    EXPECT_NE(std::find(stop.begin(), stop.end(), Sent{UM_LFMULT, CMD_OFF, CMD_OFF}), stop.end());
    EXPECT_EQ(Text(P::IDC_START_STOP), "Старт");
    EXPECT_EQ(Text(P::IDC_POSITION), "");
    EXPECT_EQ(Text(P::IDC_READING), "");
    for (int id : {P::IDC_BACK, P::IDC_NEXT, P::IDC_RECORD})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(page.m_strCell[0], "24.050") << "the recorded cell stays";
}

// Walked from position 1 to 14 and back to 12: per position the relay by its parity, the
// caption, the range on landing (4 at the ±120 В positions), "Записать" into its cell.
TEST_F(SupplyVoltagesPage, EveryPositionInTurn)
{
    struct Case {
        int position;
        const char* caption;
        int range;  // sent on landing (0: position 1, none)
        double volts;
        const char* cell;
    };
    const Case cases[] = {
        {1, "Измерение ±24 В В (прд не запущен)", 0, 24.1, "24.100"},
        {2, "Измерение ±24 В В (прд запущен)", 3, 23.9, "23.900"},
        {3, "Измерение ±9 В В (прд не запущен)", 3, 9.0, "9.000"},
        {4, "Измерение ±9 В В (прд запущен)", 3, 9.1, "9.100"},
        {5, "Измерение ±24 В В (прд не запущен)", 3, 24.0, "24.000"},
        {6, "Измерение ±24 В В (прд запущен)", 3, 24.2, "24.200"},
        {7, "Измерение +5 В В (прд не запущен)", 3, 5.0, "5.000"},
        {8, "Измерение +5 В В (прд запущен)", 3, 5.01, "5.010"},
        {9, "Измерение -5 В В (прд не запущен)", 3, -5.02, "-5.020"},
        {10, "Измерение -5 В В (прд запущен)", 3, -4.98, "-4.980"},
        {11, "Измерение ±30 В В (прд не запущен)", 3, 32.0, "32.000"},
        {12, "Измерение ±30 В В (прд запущен)", 3, 32.5, "32.500"},
        {13, "Измерение ±120 В В (прд не запущен)", 4, 110.0, "110.000"},
        {14, "Измерение ±120 В В (прд запущен)", 4, 111.25, "111.250"},
    };
    auto& page = OpenPage();
    Click(P::IDC_START_STOP);
    m_frame.Take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        if (c.position > 1) {
            Click(P::IDC_NEXT);
            EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_SET_RANGE_U, c.range}}));
        }
        EXPECT_EQ(Text(P::IDC_POSITION), c.caption);
        EXPECT_EQ(Background(c.position - 1), QColor(0, 0, 255));
        const plat::UINT relay = c.position % 2 == 1 ? CMD_OUTPUT_ON : CMD_OUTPUT_OFF;
        EXPECT_EQ(TickReading(c.volts), (std::vector<Sent>{{UM_RELAYS, relay, 1}, {UM_LFMULT, CMD_READ_U, 0}}));
        Click(P::IDC_RECORD);
        EXPECT_EQ(page.m_strCell[size_t(c.position - 1)], c.cell);
    }
    EXPECT_FALSE(Enabled(P::IDC_NEXT)) << "none past 14";
    EXPECT_TRUE(Enabled(P::IDC_BACK));
    Click(P::IDC_BACK);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_SET_RANGE_U, 4}}));
    Click(P::IDC_BACK);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_SET_RANGE_U, 3}})) << "back at 12";
    EXPECT_TRUE(Enabled(P::IDC_NEXT));
}

// A reading below −5000 V (the meter's no-value mark) shows the warnings instead of a number;
// "Записать" then keeps the cell as it was. The next reading hides them again.
TEST_F(SupplyVoltagesPage, ReadingWithoutAValueWarns)
{
    auto& page = OpenPage();
    Click(P::IDC_START_STOP);
    TickReading(24.3);
    Click(P::IDC_RECORD);
    const struct {
        double volts;
        bool warned;
        const char* cell;
    } cases[] = {{-9999.0, true, "24.300"}, {-5000.5, true, "24.300"}, {-5000.0, false, "-5000.000"}, {22.0, false, "22.000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volts);
        TickReading(c.volts);
        EXPECT_EQ(Warned(), c.warned);
        Click(P::IDC_RECORD);
        EXPECT_EQ(page.m_strCell[0], c.cell);
        EXPECT_EQ(Warned(), c.warned) << "Записать leaves the warning as it is";
        if (c.volts == -9999.0) {
            EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "wistrop_page_61_warned.png"));
        }
    }
}

}  // namespace page_prov61_test
