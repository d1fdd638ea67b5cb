// The selective voltmeter window: range, unit and prefilter tables, reading and under-range
// texts, auto-ranging, the commands it posts to its owner, band interlocks, the prefilter's band
// limits in tagSetup, and pictures of the window.
#include "SelectV.h"

#include "../../Skeleton/tests/InstrumentTestKit.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/mainwnd.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

#include <algorithm>

namespace glassvorn {
namespace {

using instrtest::Posted;

// Drives a real selective voltmeter window through clicks, commands and window messages, and
// checks the screen, the shared setup record and the commands posted to a test frame. Open fills
// the setup for one model, makes the frame the main window and creates the instrument; Take then
// returns what has been posted since the last call, so tests drain it before the step they want to
// examine. Levels are sent as whole millivolts, the way the window receives them. TearDown
// destroys the window and clears the main window, so that no state passes to the next test.
class SelectVTest : public ::testing::Test {
protected:
    void Open(bool wideBand, bool prefilter = false)
    {
        m_rec.setup.m_bNewHF25 = wideBand ? 1 : 0;
        m_rec.setup.m_bAnadigma = prefilter ? 1 : 0;
        m_rec.setup.m_dSelVFreqMin = 100.0;
        m_rec.setup.m_dSelVFreqMax = 1000000.0;
        // Set before the window is constructed; the test without an owner shows that switching on
        // fails when there is no main window.
        plat::AfxSetMainWnd(m_frame.GetSafeHwnd());
        m_wnd = std::make_unique<CSelectV>(nullptr, &m_rec.setup, &m_rec.pribor, &m_rec.selv, &m_rec.msec);
        m_wnd->m_dFreq = 100000.0;
        ASSERT_EQ(m_wnd->Create(), 1);
        // Drops whatever creation posted, so each test starts with an empty list.
        m_frame.Take();
    }
    void TearDown() override
    {
        // The qualified call runs CDialog's own DestroyWindow and bypasses any override.
        if (m_wnd && m_wnd->HasWindow())
            m_wnd->plat::CDialog::DestroyWindow();
        plat::AfxSetMainWnd(0);
    }
    void Click(int id) { m_wnd->Item<QAbstractButton>(id)->click(); }
    void Level(long millivolts) { m_wnd->SendMessage(UM_SELV_UPDATE, CMD_NEW_U, millivolts); }
    Posted P(long w, long l) { return {UM_SELV, w, l}; }
    // For steps that may post other commands too; where order or completeness matters the tests
    // compare the whole vector or its last entry.
    static bool Has(const std::vector<Posted>& posted, const Posted& p)
    {
        return std::find(posted.begin(), posted.end(), p) != posted.end();
    }

    instrtest::Records m_rec;
    instrtest::TestFrame m_frame;
    std::unique_ptr<CSelectV> m_wnd;
};

// Radio 1107 is range 1 and 1106 is range 2. With the prefilter on, the label drops one step: 10 V
// in volts shows "1 В".
TEST_F(SelectVTest, RangeUnitAndPrefilterTable)
{
    Open(true, true);
    struct Case {
        int radio;
        int unit;
        int prefilter;
        const char* label;
        double range;
        double scale;
    };
    const Case cases[] = {
        {1107, 1040, 0, "10 мВ", 10, 0.001},       {1107, 1042, 1, "-58 дБн", 0.97567, 0.001},
        {1108, 1043, 0, "11 дБм", 0.9717, 1},      {1110, 1041, 0, "40 дБн", 100, 1},
        {1109, 1040, 1, "1 В", 1, 1},              {1106, 1043, 1, "-29 дБм", 9.717, 0.001},
        {1132, 1040, 0, "100 В", 100, 1},  // Auto starts on 100 V
    };
    for (const Case& c : cases) {
        Click(c.unit);
        Click(c.radio);
        m_wnd->m_bPrefilter = c.prefilter;
        // The member is written to the controls first, because ChangePredel_U begins by reading
        // them back.
        m_wnd->UpdateData(plat::FALSE);
        m_wnd->OnBnClickedAnadigma();
        SCOPED_TRACE(c.label);
        EXPECT_EQ(m_wnd->m_pScreen->m_strLabel.toStdString(), c.label);
        // The screen holds 1.3 times the table's range, which is the figure the under-range and
        // overload limits start from.
        EXPECT_DOUBLE_EQ(m_wnd->m_pScreen->m_dRange, c.range * 1.3);
        EXPECT_DOUBLE_EQ(m_wnd->m_pScreen->m_dScale, c.scale);
    }
    Click(1043);
    // Button captions follow the unit alone, also on the 3 V button that the template creates
    // hidden.
    EXPECT_EQ(m_wnd->GetDlgItemText(1106).toStdString(), "-9 дБм");
    EXPECT_EQ(m_wnd->GetDlgItemText(1111).toStdString(), "11 дБм");
}

TEST_F(SelectVTest, ReadingAndUnderRangeTexts)
{
    Open(false);
    m_wnd->m_pScreen->setEnabled(true);
    struct Case {
        int radio;
        int unit;
        long millivolts;
        const char* text;
        plat::COLORREF colour;
    };
    // On the 100 mV range the threshold is 13 mV, so 50 mV reads normally and 5 mV gets the mark.
    // 2 V across 75 ohms is 53.3 mW, which is 17.27 dBm. 150 V is above the 130 V the screen holds
    // for the 100 V range.
    const Case cases[] = {
        {1106, 1040, 50, "50.0000 мВ", instr::kIndicatorText},
        {1106, 1040, 5, "И 5.00000 мВ", instr::kUnderRangeText},
        {1108, 1042, 1, "< -38 дБн", instr::kUnderRangeText},
        {1110, 1043, 10, "< 11 дБм", instr::kUnderRangeText},
        {1109, 1043, 2000, "  17.27 дБм", instr::kIndicatorText},
        {1110, 1040, 150000, "Перегрузка", instr::kIndicatorText},
        {1110, 1040, 6000000, "Перегрузка", instr::kIndicatorText},
    };
    for (const Case& c : cases) {
        Click(c.unit);
        Click(c.radio);
        // The voltmeter is not switched on in this test, so the screen is enabled by hand, again
        // after the clicks of each case.
        m_wnd->m_pScreen->setEnabled(true);
        Level(c.millivolts);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(m_wnd->m_pScreen->GetText().toStdString(), c.text);
        EXPECT_EQ(m_wnd->m_pScreen->GetTextColor(), c.colour);
    }
    // The last case sent 6000 V, and SetNewU limits the level to 5000.
    EXPECT_DOUBLE_EQ(m_wnd->m_dLevel, 5000.0);  // clamped
    Level(-3000);
    EXPECT_DOUBLE_EQ(m_wnd->m_dLevel, 0.0);
}

// Auto starts on range 5, where 50 mV asks for a lower range and 50 V does not.
TEST_F(SelectVTest, AutoRangeChangesOnTheEleventhRequest)
{
    Open(false);
    Click(1132);
    m_frame.Take();
    for (int i = 0; i < 10; ++i)
        Level(50);
    Level(50000);  // inside the range: the count starts again
    for (int i = 0; i < 10; ++i)
        Level(50);
    // Twenty low levels have arrived, but never more than ten in a row, so nothing has changed or
    // been posted.
    EXPECT_EQ(m_wnd->m_nActualRange, 5);
    EXPECT_TRUE(m_frame.Take().empty());
    Level(50);
    // One change moves a single step, from 5 to 4, although 50 mV would fit a lower range.
    EXPECT_EQ(m_wnd->m_nActualRange, 4);
    EXPECT_TRUE(Has(m_frame.Take(), P(CMD_SET_RANGE_U, 4)));
}

TEST_F(SelectVTest, SwitchingTuningAndPolling)
{
    Open(false);
    m_wnd->SendCommand(32771);  // on: the request goes into tagSELV_W first
    const std::vector<Posted> on = m_frame.Take();
    ASSERT_EQ(on.size(), 2u);
    EXPECT_EQ(on[0].wParam, CMD_ON);
    // The parameter is the address of the window's pointer member, not the record's own address.
    EXPECT_EQ(on[0].lParam, reinterpret_cast<long>(&m_wnd->m_pSELV_W));
    EXPECT_EQ(on[1], P(CMD_OUTPUT_ON, 0));
    EXPECT_EQ(m_rec.selv.m_nRange, 5);
    EXPECT_DOUBLE_EQ(m_rec.selv.m_dFreq, 100000.0);
    EXPECT_EQ(m_rec.selv.m_nAux4, m_rec.setup.m_nTizm[3]);
    EXPECT_TRUE(m_wnd->m_pScreen->isEnabled() && m_wnd->m_pFreqEdit->isEnabled());

    // The tick depends on where the focus is, so it is moved to a range button before polling is
    // expected.
    m_wnd->GetDlgItem(1132)->setFocus();
    m_wnd->SendMessage(plat::WM_TIMER, 1, 0);
    EXPECT_EQ(m_frame.Take(), (std::vector<Posted>{P(CMD_READ_U, 0), P(CMD_POLL, 0)}));
    m_wnd->GetDlgItem(1118)->setFocus();  // the user types: the tick is skipped
    m_wnd->SendMessage(plat::WM_TIMER, 1, 0);
    EXPECT_TRUE(m_frame.Take().empty());

    // Tuning below 1650 Hz narrows the band; below 300 Hz only 25 Hz stays.
    m_wnd->m_dStep = 99000.0;
    m_wnd->UpdateData(plat::FALSE);
    auto* spin = m_wnd->GetDlgItem(1119)->findChild<QAbstractButton*>();
    m_wnd->m_dFreq = 1100.0;
    m_wnd->m_dStep = 100.0;
    m_wnd->UpdateData(plat::FALSE);
    // The first button found in the spin control steps up: 1100 Hz plus the step of 100.
    spin->click();  // 1200 Hz
    std::vector<Posted> tuned = m_frame.Take();
    EXPECT_TRUE(Has(tuned, P(CMD_SET_BAND, 1)));
    // The frequency is posted last, after the band command, and in hundredths of a hertz: 1200 Hz
    // is 120000.
    EXPECT_EQ(tuned.back(), P(CMD_SET_FREQ_HF, 120000));
    EXPECT_FALSE(m_wnd->GetDlgItem(1116)->isEnabled());
    m_wnd->m_dFreq = 150.0;
    // 150 Hz plus 100 is 250 Hz, below the 300 Hz limit, so band 3 is selected and the 400 Hz
    // button is disabled.
    spin->click();
    EXPECT_EQ(m_wnd->m_nBand, 3);
    EXPECT_FALSE(m_wnd->GetDlgItem(1120)->isEnabled());
    EXPECT_TRUE(m_wnd->GetDlgItem(1115)->isEnabled());
    m_frame.Take();

    Click(1042);  // unit
    EXPECT_EQ(m_frame.Take().back(), P(CMD_SET_MODE, 2));

    m_wnd->SendMessage(UM_SELV_WINDOW, CMD_ON, 0);
    m_wnd->SendMessage(UM_SELV_ONOFF, CMD_OFF, 5);
    // Both messages together post one command, and its parameter is 0, not the 5 that was sent in.
    EXPECT_EQ(m_frame.Take(), std::vector<Posted>{P(CMD_OFF, 0)});

    m_wnd->SendMessage(UM_INSTR_REFRESH, CMD_OFF_BY_HOST, 0);
    const std::vector<Posted> off = m_frame.Take();
    EXPECT_TRUE(Has(off, P(CMD_OFF, PART_VOLTMETER)) && Has(off, P(CMD_OUTPUT_OFF, 0)));
    EXPECT_FALSE(m_wnd->m_pScreen->isEnabled());
}

TEST_F(SelectVTest, WithoutOwnerTheTimerBoxShowsAndNothingIsPosted)
{
    Open(false);
    // The frame is still passed to the constructor, but with no main window there is no owner to
    // post to.
    plat::AfxSetMainWnd(0);
    auto wnd = std::make_unique<CSelectV>(&m_frame, &m_rec.setup, &m_rec.pribor, &m_rec.selv, &m_rec.msec);
    ASSERT_EQ(wnd->Create(), 1);
    // Answers the message box with OK, so the test does not wait for a user, and records its text.
    plat::TestAnswerer answerer({plat::IDOK});
    wnd->SendCommand(32771);
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"Нет запуска таймера"});
    EXPECT_FALSE(wnd->m_bOnV);
    // TearDown looks after m_wnd only, so this second window is destroyed here.
    wnd->plat::CDialog::DestroyWindow();
    EXPECT_TRUE(m_frame.Take().empty());
}

// The limits checked are those in the setup record the window was given, so the prefilter changes
// them for other users of that record too.
TEST_F(SelectVTest, PrefilterSetsAndRestoresTheSharedBand)
{
    Open(true, true);
    m_wnd->SendCommand(32771);
    Click(1108);  // 1 V with the voltmeter on: prefilter on
    EXPECT_EQ(m_wnd->m_bPrefilter, 1);
    EXPECT_DOUBLE_EQ(m_rec.setup.m_dSelVFreqMin, 24000.0);
    EXPECT_DOUBLE_EQ(m_rec.setup.m_dSelVFreqMax, 630000.0);
    EXPECT_TRUE(Has(m_frame.Take(), P(CMD_SWITCH_OPTION, CMD_ON)));
    Click(1106);  // 100 mV: prefilter off, the band read at initialisation comes back
    EXPECT_EQ(m_wnd->m_bPrefilter, 0);
    EXPECT_DOUBLE_EQ(m_rec.setup.m_dSelVFreqMin, 100.0);
    EXPECT_DOUBLE_EQ(m_rec.setup.m_dSelVFreqMax, 1000000.0);
    EXPECT_TRUE(Has(m_frame.Take(), P(CMD_SWITCH_OPTION, CMD_OFF)));
}

// The same click on 1 V that turns the prefilter on in the test above must leave both the flag and
// the lower limit alone.
TEST_F(SelectVTest, NoPrefilterOnAModelWithoutIt)
{
    Open(false);
    m_wnd->SendCommand(32771);
    Click(1108);
    EXPECT_EQ(m_wnd->m_bPrefilter, 0);
    EXPECT_DOUBLE_EQ(m_rec.setup.m_dSelVFreqMin, 100.0);
}

TEST_F(SelectVTest, OverloadWarningAndPictures)
{
    Open(true);
    m_wnd->SendCommand(32771);
    Click(1108);
    m_wnd->GetDlgItem(1108)->setFocus();
    // Wide-band level of 300 mV; it fills the separate field checked below, while the 523 mV goes
    // to the screen.
    m_wnd->SendMessage(UM_SELV_UPDATE, CMD_OVERLOAD, 300);
    Level(523);
    instrtest::SaveShot(*m_wnd, "selectv_reading");
    EXPECT_EQ(m_wnd->GetDlgItemText(1052).toStdString(), "300.000 мВ");
    EXPECT_EQ(m_wnd->GetDlgItemText(1048).toStdString(), "Частота (0.1 - 1000 кГц)");
    Click(1106);
    m_wnd->SendMessage(UM_SELV_UPDATE, CMD_OVERLOAD, 20);
    // Set directly because Level carries whole millivolts and cannot express 0.05 mV. The
    // threshold here is 130 * 0.001 * 0.001, or 0.13 mV.
    m_wnd->m_dLevel = 0.00005;  // under a thousandth of the range on the wide-band model
    m_wnd->SendMessage(UM_SELV_UPDATE, CMD_REFRESH, 0);
    EXPECT_TRUE(m_wnd->m_pScreen->GetText().startsWith(QStringLiteral("И ")));
    instrtest::SaveShot(*m_wnd, "selectv_underrange");
    Click(1108);
    // On 1 V the warning limit is 1.43 V, so 2.5 V shows it and the later 300 mV hides it again.
    m_wnd->SendMessage(UM_SELV_UPDATE, CMD_OVERLOAD, 2500);
    EXPECT_FALSE(m_wnd->GetDlgItem(1054)->isHidden());
    // The screen's own overload text is separate from the warning label: it follows the selective
    // level, here 1.8 V against 1.3 V.
    Level(1800);
    EXPECT_EQ(m_wnd->m_pScreen->GetText().toStdString(), "Перегрузка");
    instrtest::SaveShot(*m_wnd, "selectv_overload");
    m_wnd->SendMessage(UM_SELV_UPDATE, CMD_OVERLOAD, 300);
    EXPECT_TRUE(m_wnd->GetDlgItem(1054)->isHidden());
}

}  // namespace
}  // namespace glassvorn
