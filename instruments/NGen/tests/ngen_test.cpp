// The LF generator window: output mode and model, levels under each mode's limit, switching
// and the host's switch-off, the owner's lock, the "4 В" range, texts, steps, the set-up
// dialog, and pictures of the window.
#include "NGen.h"

#include "../../Skeleton/tests/GeneratorTestKit.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

#include <algorithm>

namespace ostravane {
namespace {

// Drives the real generator window through its controls and messages and compares what it posts to
// a recording frame with the expected command and value pairs. A test calls Open to choose the
// model, mode and opening values, acts on controls by their numeric ids, and then reads Posts. The
// tests that care about the notes Posts drops read the frame directly.
class NGenTest : public instrtest::GeneratorTest<CNGen> {
protected:
    void SetUp() override
    {
        // The base fills the common set-up first; the lines after it override single fields.
        GeneratorTest::SetUp();
        m_rec.setup.m_dLFreqMin = 20.0;
        // A distinctive number, so that the switching test can recognise it as the parameter of
        // CMD_ON.
        m_rec.setup.m_nTizm[0] = 2344;
    }
    void Open(double level = 0, int outMode = 0, bool newer = false, double freq = 1000)
    {
        // This voltage alone decides the model: 15 V makes the newer one. It is set before the
        // window is built, and the opening values go in between Construct and Create so that
        // Create already works with them.
        m_rec.setup.m_dOperTokUMax = newer ? 15.0 : 250.0;
        Construct();
        m_wnd->m_dNU = level;
        m_wnd->m_dNF = freq;
        m_wnd->m_nOutMode = outMode;
        Create();
    }
    // The posts, without the output-mode and power-option notes that every refresh repeats.
    Codes Posts()
    {
        // Take hands over what has gathered since the previous call, so each expectation covers
        // only the latest action.
        Codes codes = instrtest::Codes(m_frame.Take(), UM_LFGEN);
        std::erase_if(codes, [](const auto& c) { return c.first == CMD_SWITCH_OPTION || c.first == CMD_SET_OUTPUT_RANGE; });
        return codes;
    }
};

TEST_F(NGenTest, OutputModeSetsTheLimitAndTheFrequency)
{
    struct Case {
        int outMode;
        long posted;
        const char* freqGroup;
        const char* levelGroup;
        bool freqControls;
    };
    // The same 30 V is typed in both modes. The wide band cuts it to its 5 V limit and posts 5000,
    // in millivolts; the 50 Hz mode allows 75 V and posts 30000.
    const Case cases[] = {
        {0, 5000, "Частота (20 Гц - 24 кГц)", "Uo  (0 ... 5 В), Rвн=0 Ом, Rн=600 Ом", true},
        {1, 30000, "Частота (50 Гц)", "Uo  (0 ... 75 В), Rвн=0 Ом, Rн=600 Ом", false},
    };
    for (const Case& c : cases) {
        Open(0, c.outMode);
        EXPECT_EQ(m_wnd->GetDlgItemText(1045), QString::fromUtf8(c.freqGroup));
        EXPECT_EQ(m_wnd->GetDlgItemText(1042), QString::fromUtf8(c.levelGroup));
        // The frequency edit 1018 is left out, because it stays disabled in either mode until the
        // generator is on; it is checked after SwitchOn.
        for (int id : {1019, 1022, 1025, 1028, 1029})
            EXPECT_EQ(Item(id)->isEnabled(), c.freqControls) << id;
        EXPECT_TRUE(Item(1043)->isEnabled());
        SwitchOn();
        EXPECT_FALSE(Item(1043)->isEnabled());  // no mode change while on
        EXPECT_EQ(Item(1018)->isEnabled(), c.freqControls);
        instrtest::Type(Item(1017), QStringLiteral("30"), Item(1051));
        EXPECT_EQ(Posts(), (Codes{{CMD_SET_LEVEL_LF, c.posted}})) << c.outMode;
        if (!c.freqControls) {
            EXPECT_EQ(m_wnd->GetDlgItemText(1018), QString::fromUtf8("50.00000 Гц"));
        }
        // The qualified name calls the base version directly, without virtual dispatch, before the
        // next case opens a window of its own.
        m_wnd->plat::CDialog::DestroyWindow();
    }
}

TEST_F(NGenTest, NewerModelHasTheHighPowerSwitch)
{
    m_rec.setup.m_dOperTokUMax = 15.0;
    Construct();
    m_wnd->m_nOutMode = 1;
    ASSERT_EQ(m_wnd->Create(), 1);
    // Mode 1 was asked for, but the newer model has no output mode and falls back to 0.
    EXPECT_EQ(m_wnd->m_nOutMode, 0);
    EXPECT_FALSE(Item(1043)->isVisible());
    EXPECT_FALSE(Item(1044)->isVisible());
    EXPECT_TRUE(Item(1050)->isVisible());
    const Codes opening = instrtest::Codes(m_frame.Take(), UM_LFGEN);
    ASSERT_FALSE(opening.empty());
    // The number of opening notes is left free; what counts is that there is at least one and that
    // each says the option is off.
    for (const auto& code : opening)
        EXPECT_EQ(code, (std::pair<long, long>{CMD_SWITCH_OPTION, CMD_OFF}));
    Click(1050);
    EXPECT_EQ(instrtest::Codes(m_frame.Take(), UM_LFGEN), (Codes{{CMD_SWITCH_OPTION, CMD_ON}}));
    // The high-power switch fixes the frequency at 50 Hz like mode 1, but the level limit stays at
    // 5 V instead of rising to 75 V.
    EXPECT_EQ(m_wnd->GetDlgItemText(1045), QString::fromUtf8("Частота (50 Гц)"));
    EXPECT_EQ(m_wnd->GetDlgItemText(1042), QString::fromUtf8("Uo  (0 ... 5 В), Rвн=0 Ом, Rн=600 Ом"));
    SwitchOn();
    EXPECT_FALSE(Item(1050)->isEnabled());
    m_wnd->SendMessage(UM_GEN_UPDATE, CMD_ON, 0);  // every refresh tells the power option
    EXPECT_EQ(instrtest::Codes(m_frame.Take(), UM_LFGEN), (Codes{{CMD_SWITCH_OPTION, CMD_ON}}));
    instrtest::SaveShot(*m_wnd, "ostravane_ngen_newer");
}

TEST_F(NGenTest, SwitchingOnPostsLevelFrequencyLevelAndOffTheLevelFirst)
{
    Open(2, 0, false, 1000);
    instrtest::DoubleClick(Item(1018));  // the disabled frequency edit switches as well
    // The level goes out both before and after the frequency. 2 V is posted as 2000 and 1000 Hz as
    // 100000, that is in millivolts and hundredths of a hertz.
    EXPECT_EQ(Posts(), (Codes{{CMD_ON, 2344}, {CMD_SET_LEVEL_LF, 2000}, {CMD_SET_FREQ_LF, 100000},
                              {CMD_SET_LEVEL_LF, 2000}}));
    EXPECT_TRUE(Item(1017)->isEnabled());
    EXPECT_TRUE(Item(1018)->isEnabled());
    m_wnd->SendMessage(UM_INSTR_REFRESH, CMD_OFF_BY_HOST, 0);
    // The level must reach zero before the generator goes off.
    EXPECT_EQ(Posts(), (Codes{{CMD_SET_LEVEL_LF, 0}, {CMD_OFF, CMD_OFF}}));
    EXPECT_FALSE(Item(1017)->isEnabled());
    // With the generator already off, the other update message still confirms the switch-off but
    // no longer posts a level.
    m_wnd->SendMessage(UM_GEN_UPDATE, CMD_OFF_BY_HOST, 0);
    EXPECT_EQ(Posts(), (Codes{{CMD_OFF, CMD_OFF}}));
}

TEST_F(NGenTest, OwnersLockBlocksSwitchingAndClosingButNotTheValues)
{
    Open(1);
    SwitchOn();
    m_wnd->EnableChangeVoltage(0);
    // Both value edits, 1017 and 1018, are missing from this list on purpose: they stay usable
    // under the lock, as the 3 V typed next shows.
    for (int id : {1016, 1021, 1023, 1024, 1019, 1022, 1025, 1028, 1029})
        EXPECT_FALSE(Item(id)->isEnabled()) << id;
    instrtest::Type(Item(1017), QStringLiteral("3"), Item(1018));
    EXPECT_EQ(Posts(), (Codes{{CMD_SET_LEVEL_LF, 3000}}));
    // Neither closing nor a double click may have an effect now, so one empty list covers both.
    m_wnd->close();
    instrtest::DoubleClick(Item(1017));
    EXPECT_TRUE(Posts().empty());
    EXPECT_EQ(m_wnd->m_bOnNU, 1);

    m_wnd->EnableChangeVoltage(1);
    for (int id : {1016, 1021, 1023, 1024, 1019, 1022, 1025, 1028, 1029})
        EXPECT_TRUE(Item(id)->isEnabled()) << id;
    m_wnd->close();
    // Once unlocked, closing reports the window as closed and posts nothing else, so no CMD_OFF
    // appears although the generator was on.
    EXPECT_EQ(Posts(), (Codes{{CMD_OPEN_WINDOW, 0}}));
}

TEST_F(NGenTest, RemoteLevelsAreShownOnBothUpdateMessages)
{
    Open();
    struct Case {
        unsigned message;
        long value;
        const char* text;
    };
    // Values arrive in millivolts. 12500 is shown as 12.5 V although the wide band's limit is 5 V,
    // so a remote level is not cut. A tenth of that limit is 0.5 V, which puts 0.400 V below it
    // and 0.600 V above.
    const Case cases[] = {
        {UM_LFGEN_UPDATE, 12500, "   12.5 В"},
        {UM_GEN_UPDATE, 12500, "   12.5 В"},
        {UM_GEN_UPDATE, 400, "И   0.400 В"},  // below a tenth of the mode's limit
        {UM_LFGEN_UPDATE, 600, "  0.600 В"},
    };
    for (const Case& c : cases) {
        m_wnd->SendMessage(c.message, CMD_REMOTE_U, c.value);
        EXPECT_EQ(m_wnd->GetDlgItemText(1017), QString::fromUtf8(c.text)) << c.message << " " << c.value;
    }
    // Showing a remote level must not post it back to the frame.
    EXPECT_TRUE(Posts().empty());
}

TEST_F(NGenTest, FourVoltRange)
{
    Open(3, 1);
    ASSERT_TRUE(Item(1012)->isEnabled());
    Click(1012);
    EXPECT_EQ(Posts(), (Codes{{CMD_SET_LOW_RANGE, 0}}));
    m_wnd->m_dStepNU = 0.1;
    m_wnd->UpdateData(plat::FALSE);
    // Button 1 steps down. The step is already at 0.1, the smallest for this range, so it must
    // stay there.
    Item(1023)->findChildren<QAbstractButton*>()[1]->click();
    EXPECT_DOUBLE_EQ(m_wnd->m_dStepNU, 0.1);
    SwitchOn();
    instrtest::Type(Item(1017), QStringLiteral("10"), Item(1051));
    // 10 V is cut to the range's 4 V, although the 50 Hz mode alone would allow 75 V.
    EXPECT_EQ(Posts(), (Codes{{CMD_SET_LEVEL_LF, 4000}}));
    EXPECT_FALSE(Item(1013)->isEnabled());
}

TEST_F(NGenTest, StepsAreBroughtIntoTheirBounds)
{
    Open();
    instrtest::Type(Item(1025), QStringLiteral("0.00001"), Item(1051));
    // A frequency step that is too small is raised silently to its bound, and one click up then
    // multiplies it by ten. The level step below is handled differently: it is refused with a
    // message.
    EXPECT_DOUBLE_EQ(m_wnd->m_dStepNF, 0.0001);
    Item(1028)->findChildren<QAbstractButton*>()[0]->click();
    EXPECT_DOUBLE_EQ(m_wnd->m_dStepNF, 0.001);

    plat::TestAnswerer answerer({plat::IDOK});  // a level step outside 0.001 to 1.0 is refused
    instrtest::Type(Item(1021), QStringLiteral("2"), Item(1051));
    ASSERT_EQ(answerer.Texts().size(), 1u);
    EXPECT_EQ(answerer.Texts()[0], "Значение должно быть между 0.001 и 1.");
    // After the refusal both the member and the field hold the former step again.
    EXPECT_DOUBLE_EQ(m_wnd->m_dStepNU, 0.1);
    EXPECT_EQ(m_wnd->GetDlgItemText(1021), QStringLiteral("0.1"));
    EXPECT_TRUE(Posts().empty());
}

TEST_F(NGenTest, SetupDialogChecksTheLoadAndItsChoicesOutliveTheWindow)
{
    Open(5);
    // The answers are scripted before the click, because the click opens the dialog and its steps
    // run from inside it.
    plat::TestAnswerer answerer({plat::IDOK});
    bool stayedOpen = false;
    answerer.Dialog("CDlgSetupLGen")
        .Check(1062, 1)     // the user's load
        .Text(1065, "2")    // refused when the field is left
        .Call([&stayedOpen](plat::CDialog& dlg) { stayedOpen = dlg.isVisible(); })
        .Text(1065, "1000")
        .Check(1059, 1)     // dBn
        .End(plat::IDOK);
    Click(1051);
    EXPECT_TRUE(stayedOpen);
    // The load of 2 is below 5 and brings up the message; 1000 is then accepted, and the caption
    // below shows it as the load.
    EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{"CDlgSetupLGen", "Значение должно быть между 5 и 100000."}));
    EXPECT_EQ(m_wnd->m_GenSetup.m_nAux1, 1);
    EXPECT_DOUBLE_EQ(m_wnd->m_GenSetup.m_dAux1, 1000);
    EXPECT_EQ(m_wnd->m_GenSetup.m_nAux4, 1);
    EXPECT_EQ(m_wnd->GetDlgItemText(1042), QString::fromUtf8("Po  (-118 ... 16 дБн), Rвн=0 Ом, Rн=1000 Ом"));
    EXPECT_EQ(m_wnd->GetDlgItemText(1064), QString::fromUtf8(" дБн"));
    // Only the window goes; the same object then creates a new one and must still have the chosen
    // unit.
    m_wnd->plat::CDialog::DestroyWindow();
    ASSERT_EQ(m_wnd->Create(), 1);
    EXPECT_EQ(m_wnd->m_GenSetup.m_nAux4, 1);
    EXPECT_EQ(m_wnd->windowTitle(), QString::fromUtf8("ЗЕМИЛ-ВЧ - НЧ генератор"));
    instrtest::SaveShot(*m_wnd, "ostravane_ngen");
}

}  // namespace
}  // namespace ostravane
