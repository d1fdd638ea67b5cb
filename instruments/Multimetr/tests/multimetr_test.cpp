// The HF multimeter window: range and unit tables, under-range and overload texts, auto-ranging,
// the commands it posts for switching, ranges, units, channel and measuring time, the files it
// saves, and pictures of the window.
#include "Multimetr.h"

#include "../../Skeleton/tests/InstrumentTestKit.h"
#include "../../Skeleton/tests/MeterTestKit.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

#include <filesystem>
#include <fstream>

namespace irsellane {
namespace {

using instrtest::Posted;

class MultimetrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_wnd = std::make_unique<CMultimetr>(&m_frame, &m_rec.setup, &m_rec.pribor, &m_rec.selv, &m_rec.msec);
        ASSERT_EQ(m_wnd->Create(), 1);
        m_frame.Take();
    }
    void TearDown() override
    {
        if (m_wnd->HasWindow())
            m_wnd->plat::CDialog::DestroyWindow();
    }
    void Click(int id) { m_wnd->Item<QAbstractButton>(id)->click(); }
    void Update(int code, long value) { m_wnd->SendMessage(UM_HFMULT_UPDATE, code, value); }
    Posted P(long w, long l) { return {UM_HFMULT, w, l}; }

    instrtest::Records m_rec;
    instrtest::TestFrame m_frame;
    std::unique_ptr<CMultimetr> m_wnd;
};

TEST_F(MultimetrTest, RangeAndUnitTable)
{
    struct Case {
        int radio;  // voltage range radio id
        int unit;   // unit radio id
        const char* label;
        double range;
        double scale;
        const char* button100V;
    };
    const Case cases[] = {
        {1113, 1100, "10 мВ", 10, 0.001, "100 В"},     {1114, 1100, "100 мВ", 100, 0.001, "100 В"},
        {1111, 1100, "1 В", 1, 1, "100 В"},           {1116, 1100, "100 В", 100, 1, "100 В"},
        {1113, 1102, "-37 дБн", 11, 0.001, "42 дБн"}, {1111, 1102, "2 дБн", 0.976, 1, "42 дБн"},
        {1109, 1103, "31 дБм", 9.717, 1, "51 дБм"},   {1114, 1101, "-20 дБн", 100, 0.001, "40 дБн"},
        {1110, 1100, "100 В", 100, 1, "100 В"},  // Auto starts on 100 V
    };
    for (const Case& c : cases) {
        Click(c.unit);
        Click(c.radio);
        SCOPED_TRACE(c.label);
        EXPECT_EQ(m_wnd->m_pScreenU->m_strLabel.toStdString(), c.label);
        EXPECT_DOUBLE_EQ(m_wnd->m_pScreenU->m_dRange, c.range * 1.1);
        EXPECT_DOUBLE_EQ(m_wnd->m_pScreenU->m_dScale, c.scale);
        EXPECT_EQ(m_wnd->GetDlgItemText(1116).toStdString(), c.button100V);
    }
    const std::vector<Posted> posted = m_frame.Take();
    EXPECT_EQ(posted.back(), P(CMD_SET_RANGE_U, 5));
}

TEST_F(MultimetrTest, ReadingTexts)
{
    struct Case {
        int radio;
        int unit;
        long lParam;  // volts x 1000
        const char* text;
        plat::COLORREF colour;
    };
    const Case cases[] = {
        {1111, 1100, 523, "  0.523 В", instr::kIndicatorText},
        {1114, 1100, 45, "   45.0 мВ", instr::kIndicatorText},
        {1111, 1100, 50, "И   0.050 В", instr::kUnderRangeText},        // below a tenth of 1 V
        {1111, 1100, 1200, "Перегрузка", instr::kIndicatorText},       // above 1.1 V
        {1111, 1102, 1, "И   -38.0 дБн", instr::kUnderRangeText},      // floor of the 1 V range
        {1116, 1103, 20000, "   37.3 дБм", instr::kIndicatorText},
    };
    m_wnd->m_pScreenU->setEnabled(true);
    for (const Case& c : cases) {
        Click(c.unit);
        Click(c.radio);
        m_wnd->m_pScreenU->setEnabled(true);
        Update(CMD_NEW_U, c.lParam);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(m_wnd->m_pScreenU->GetText().toStdString(), c.text);
        EXPECT_EQ(m_wnd->m_pScreenU->GetTextColor(), c.colour);
    }
    // lParam 0 keeps the reading.
    Update(CMD_NEW_U, 0);
    EXPECT_DOUBLE_EQ(m_wnd->m_dU, 20.0);
}

TEST_F(MultimetrTest, AutoRangeChangesOnTheEleventhRequest)
{
    Click(1110);  // Auto: actual range 5
    m_frame.Take();
    for (int i = 0; i < 10; ++i)
        Update(CMD_NEW_U, 50);  // 0.05 V asks for a lower range each time
    EXPECT_EQ(m_wnd->m_nActualRangeU, 5);
    Update(CMD_NEW_U, 50000);  // a reading inside the range restarts the count
    for (int i = 0; i < 10; ++i)
        Update(CMD_NEW_U, 50);
    EXPECT_EQ(m_wnd->m_nActualRangeU, 5);
    EXPECT_TRUE(m_frame.Take().empty());
    Update(CMD_NEW_U, 50);
    EXPECT_EQ(m_wnd->m_nActualRangeU, 4);
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{P(CMD_SET_RANGE_U, 4)});
}

TEST_F(MultimetrTest, SwitchingPostsTheCommandSequences)
{
    const long tizm = m_rec.setup.m_nTizm[2];
    m_wnd->SendCommand(32771);  // voltmeter on
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_ON, PART_VOLTMETER), P(CMD_ON, tizm),
                                                  P(CMD_SET_RANGE_U, 5), P(CMD_ON, PART_VOLTMETER)}));
    m_wnd->SendCommand(32773);  // frequency meter on: its channel's meter is on already
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_ON, tizm), P(CMD_ON, PART_FREQ_U)}));
    m_wnd->SendCommand(32771);  // voltmeter off takes the frequency meter with it
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_OFF, PART_FREQ_U), P(CMD_OFF, PART_VOLTMETER)}));
    EXPECT_FALSE(m_wnd->m_bOnF);

    Click(1105);  // channel: current
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{P(CMD_SET_FREQ_SOURCE, 1)});
    m_wnd->SendCommand(32773);  // frequency on switches the ammeter on
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_ON, tizm), P(CMD_ON, tizm), P(CMD_SET_RANGE_I, 2),
                                                  P(CMD_ON, PART_AMMETER), P(CMD_ON, PART_FREQ_I)}));
    m_wnd->SendCommand(32771);  // the voltmeter on and off leaves the current channel alone
    m_wnd->SendCommand(32771);
    m_frame.Take();
    EXPECT_TRUE(m_wnd->m_bOnF);

    // A new measuring time restarts every part without the chained switching.
    Click(1140);
    EXPECT_EQ(m_rec.setup.m_nTizm[2], halvorsk::GetkoefMetrLimit(3));
    const long t = m_rec.setup.m_nTizm[2];
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_OFF, PART_AMMETER), P(CMD_ON, t), P(CMD_SET_RANGE_I, 2),
                                                  P(CMD_ON, PART_AMMETER), P(CMD_OFF, PART_FREQ_I),
                                                  P(CMD_ON, t), P(CMD_ON, PART_FREQ_I)}));
    EXPECT_TRUE(m_wnd->m_bOnI && m_wnd->m_bOnF);

    // The poll ticks read the parts that are on.
    m_wnd->SendMessage(plat::WM_TIMER, 2, 0);
    m_wnd->SendMessage(plat::WM_TIMER, 3, 0);
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_READ_I, 0), P(CMD_READ_F_I, 0)}));
    EXPECT_EQ(m_wnd->GetDlgItemText(1120).toStdString(), "\\");

    // The host switches everything off: timers stop, indicators go dark, CMD_OFF goes back.
    m_wnd->SendMessage(UM_INSTR_REFRESH, CMD_OFF_BY_HOST, 0);
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{P(CMD_OFF, CMD_OFF)});
    EXPECT_FALSE(m_wnd->m_pScreenI->isEnabled());
    // CMD_ON from the frame lights all three and posts nothing.
    Update(CMD_ON, 0);
    EXPECT_TRUE(m_wnd->m_pScreenU->isEnabled() && m_wnd->m_pScreenF->isEnabled());
    EXPECT_TRUE(m_frame.Take().empty());
}

TEST_F(MultimetrTest, UnitAndCurrentRangeAndKeys)
{
    Click(1103);
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_SET_RANGE_U, 5), P(CMD_SET_MODE, 3)}));
    Click(1115);
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{P(CMD_SET_RANGE_I, 1)});
    EXPECT_EQ(m_wnd->m_pScreenI->m_strLabel.toStdString(), "100 мА");
    m_wnd->m_pScreenI->setEnabled(true);
    Update(CMD_NEW_I, 52);
    EXPECT_EQ(m_wnd->m_pScreenI->GetText().toStdString(), "   52.0 мА");
    // No value (the host's -9999 A, copied in by a device program's refresh) shows as none.
    m_wnd->m_dI = -9999.0;
    Update(CMD_REFRESH, 0);
    EXPECT_EQ(m_wnd->m_pScreenI->GetText().toStdString(), "И   0.000 мА");
    Update(CMD_NEW_I, 52);
    // A frequency while the voltage is under five thresholds carries the under-range mark.
    Update(CMD_NEW_F_U, 10000000);
    EXPECT_EQ(m_wnd->m_pScreenF->GetText().toStdString(), "И  100000 Гц");

    m_wnd->close();  // the close box asks the frame and leaves the window open
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{P(CMD_OPEN_WINDOW, 0)});
    EXPECT_TRUE(m_wnd->HasWindow());
}

TEST_F(MultimetrTest, ContextMenuAndSave)
{
    instrtest::ExpectPartMenus(*m_wnd, m_wnd->m_pScreenU, 1400);

    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "zemil-multimetr-save";
    fs::create_directories(folder);
    fs::remove(folder / "MultimetrHF_Digital.txt");
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    m_wnd->m_dU = 1.5;
    m_wnd->SendCommand(1133);
    m_wnd->SendCommand(1133);
    fs::current_path(before);
    std::ifstream digital(folder / "MultimetrHF_Digital.txt");
    std::string line;
    std::getline(digital, line);
    EXPECT_EQ(line, "0.00, 0.00, 1.50000, 0.00000");
    std::getline(digital, line);
    EXPECT_EQ(line, "0.00, 0.00, 1.50000, 0.00000");
}

TEST_F(MultimetrTest, Pictures)
{
    Update(CMD_ON, 0);
    Click(1111);
    Update(CMD_NEW_U, 523);
    Update(CMD_NEW_I, 12);  // under range on 1 A
    Update(CMD_NEW_F_U, 4567800);
    instrtest::SaveShot(*m_wnd, "multimetr_reading");
    Update(CMD_NEW_U, 1500);  // overload
    const std::string path = instrtest::SaveShot(*m_wnd, "multimetr_overload");
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
    Click(1115);  // 100 mA, then no current reading
    m_wnd->m_dI = -9999.0;
    Update(CMD_REFRESH, 0);
    instrtest::SaveShot(*m_wnd, "multimetr_no_current");
}

}  // namespace
}  // namespace irsellane
