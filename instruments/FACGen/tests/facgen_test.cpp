// The HF generator window: the posts of switching on and off, levels brought under the limit
// of each model, the 18 V rule, the two-frequency layout, the "2 В" range, steps, the frame's
// update codes, the keys, the set-up dialog, and pictures of the window.
#include "FACGen.h"

#include "../../Skeleton/tests/GeneratorTestKit.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QSlider>

namespace embrathil {
namespace {

// Drives a real generator window against a recording frame and compares the exact sequence of
// posted commands. Open prepares the model and the window, the tests act on controls by number,
// and Posts returns what arrived since the last look. Since the sequences are compared whole, an
// added, missing or reordered post makes a test fail.
class FACGenTest : public instrtest::GeneratorTest<CFACGen> {
protected:
    // The model data must be set before Construct, as the constructor reads it. Level and
    // frequency follow, because the constructor sets the frequency to the start of the band, and
    // they precede Create, which limits them and turns them into texts.
    void Open(double level = 0, double maxU = 10.0, bool wideBand = false, bool twoFreq = false,
              double freq = 24000)
    {
        m_rec.setup.m_dHGenUMax = maxU;
        m_rec.setup.m_bNewHF25 = wideBand ? 1 : 0;
        m_rec.setup.m_bNewHF25_2Freq = twoFreq ? 1 : 0;
        Construct();
        m_wnd->m_dUAC = level;
        m_wnd->m_dFAC = freq;
        Create();
    }
    // Taking the messages also empties the record, so successive calls see only new posts.
    Codes Posts() { return instrtest::Codes(m_frame.Take(), UM_HFGEN); }
    int Top(int id) { return m_wnd->GetItemRect(id).top; }
    // Whether the value edit shows its text in the live green anywhere.
    bool ShowsLiveGreen(int id)
    {
        // One pixel is enough: strong green with little red and blue, which leaves out white and
        // grey.
        const QImage shot = Item(id)->grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (const QColor c = shot.pixelColor(x, y); c.green() > 200 && c.red() < 60 && c.blue() < 60)
                    return true;
        return false;
    }

};

TEST_F(FACGenTest, WhileOffOnlyTheDisplayChangesThenSwitchingOnPostsTheShownLevel)
{
    Open();
    m_wnd->Item<QSlider>(1022)->setSliderPosition(5000);  // the user drags the level to 5 V
    instrtest::Pump();
    EXPECT_EQ(m_wnd->GetDlgItemText(1017), QString::fromUtf8("   5.00 В"));
    EXPECT_TRUE(Posts().empty());
    instrtest::SaveShot(*m_wnd, "embrathil_facgen_off");
    EXPECT_FALSE(ShowsLiveGreen(1017)) << "an output that is off never looks live";

    instrtest::DoubleClick(Item(1017));  // on the disabled level edit
    // The first keying post is SwitchMain's own, the second comes from FreqTyped with the edits
    // still disabled, and the third opens the full round. 24000 Hz goes out as 2400000 and 5 V as
    // 5000; the level comes twice, from FreqTyped and from LevelTyped.
    EXPECT_EQ(Posts(), (Codes{{CMD_SET_CONTROL_WORD, 0}, {CMD_ON, 0}, {CMD_SET_KEYING, 0},
                              {CMD_SET_KEYING, 0}, {CMD_SET_KEYING, 0}, {CMD_SET_FREQ_HF, 2400000},
                              {CMD_SET_LEVEL_HF, 5000}, {CMD_SET_LEVEL_HF, 5000}}));
    EXPECT_TRUE(Item(1017)->isEnabled());
    EXPECT_TRUE(Item(1018)->isEnabled());
    // Switching on by the level edit leaves the second frequency off.
    EXPECT_FALSE(Item(1020)->isEnabled());
    instrtest::SaveShot(*m_wnd, "embrathil_facgen_on");
    EXPECT_TRUE(ShowsLiveGreen(1017));

    instrtest::DoubleClick(Item(1018));  // the enabled edit hands the click to the window
    // The level is brought to zero before the off command.
    EXPECT_EQ(Posts(), (Codes{{CMD_SET_CONTROL_WORD, 0}, {CMD_SET_LEVEL_HF, 0}, {CMD_OFF, CMD_OFF}}));
    EXPECT_FALSE(Item(1017)->isEnabled());
    EXPECT_EQ(m_wnd->m_bOnUAC, 0);
}

TEST_F(FACGenTest, TypedLevelsAreBroughtUnderTheModelsLimit)
{
    struct Case {
        double maxU;
        bool wideBand;
        double freq;
        const char* typed;
        long posted;
    };
    // Values over the limit are cut to it, a negative number or plain letters give zero, and the
    // low-level mark and unit around a number are ignored, so the last case posts 2500.
    const Case cases[] = {
        {10, false, 100000, "25", 10000},  {20, false, 100000, "25", 20000},
        {20, true, 500000, "19", 18000},   // above the fourth calibration frequency
        {20, true, 100000, "19", 19000},   {10, false, 100000, "-3", 0},
        {10, false, 100000, "abc", 0},     {10, false, 100000, "И   2.5 В", 2500},
    };
    for (const Case& c : cases) {
        Open(0, c.maxU, c.wideBand, false, c.freq);
        SwitchOn();
        instrtest::Type(Item(1017), QString::fromUtf8(c.typed), Item(1026));
        EXPECT_EQ(Posts(), (Codes{{CMD_SET_LEVEL_HF, c.posted}})) << c.typed << " with " << c.maxU;
        // The qualified call goes past CFACGen::DestroyWindow and its restoring of the set-up; the
        // next pass constructs a new window.
        m_wnd->plat::CDialog::DestroyWindow();
    }
}

TEST_F(FACGenTest, LevelFallsBeforeTheFrequencyRisesAboveTheCalibrationFrequency)
{
    Open(19, 20, true, false, 100000);
    SwitchOn();
    instrtest::Type(Item(1018), QStringLiteral("500000"), Item(1026));
    // At 100 kHz the 20 V model allows 19 V. The new frequency lowers the limit to 18 V, so the
    // cut level goes out before the frequency, and once more after it as the normal end of
    // OnManipulation.
    EXPECT_EQ(Posts(), (Codes{{CMD_SET_KEYING, 0}, {CMD_SET_LEVEL_HF, 18000},
                              {CMD_SET_FREQ_HF, 50000000}, {CMD_SET_LEVEL_HF, 18000}}));
    EXPECT_DOUBLE_EQ(m_wnd->m_dMaxU, 18.0);
}

TEST_F(FACGenTest, TwoFrequencyLayoutAndTheSecondGenerator)
{
    Open(1.5, 20, true, true);
    ASSERT_TRUE(Item(1079)->isVisible());
    const int height = m_wnd->height();
    // Measured from the window, so the checks below don't depend on pixel sizes.
    const int d = Top(1051) - Top(1042);
    ASSERT_GT(d, 0);  // the second frequency waits below the level
    Click(1079);
    EXPECT_EQ(Top(1042) - Top(1051), d);
    EXPECT_EQ(m_wnd->height(), height + d);
    EXPECT_EQ(m_wnd->GetDlgItemText(1050), QString::fromUtf8("Частота 1 (24 - 630 кГц)"));
    // Drops anything received so far, so that the next comparison holds the switching alone.
    m_frame.Take();

    instrtest::DoubleClick(Item(1020));  // the disabled second frequency switches all on
    const long f = 2400000;
    // Three keying posts come while the edits are disabled. Then follow the level, two rounds of
    // keying, both frequencies and level, one for each FreqTyped, and a last level. 1.5 V is
    // posted as 3000 because the value is doubled while both generators run.
    EXPECT_EQ(Posts(), (Codes{{CMD_SET_CONTROL_WORD, 0}, {CMD_ON, 0}, {CMD_ON, PART_FREQ_U},
                              {CMD_SET_KEYING, 0}, {CMD_SET_KEYING, 0}, {CMD_SET_KEYING, 0},
                              {CMD_SET_LEVEL_HF, 3000}, {CMD_SET_KEYING, 0}, {CMD_SET_FREQ_HF, f},
                              {CMD_SET_FREQ_LF, f}, {CMD_SET_LEVEL_HF, 3000}, {CMD_SET_KEYING, 0},
                              {CMD_SET_FREQ_HF, f}, {CMD_SET_FREQ_LF, f}, {CMD_SET_LEVEL_HF, 3000},
                              {CMD_SET_LEVEL_HF, 3000}}));
    EXPECT_DOUBLE_EQ(m_wnd->m_dMaxU, 10.0);  // each of the two signals gets half
    EXPECT_TRUE(m_wnd->GetDlgItemText(1042).endsWith(QString::fromUtf8("(Для каждой из частот) ")));
    instrtest::SaveShot(*m_wnd, "embrathil_facgen_two_frequencies");

    Click(1079);  // back to one frequency: the second generator goes off first
    // Clearing the box stops only the second generator; the main one stays on, as the last check
    // shows.
    EXPECT_EQ(Posts(), (Codes{{CMD_OFF, PART_FREQ_U}}));
    EXPECT_EQ(Top(1051) - Top(1042), d);
    EXPECT_EQ(m_wnd->height(), height);
    EXPECT_EQ(m_wnd->m_bOnUAC, 1);
}

TEST_F(FACGenTest, TwoVoltRangeHoldsForTheObject)
{
    Open(1.5);
    ASSERT_TRUE(Item(1005)->isEnabled());
    Click(1005);
    // With the generator off, choosing the range posts keying but no level.
    EXPECT_EQ(Posts(), (Codes{{CMD_SET_KEYING, 0}}));
    // The slider counts millivolts, so 2 V gives 2000.
    EXPECT_EQ(m_wnd->Item<QSlider>(1022)->maximum(), 2000);
    EXPECT_FALSE(Item(1007)->isEnabled());
    SwitchOn();
    instrtest::Type(Item(1017), QStringLiteral("5"), Item(1026));
    EXPECT_EQ(Posts(), (Codes{{CMD_SET_LEVEL_HF, 2000}}));
    m_wnd->DestroyWindow();
    // The same object is created again, and the range survives because closing doesn't reset
    // m_nRegim.
    ASSERT_EQ(m_wnd->Create(), 1);
    EXPECT_EQ(m_wnd->m_nRegim, 0);
    EXPECT_EQ(m_wnd->Item<QSlider>(1022)->maximum(), 2000);
}

TEST_F(FACGenTest, LevelStepBoundsByUnit)
{
    struct Case {
        int units;
        double step;
        int delta;
        double expected;
    };
    // A step changes by a factor of ten and stops at a bound that depends on the unit: 0.001 is
    // the least in unit 0 and 0.01 in unit 1, while 10 doesn't grow further in unit 2.
    const Case cases[] = {{0, 0.1, 1, 1.0},    {0, 0.1, -1, 0.01}, {0, 0.001, -1, 0.001},
                          {1, 0.1, -1, 0.01}, {1, 0.01, -1, 0.01}, {2, 10, 1, 10}};
    for (const Case& c : cases) {
        Open();
        m_wnd->m_GenSetup.m_nAux4 = c.units;
        m_wnd->m_dStepUAC = c.step;
        // Puts the new step into the edit, so that a later read of the controls doesn't bring back
        // the old one.
        m_wnd->UpdateData(plat::FALSE);
        Arrow(1025, c.delta);
        EXPECT_DOUBLE_EQ(m_wnd->m_dStepUAC, c.expected) << c.units << " " << c.step << " " << c.delta;
        EXPECT_TRUE(Posts().empty());
        m_wnd->plat::CDialog::DestroyWindow();
    }
}

TEST_F(FACGenTest, FrameUpdatesAreShownWithoutPosts)
{
    Open(5);
    SwitchOn();
    struct Case {
        unsigned code;
        long value;
        int control;
        const char* text;
    };
    // A remote level is shown without being cut: 25 V appears although the limit is 10 V. 0.1 V
    // lies below 0.2 V, 2 % of that limit, and gets the mark.
    const Case cases[] = {
        {CMD_REMOTE_U, 25000, 1017, "   25.0 В"},  // above the limit, as the other party set it
        {CMD_REMOTE_U, 100, 1017, "И   0.100 В"},  // below 2 % of the limit
        {CMD_SHOW_DAC1, 1234, 1036, "1234"},
        {CMD_SHOW_DAC2, -7, 1037, "-7"},
        {CMD_SHOW_LEVEL, 1234567, 1038, "1.23456700"},
    };
    for (const Case& c : cases) {
        m_wnd->SendMessage(UM_GEN_UPDATE, c.code, c.value);
        EXPECT_EQ(m_wnd->GetDlgItemText(c.control), QString::fromUtf8(c.text)) << c.code;
    }
    m_wnd->SendMessage(UM_INSTR_REFRESH, CMD_OFF_BY_HOST, 0);
    EXPECT_FALSE(Item(1017)->isEnabled());
    EXPECT_EQ(m_wnd->m_bOnUAC, 0);
    m_wnd->SendMessage(UM_GEN_UPDATE, CMD_ON, 0);
    // The frame's on code enables the second frequency too, even in the single-frequency layout.
    EXPECT_TRUE(Item(1020)->isEnabled());
    // Nothing may be echoed to the frame, which already knows the state it reported.
    EXPECT_TRUE(Posts().empty());
}

TEST_F(FACGenTest, ArrowKeysOutsideTheEditsStepLevelAndFrequency)
{
    Open();
    // The focus is on the set-up button, so the arrows reach the window and use the default steps
    // of 0.1 and 1.
    instrtest::Key(Item(1043), Qt::Key_Right);
    instrtest::Key(Item(1043), Qt::Key_Up);
    EXPECT_DOUBLE_EQ(m_wnd->m_dUAC, 0.1);
    EXPECT_DOUBLE_EQ(m_wnd->m_dFAC, 24001);
    instrtest::Key(Item(1023), Qt::Key_Left);  // inside a step edit the keys are the edit's
    instrtest::Key(Item(1033), Qt::Key_Down);
    EXPECT_DOUBLE_EQ(m_wnd->m_dUAC, 0.1);
    EXPECT_DOUBLE_EQ(m_wnd->m_dFAC, 24001);
}

TEST_F(FACGenTest, SetupChoiceLastsWhileTheWindowIsOpen)
{
    Open();
    plat::TestAnswerer answerer;
    // The answer is prepared before the click, because the modal dialog runs inside it.
    answerer.Dialog("CDlgSetupHGen").Check(1055, 1).End(plat::IDOK);  // 75 Ω
    Click(1043);
    EXPECT_EQ(m_wnd->m_GenSetup.m_nAux2, 1);
    EXPECT_EQ(m_wnd->m_GenSetup.m_nAux3, 1);  // an internal resistance means the terminals
    // With 75 ohms of internal resistance the 10 V limit is shown as 5 V at the terminals.
    EXPECT_EQ(m_wnd->GetDlgItemText(1042), QString::fromUtf8("U1  (0 ... 5 В), Rвн=75 Ом  "));
    // Here the window's own DestroyWindow is used, so the backup of the set-up replaces the
    // choice.
    m_wnd->DestroyWindow();
    EXPECT_EQ(m_wnd->m_GenSetup.m_nAux2, 0);
    EXPECT_EQ(m_wnd->m_GenSetup.m_nAux3, 0);
}

TEST_F(FACGenTest, ReopeningStartsOffWithTheValuesKept)
{
    Open(3);
    SwitchOn();
    // Set on the member alone; the edit shows it only after the window has been created again.
    m_wnd->m_dStepFAC = 100;
    m_wnd->DestroyWindow();
    // OnDestroy sends the zero control word first, then switching off adds the zero level and the
    // off command.
    EXPECT_EQ(Posts(), (Codes{{CMD_SET_CONTROL_WORD, 0}, {CMD_SET_LEVEL_HF, 0}, {CMD_OFF, CMD_OFF}}));
    ASSERT_EQ(m_wnd->Create(), 1);
    EXPECT_FALSE(Item(1017)->isEnabled());
    EXPECT_EQ(m_wnd->m_bOnUAC, 0);
    EXPECT_DOUBLE_EQ(m_wnd->m_dStepFAC, 100);
    EXPECT_EQ(m_wnd->GetDlgItemText(1027), QStringLiteral("100"));
    EXPECT_EQ(m_wnd->windowTitle(), QString::fromUtf8("ЗЕМИЛ-ВЧ - ВЧ генератор"));
    instrtest::SaveShot(*m_wnd, "embrathil_facgen");
}

}  // namespace
}  // namespace embrathil
