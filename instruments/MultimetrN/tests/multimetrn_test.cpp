// The LF multimeter window: the update codes, the range and unit table, the reading texts and
// colours, auto-ranging, the command sequences it posts for switching and settings, and
// pictures of the window.
#include "MultimetrN.h"

#include "../../Skeleton/tests/InstrumentTestKit.h"
#include "../../Skeleton/tests/MeterTestKit.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

namespace jovastrel {
namespace {

using instrtest::Posted;

constexpr plat::COLORREF kPink = plat::RGB(255, 0, 127);
constexpr plat::COLORREF kGreen = plat::RGB(0, 255, 0);

class MultimetrNTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_wnd = std::make_unique<CMultimetrN>(&m_frame, &m_rec.setup, &m_rec.pribor, &m_rec.selv, &m_rec.msec);
        ASSERT_EQ(m_wnd->Create(), 1);
        m_frame.Take();
    }
    void TearDown() override
    {
        if (m_wnd->HasWindow())
            m_wnd->plat::CDialog::DestroyWindow();
    }
    void Click(int id) { m_wnd->Item<QAbstractButton>(id)->click(); }
    void Update(int code, long value) { m_wnd->SendMessage(UM_LFMULT_UPDATE, code, value); }
    static Posted P(long w, long l) { return {UM_LFMULT, w, l}; }
    std::string TextU() const { return m_wnd->m_pScreenU->GetText().toStdString(); }

    instrtest::Records m_rec;
    instrtest::TestFrame m_frame;
    std::unique_ptr<CMultimetrN> m_wnd;
};

TEST_F(MultimetrNTest, UpdateCodes)
{
    Update(CMD_ON, 0);  // the frame's CMD_ON lights every part and starts nothing
    EXPECT_TRUE(m_wnd->m_bVoltOn && m_wnd->m_bAmpOn && m_wnd->m_bFreqOn && m_wnd->m_bFreq2On);
    EXPECT_TRUE(m_wnd->m_pScreenF->isEnabled());
    struct Case {
        int code;
        long lParam;
        double CMultimetrN::*member;
        double expected;
    };
    const Case cases[] = {
        {CMD_NEW_U, 1234, &CMultimetrN::m_dU, 1.234},
        {CMD_NEW_U, 0, &CMultimetrN::m_dU, 1.234},  // 0 is no value: the owner's stays
        {CMD_REMOTE_U, 2500, &CMultimetrN::m_dU, 2.5},
        {CMD_NEW_U, 9000000, &CMultimetrN::m_dU, 5000},  // above 5000 V
        {CMD_NEW_I, 52, &CMultimetrN::m_dI, 0.052},
        {CMD_REMOTE_I, -7000000, &CMultimetrN::m_dI, -5000},
        {CMD_NEW_F_U, 100000, &CMultimetrN::m_dF_U, 1000},
        {CMD_REMOTE_F, 1000000000, &CMultimetrN::m_dF_U, 48000},  // twice the LF band
        {CMD_NEW_F_I, 5000, &CMultimetrN::m_dF_I, 50},
        {CMD_NEW_F_I, 0, &CMultimetrN::m_dF_U, 50},  // the current channel's frequency is shown
        {CMD_OVERLOAD, 0, &CMultimetrN::m_dU, -9999},
        {999, 1234, &CMultimetrN::m_dU, -9999},  // not a code of this window
    };
    for (const Case& c : cases) {
        Update(c.code, c.lParam);
        EXPECT_DOUBLE_EQ((*m_wnd).*c.member, c.expected) << c.code << " " << c.lParam;
    }
    EXPECT_EQ(TextU(), "Перегрузка");  // AC: the overload mark shows as such
    EXPECT_TRUE(m_frame.Take().empty());

    // Switched off by the host, as by the frame's own CMD_OFF: timers stop, CMD_OFF goes back.
    for (auto [message, code] : {std::pair{UM_INSTR_REFRESH, CMD_OFF_BY_HOST}, std::pair{UM_LFMULT_UPDATE, CMD_OFF}}) {
        Update(CMD_ON, 0);
        m_wnd->SendMessage(message, code, 0);
        EXPECT_FALSE(m_wnd->m_bVoltOn || m_wnd->m_bAmpOn || m_wnd->m_bFreqOn || m_wnd->m_bFreq2On);
        EXPECT_FALSE(m_wnd->m_pScreenU->isEnabled());
        EXPECT_EQ(m_frame.Take(), std::vector<Posted>{P(CMD_OFF, CMD_OFF)});
    }
}

TEST_F(MultimetrNTest, RangeAndUnitTable)
{
    struct Case {
        int units;  // radio id
        int range;  // radio id
        const char* label;
        double maximum;
        double factor;
        const char* button300;  // text of the 300 В range button
    };
    const Case cases[] = {
        {1100, 1118, "300 мВ", 300, 0.001, "300 В"}, {1100, 1119, "3 В", 3, 1, "300 В"},
        {1101, 1118, "-10 дБн", 316.23, 0.001, "50 дБн"}, {1101, 1115, "30 дБн", 31.623, 1, "50 дБн"},
        {1102, 1119, "12 дБн", 3.0854, 1, "52 дБн"}, {1102, 1113, "52 дБн", 308.53, 1, "52 дБн"},
        {1103, 1118, "-8 дБм", 308.372, 0.001, "52 дБм"}, {1103, 1115, "32 дБм", 30.837, 1, "52 дБм"},
        {1100, 1114, "300 В", 300, 1, "300 В"},  // Auto starts on 300 V
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Click(c.units);
        Click(c.range);
        EXPECT_EQ(m_wnd->m_pScreenU->m_strLabel.toStdString(), c.label);
        EXPECT_DOUBLE_EQ(m_wnd->m_pScreenU->m_dRange, c.maximum * 1.1);
        EXPECT_DOUBLE_EQ(m_wnd->m_pScreenU->m_dScale, c.factor);
        EXPECT_EQ(m_wnd->GetDlgItemText(1113).toStdString(), c.button300);
    }
    // A units change posts the range in use and then the mode.
    Click(1118);
    m_frame.Take();
    Click(1102);
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_SET_RANGE_U, 1), P(CMD_SET_MODE, 2)}));
    // The current ranges.
    Click(1120);
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{P(CMD_SET_RANGE_I, 1)});
    EXPECT_EQ(m_wnd->m_pScreenI->m_strLabel.toStdString(), "100 мА");
    EXPECT_FALSE(m_wnd->GetDlgItem(1116)->isEnabled());
}

TEST_F(MultimetrNTest, ReadingTexts)
{
    struct Case {
        int units;
        int range;
        int acdc;  // radio id
        int sign;
        long lParam;  // V x 1000
        const char* text;
        plat::COLORREF back;
    };
    const Case cases[] = {
        {1101, 1118, 1104, 1, 100, " -20.00 дБн", kGreen},
        {1101, 1118, 1104, 1, 20, "И  -33.98 дБн", kPink},  // below 10 % of 0.31623 V
        {1100, 1118, 1104, 1, 123, "  123.0 мВ", kGreen},
        {1100, 1119, 1104, 1, 1500, "  1.500 В", kGreen},
        {1100, 1119, 1105, 1, 1500, " +1.500 В", kGreen},
        {1100, 1119, 1105, 0, 1500, " -1.500 В", kGreen},  // the owner's sign in DC
        {1100, 1119, 1104, 1, 200, "И   0.200 В", kPink},
        {1103, 1119, 1104, 1, 775, "   0.00 дБм", kGreen},  // 600 Ω for dBm
        {1100, 1119, 1104, 1, 3500, "Перегрузка", kGreen},  // above 1.1 x 3 V
    };
    Update(CMD_ON, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Click(c.units);
        Click(c.range);
        Click(c.acdc);
        m_wnd->m_bSignU = c.sign;
        Update(CMD_NEW_U, c.lParam);
        EXPECT_EQ(TextU(), c.text);
        EXPECT_EQ(m_wnd->m_pScreenU->GetBkColor(), c.back);
    }

    // DC with the reversed-polarity mark: dashes and the warning; AC hides it at the next reading.
    Click(1100);
    Click(1105);
    Update(CMD_OVERLOAD, 0);
    EXPECT_EQ(TextU(), "---------------");
    EXPECT_FALSE(m_wnd->GetDlgItem(1145)->isHidden());
    EXPECT_DOUBLE_EQ(m_wnd->m_dU, 0);
    Click(1104);
    Update(CMD_NEW_U, 1000);
    EXPECT_TRUE(m_wnd->GetDlgItem(1145)->isHidden());

    // The current in its ranges, and the frequency marked weak while its channel's level is.
    Click(1120);
    Update(CMD_NEW_I, 52);
    EXPECT_EQ(m_wnd->m_pScreenI->GetText().toStdString(), "   52.0 мА");
    Update(CMD_NEW_I, 2);
    EXPECT_EQ(m_wnd->m_pScreenI->GetText().toStdString(), "И    2.00 мА");
    Click(1119);
    Update(CMD_NEW_U, 1000);  // 1 V is under half of 3 V
    Update(CMD_NEW_F_U, 123456);
    EXPECT_EQ(m_wnd->m_pScreenF->GetText().toStdString(), "И  1234.6 Гц");
    Update(CMD_NEW_U, 2000);
    Update(CMD_NEW_F_U, 123456);
    EXPECT_EQ(m_wnd->m_pScreenF->GetText().toStdString(), " 1234.6 Гц");
    EXPECT_EQ(m_wnd->m_pScreenF->GetBkColor(), kGreen);
    Click(1105);
    EXPECT_EQ(m_wnd->m_pScreenF->GetText().toStdString(), "=");
}

TEST_F(MultimetrNTest, AutoRangeMovesOnTheEleventhRequest)
{
    Click(1114);  // Auto: range 4 in use
    m_frame.Take();
    struct Step {
        long lParam;
        int times;
        int range;  // in use afterwards
    };
    const Step steps[] = {
        {20000, 10, 4},  // 20 V asks for range 3 ten times
        {100000, 1, 4},  // inside the range: the count starts again
        {20000, 10, 4}, {20000, 1, 3},  // the eleventh moves
        {400000, 11, 4}, {400000, 11, 4},  // 400 V in range 4 stays
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.times; ++i)
            Update(CMD_NEW_U, s.lParam);
        EXPECT_EQ(m_wnd->m_nRangeUWork, s.range) << s.lParam;
    }
    const std::vector<Posted> posted = m_frame.Take();
    EXPECT_EQ(posted, (std::vector<Posted>{P(CMD_SET_RANGE_U, 3), P(CMD_SET_RANGE_U, 4)}));
    // Down to range 1 and no lower.
    for (int i = 0; i < 40; ++i)
        Update(CMD_NEW_U, 1);
    EXPECT_EQ(m_wnd->m_nRangeUWork, 1);
    EXPECT_EQ(m_wnd->m_pScreenU->m_strLabel.toStdString(), "300 мВ");
}

TEST_F(MultimetrNTest, SwitchingPostsTheCommandSequences)
{
    const long tizm = m_rec.setup.m_nTizm[1];
    const long samples = halvorsk::GetkoefMetrLimit(m_wnd->m_nTizmIndex);
    m_wnd->SendCommand(32771);  // voltmeter on
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_ON, tizm), P(CMD_SET_RANGE_U, 4), P(CMD_ON, PART_VOLTMETER)}));
    m_wnd->SendCommand(32773);  // frequency meter: its channel's meter is on already
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_ON, tizm), P(CMD_ON, PART_FREQ_U)}));
    m_wnd->SendMessage(plat::WM_TIMER, 1, 0);
    m_wnd->SendMessage(plat::WM_TIMER, 3, 0);
    m_wnd->SendMessage(plat::WM_TIMER, 2, 0);  // the ammeter is off
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_READ_U, samples), P(CMD_READ_F_U, samples)}));
    EXPECT_EQ(m_wnd->GetDlgItemText(1122).toStdString(), "--");

    // "I" with the ammeter off snaps back to "U" and posts nothing.
    Click(1107);
    EXPECT_EQ(m_wnd->m_nFreqSource, 0);
    EXPECT_TRUE(m_frame.Take().empty());
    // The ammeter on: the voltmeter is on, so the source stays; the frequency part goes on.
    m_wnd->SendCommand(32772);
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_ON, tizm), P(CMD_SET_RANGE_I, 2), P(CMD_ON, PART_AMMETER),
                                                  P(CMD_ON, PART_FREQ_I)}));
    // Now "I" is taken and the frequency meter restarts on it.
    Click(1107);
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_SET_FREQ_SOURCE, 1), P(CMD_OFF, PART_FREQ_I), P(CMD_ON, tizm),
                                                  P(CMD_ON, PART_FREQ_I)}));
    // The voltmeter off leaves the current channel's frequency meter on.
    m_wnd->SendCommand(32771);
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{P(CMD_OFF, PART_VOLTMETER)});
    EXPECT_TRUE(m_wnd->m_bFreqOn);
    // The ammeter off takes the frequency meter with it.
    m_wnd->SendCommand(32772);
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_OFF, PART_FREQ_I), P(CMD_OFF, PART_AMMETER)}));
    EXPECT_FALSE(m_wnd->m_bFreqOn);

    // DC: the frequency meter cannot go on; a meter going on asks for the direct coupling.
    Click(1105);
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_ON, PART_FREQ_I), P(CMD_RESTART_FREQ, 1)}));
    m_wnd->SendCommand(32773);
    EXPECT_TRUE(m_frame.Take().empty());
    EXPECT_FALSE(m_wnd->m_bFreqOn);
    m_wnd->SendCommand(32771);
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_ON, tizm), P(CMD_SET_RANGE_U, 4), P(CMD_ON, PART_VOLTMETER),
                                                  P(CMD_RESTART_FREQ, 1)}));
    Click(1104);
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{P(CMD_RESTART_FREQ, 0)});
}

TEST_F(MultimetrNTest, SettingsRestartTheParts)
{
    m_wnd->SendCommand(32771);
    m_frame.Take();
    // The measuring time is written into the shared setup and used by the restart.
    Click(1140);
    const long t = halvorsk::GetkoefMetrLimit(3);
    EXPECT_EQ(m_rec.setup.m_nTizm[1], t);
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_OFF, PART_VOLTMETER), P(CMD_ON, t), P(CMD_SET_RANGE_U, 4),
                                                  P(CMD_ON, PART_VOLTMETER)}));
    struct Case {
        int radio;
        Posted first;
    };
    const Case cases[] = {{1141, P(CMD_ON, CMD_OUTPUT_ON)}, {1142, P(CMD_OFF, CMD_OUTPUT_OFF)},
                          {1144, P(CMD_ON, PART_PERIOD_ON)}, {1143, P(CMD_ON, PART_PERIOD_OFF)}};
    for (const Case& c : cases) {
        Click(c.radio);
        const std::vector<Posted> posted = m_frame.Take();
        ASSERT_EQ(posted.size(), 5u) << c.radio;
        EXPECT_EQ(posted[0], c.first);
        EXPECT_EQ(posted[1], P(CMD_OFF, PART_VOLTMETER));
    }
}

TEST_F(MultimetrNTest, EscCloseLockAndReopening)
{
    m_wnd->m_bNoClose = 1;
    m_wnd->close();
    EXPECT_TRUE(m_frame.Take().empty());
    m_wnd->m_bNoClose = 0;
    m_wnd->close();
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{P(CMD_OPEN_WINDOW, 0)});

    // Closing switches everything off; the owner's flags restart their parts at the next opening.
    m_wnd->plat::CDialog::DestroyWindow();
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{P(CMD_OFF, CMD_OFF)});
    m_wnd->m_bVoltOn = 1;
    m_wnd->m_bNoClose = 1;
    m_wnd->m_dU = -3;
    ASSERT_EQ(m_wnd->Create(), 1);
    EXPECT_EQ(m_wnd->m_bNoClose, 0);
    EXPECT_DOUBLE_EQ(m_wnd->m_dU, 0);
    const long tizm = m_rec.setup.m_nTizm[1];
    const std::vector<Posted> posted = m_frame.Take();
    ASSERT_GE(posted.size(), 4u);
    EXPECT_EQ(std::vector<Posted>(posted.end() - 4, posted.end()),
              (std::vector<Posted>{P(CMD_OFF, PART_VOLTMETER), P(CMD_ON, tizm), P(CMD_SET_RANGE_U, 4),
                                   P(CMD_ON, PART_VOLTMETER)}));
    EXPECT_TRUE(m_wnd->m_bVoltOn && m_wnd->m_pScreenU->isEnabled());
    EXPECT_FALSE(m_wnd->m_pScreenI->isEnabled());
}

TEST_F(MultimetrNTest, ContextMenu)
{
    instrtest::ExpectPartMenus(*m_wnd, m_wnd->m_pScreenF, 1202);
}

TEST_F(MultimetrNTest, Pictures)
{
    Update(CMD_ON, 0);
    Click(1119);
    Update(CMD_NEW_U, 2345);
    Update(CMD_NEW_I, 12);  // under range on 1 A
    Update(CMD_NEW_F_U, 105000);
    instrtest::SaveShot(*m_wnd, "multimetrn_ac");
    Click(1105);
    Update(CMD_OVERLOAD, 0);
    const std::string path = instrtest::SaveShot(*m_wnd, "multimetrn_dc_polarity");
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
}

}  // namespace
}  // namespace jovastrel
