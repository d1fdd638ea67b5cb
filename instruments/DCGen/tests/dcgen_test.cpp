// The operating-current source window: value texts, limits per model, typed and stepped
// values, switching with the delayed level, the host's switch-off, the owner's lock, the
// context menu, and a picture of the window.
#include "DCGen.h"

#include "../../Skeleton/tests/GeneratorTestKit.h"
#include "ZemilMessages.h"
#include "platform/dialog.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>

namespace abelvorn {
namespace {

// Drives a real window against a recording frame and checks which UM_DCSOURCE commands it posts.
// Open fills the setup record, constructs the window, sets its voltage and creates it; SwitchOn
// turns the source on and uses up the posts this causes. Posts empties the record each time, so an
// expectation covers just what happened since the last take. Voltages are doubles in volts in the
// window and whole millivolts in the messages, so 12.5 V travels as 12500.
class DCGenTest : public instrtest::GeneratorTest<CDCGen> {
protected:
    void Open(double volts = 0, double limit = 250.0)
    {
        m_rec.setup.m_dOperTokUMax = limit;
        // This number comes back as the lParam of CMD_ON when the source is switched on.
        m_rec.setup.m_nTizm[1] = 11719;
        Construct();
        // The voltage has to be set after Construct, which makes the window, and before Create, so
        // that the window opens with it.
        m_wnd->m_dUDC = volts;
        Create();
    }
    QString Value() { return m_wnd->GetDlgItemText(1017); }
    Codes Posts() { return instrtest::Codes(m_frame.Take(), UM_DCSOURCE); }
    // Switched on with the level posted after its delay.
    void SwitchOn()
    {
        instrtest::DoubleClick(Item(1017));
        // Two posts are awaited, CMD_ON and the delayed level. Taking them here keeps them out of
        // the next Posts().
        instrtest::TakeAtLeast(m_frame, 2);
    }
};

TEST_F(DCGenTest, ValueTextsAndRemoteLevels)
{
    Open();
    struct Case {
        long lParam;
        const char* text;
    };
    // The limit is 250 V, so 12500 (12.5 V) lies below a tenth of it, 25 V, and gets the prefix,
    // while 100000 (100 V) does not.
    const Case cases[] = {
        {12500, "И    12.5 B"},   // below a tenth of the limit, one decimal
        {100000, "    100 B"},    // no decimals, no prefix
        {0, "И   0.000 B"},
        {300000, "    300 B"},    // another party's level is shown as it is
    };
    for (const Case& c : cases) {
        m_wnd->SendMessage(UM_DCSOURCE_UPDATE, CMD_REMOTE_U, c.lParam);
        EXPECT_EQ(Value(), QString::fromUtf8(c.text)) << c.lParam;
    }
    // A level that came from outside is only displayed; it is not posted back to the frame.
    EXPECT_TRUE(Posts().empty());
}

TEST_F(DCGenTest, SwitchingOnPostsTheLevelAfterItsDelayAndOffOnlyTheOff)
{
    Open(12.5);
    EXPECT_FALSE(Item(1017)->isEnabled());
    instrtest::DoubleClick(Item(1017));  // on the disabled value: the window still sees it
    EXPECT_TRUE(Item(1017)->isEnabled());
    EXPECT_EQ(m_wnd->m_bOnUDC, 1);
    // CMD_ON comes first and the level follows after a delay, hence the wait for two posts.
    EXPECT_EQ(instrtest::Codes(instrtest::TakeAtLeast(m_frame, 2), UM_DCSOURCE),
              (Codes{{CMD_ON, 11719}, {CMD_SET_LEVEL_DC, 12500}}));

    instrtest::DoubleClick(Item(1017));
    // Switching off posts no zero level, though the window's own voltage falls back to 0 and the
    // value is disabled again.
    EXPECT_EQ(Posts(), (Codes{{CMD_OFF, CMD_OFF}}));
    EXPECT_FALSE(Item(1017)->isEnabled());
    EXPECT_EQ(m_wnd->m_dUDC, 0.0);
    EXPECT_EQ(Value(), QString::fromUtf8("И   0.000 B"));
}

TEST_F(DCGenTest, SwitchingOffBeforeTheDelayPostsNoLevel)
{
    Open(50);
    m_wnd->SendCommand(32771);
    m_wnd->SendCommand(32771);
    // Running events for a while gives a level that was still pending the time to arrive; the
    // second command must have cancelled it.
    instrtest::PumpFor(300);
    EXPECT_EQ(Posts(), (Codes{{CMD_ON, 11719}, {CMD_OFF, CMD_OFF}}));
}

TEST_F(DCGenTest, TypedValuesAreBroughtIntoTheModelsRange)
{
    struct Case {
        double limit;
        const char* typed;
        long posted;
    };
    // Too high a value becomes the limit (300 gives 250000 at 250 V and 15000 at 15 V), and
    // negative or unreadable text becomes 0. The displayed form with its prefix and unit is
    // accepted too, so "И  12.25 B" gives 12250.
    const Case cases[] = {
        {250.0, "300", 250000}, {15.0, "300", 15000}, {250.0, "-5", 0},
        {250.0, "abc", 0},      {250.0, "И  12.25 B", 12250},
    };
    for (const Case& c : cases) {
        Open(0, c.limit);
        SwitchOn();
        instrtest::Type(Item(1017), QString::fromUtf8(c.typed), Item(1026));
        EXPECT_EQ(Posts(), (Codes{{CMD_SET_LEVEL_DC, c.posted}})) << c.typed << " at " << c.limit;
        // Each case opens a window of its own with its own limit, so this one is destroyed first.
        m_wnd->plat::CDialog::DestroyWindow();
    }
}

TEST_F(DCGenTest, ArrowKeysStepTheVoltageWhereverTheFocusIs)
{
    Open(249.5);
    SwitchOn();
    m_wnd->m_dStepUDC = 1.0;
    // Writes the new step into the edit, so that reading the controls back later does not restore
    // the old one.
    m_wnd->UpdateData(plat::FALSE);
    instrtest::Key(Item(1023), Qt::Key_Right);  // even inside the step edit
    // 249.5 + 1.0 would be 250.5, so the step ends at the limit, 250 V.
    EXPECT_EQ(Posts(), (Codes{{CMD_SET_LEVEL_DC, 250000}}));
    m_wnd->SendMessage(UM_DCSOURCE_UPDATE, CMD_REMOTE_U, 300);
    instrtest::Key(Item(1017), Qt::Key_Left);
    // The remote level of 300 is 0.3 V; one step of 1.0 down would give -0.7, which is held at 0.
    EXPECT_EQ(Posts(), (Codes{{CMD_SET_LEVEL_DC, 0}}));
}

TEST_F(DCGenTest, StepStaysWithinItsBounds)
{
    Open();
    struct Case {
        double step;
        int delta;
        double expected;
    };
    // The step moves between 0.1 and 1.0 and stays put at either end: up from 1.0 is still 1.0,
    // down from 0.1 is still 0.1.
    const Case cases[] = {{0.1, 1, 1.0}, {1.0, 1, 1.0}, {1.0, -1, 0.1}, {0.1, -1, 0.1}};
    for (const Case& c : cases) {
        m_wnd->m_dStepUDC = c.step;
        m_wnd->UpdateData(plat::FALSE);
        auto arrows = Item(1025)->findChildren<QAbstractButton*>();
        // The up-down's first button is the up arrow, the second the down arrow.
        arrows[c.delta > 0 ? 0 : 1]->click();
        EXPECT_DOUBLE_EQ(m_wnd->m_dStepUDC, c.expected) << c.step << " by " << c.delta;
    }
    // A typed step outside 0.1 to 1.0 is refused with the range message and shown again.
    plat::TestAnswerer answerer({plat::IDOK});
    instrtest::Type(Item(1023), QStringLiteral("5"), Item(1026));
    ASSERT_EQ(answerer.Texts().size(), 1u);
    EXPECT_EQ(answerer.Texts()[0], "Значение должно быть между 0.1 и 1.");
    EXPECT_EQ(m_wnd->GetDlgItemText(1023), QStringLiteral("0.1"));
    // The last case above left the step at 0.1, and the refused 5 does not replace it.
    EXPECT_DOUBLE_EQ(m_wnd->m_dStepUDC, 0.1);
    EXPECT_TRUE(Posts().empty());
}

TEST_F(DCGenTest, HostSwitchOffPostsTheLevelOnlyWhileOn)
{
    Open(20);
    SwitchOn();
    m_wnd->SendMessage(UM_INSTR_REFRESH, CMD_OFF_BY_HOST, 0);
    // While the source is on, the host's switch-off first brings the level to 0 and then posts the
    // off.
    EXPECT_EQ(Posts(), (Codes{{CMD_SET_LEVEL_DC, 0}, {CMD_OFF, CMD_OFF}}));
    EXPECT_FALSE(Item(1017)->isEnabled());
    m_wnd->SendMessage(UM_DCSOURCE_UPDATE, CMD_OFF_BY_HOST, 0);
    // The source is already off here, so no level goes out, but the off is still posted.
    EXPECT_EQ(Posts(), (Codes{{CMD_OFF, CMD_OFF}}));
    m_wnd->SendMessage(UM_DCSOURCE_UPDATE, CMD_ON, 0);
    // CMD_ON arriving as an update enables the value without any command going back.
    EXPECT_TRUE(Item(1017)->isEnabled());
    EXPECT_TRUE(Posts().empty());
}

TEST_F(DCGenTest, OwnersLockKeepsTheWindowOpenAndTheSourceAsItIs)
{
    Open(10);
    EXPECT_EQ(m_wnd->EnableChangeVoltage(0), 1);
    // The value's up-down, the step edit, its up-down and the reset button.
    for (int id : {1016, 1023, 1025, 1026})
        EXPECT_FALSE(Item(id)->isEnabled()) << id;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(m_wnd.get(), &esc);
    m_wnd->close();
    instrtest::DoubleClick(Item(1017));
    // Esc, closing and the double click are all ignored under the lock: there is neither a request
    // to close nor a switch-on.
    EXPECT_TRUE(Posts().empty());
    EXPECT_EQ(m_wnd->m_bOnUDC, 0);

    m_wnd->EnableChangeVoltage(1);
    for (int id : {1016, 1023, 1025, 1026})
        EXPECT_TRUE(Item(id)->isEnabled()) << id;
    m_wnd->close();
    // Once unlocked, closing asks the frame with CMD_OPEN_WINDOW and 0.
    EXPECT_EQ(Posts(), (Codes{{CMD_OPEN_WINDOW, 0}}));
}

TEST_F(DCGenTest, LockLeavesTheValueAndArrowKeysWorking)
{
    Open(10);
    SwitchOn();
    m_wnd->EnableChangeVoltage(0);
    instrtest::Key(Item(1017), Qt::Key_Right);
    // With the source already on, the lock does not stop the arrow keys: 10 V plus the default
    // step of 0.1 V is posted as 10100.
    EXPECT_EQ(Posts(), (Codes{{CMD_SET_LEVEL_DC, 10100}}));
}

TEST_F(DCGenTest, ContextMenuChecksTheSourceWhileOn)
{
    Open();
    std::vector<std::vector<plat::MenuEntry>> menus;
    plat::SetMenuTracker([&](const std::vector<plat::MenuEntry>& entries, QPoint) {
        menus.push_back(entries);
        // Returning 0 means that no menu entry was chosen, so opening the menu switches nothing.
        return 0u;
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), m_wnd->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(m_wnd.get(), &event);
    SwitchOn();
    QApplication::sendEvent(m_wnd.get(), &event);
    // The tracker writes to the local menus, so it is removed before the assertions, which may
    // leave the test early.
    plat::SetMenuTracker(nullptr);
    ASSERT_EQ(menus.size(), 2u);
    ASSERT_EQ(menus[0].size(), 1u);
    EXPECT_EQ(menus[0][0].id, 32771u);
    EXPECT_EQ(menus[0][0].text, QString::fromUtf8("Генератор вкл/выкл "));
    EXPECT_FALSE(menus[0][0].checked);
    EXPECT_TRUE(menus[1][0].checked);
}

TEST_F(DCGenTest, FontCommandMakesTheValueFontFromTheChosenFace)
{
    Open();
    // Only the face is taken from the font dialog; the pixel height must stay as it was at
    // opening.
    const int height = Item(1017)->font().pixelSize();
    plat::TestAnswerer answerer;
    answerer.AnswerFont("DejaVu Serif");
    answerer.AnswerFont("");  // Cancel keeps the face
    for (int i = 0; i < 2; ++i) {
        m_wnd->SendCommand(32772);
        EXPECT_EQ(Item(1017)->font().family(), QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(Item(1017)->font().pixelSize(), height);
        EXPECT_EQ(m_wnd->m_fontValue->family(), QStringLiteral("DejaVu Serif"));
    }
    // Both answers were used, so the second pass really went through a cancelled dialog.
    EXPECT_EQ(answerer.Shown().size(), 2u);
}

TEST_F(DCGenTest, OwnCaptionAndPicture)
{
    m_rec.setup.m_dOperTokUMax = 15.0;
    // Open is not used here because the caption fields must be set between Construct and Create.
    Construct();
    m_wnd->m_bOwnTitle = 1;
    m_wnd->m_strTitle = QString::fromUtf8("Источник постоянного напряжения 0...15 В");
    m_wnd->m_dUDC = 12;
    ASSERT_EQ(m_wnd->Create(), 1);
    EXPECT_EQ(m_wnd->windowTitle(), m_wnd->m_strTitle);
    EXPECT_EQ(m_wnd->GetDlgItemText(1033), QString::fromUtf8("Напряжение (0 - 15 В)"));
    EXPECT_FALSE(instrtest::SaveShot(*m_wnd, "abelvorn_dcgen").empty());
}

}  // namespace
}  // namespace abelvorn
