// The adjustment dialog of the generator level calibrations as the operator works it: the value
// applied on opening, on every spin click and on leaving the edit, kept in its range; Enter in
// the edit; the three ending buttons; a text that is not a number; the live reading. Pictured.
#include "BuildTree.h"
#include "DlgOutputAdjustment.h"

#include "ZemilMessages.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using calibframe::CDlgOutputAdjustment;
using Sent = std::pair<plat::WPARAM, plat::LPARAM>;

// Plays the operator against the modal adjustment dialog and checks what it sends, shows and
// returns. Each test makes a dialog, queues a script with the answerer and then calls DoModal,
// which runs the script; the script must be queued first, because DoModal returns only when the
// dialog has ended. In the dialogs from Make, sends go through a callback into m_sent, whose order
// and count are compared as a whole, so one send too many fails a test too.
constexpr int IDC_COEF = 1015, IDC_SPIN = 1016, IDC_VOLTAGE = 1120, IDC_SKIP = 1114;

class Adjustment : public testing::Test {
protected:
    // The dialog of one point: nominal level and stored coefficient; sends are recorded.
    std::unique_ptr<CDlgOutputAdjustment> Make(bool hf, double level, double coefficient)
    {
        // The callback holds the fixture's address, so the dialog must not outlive the fixture;
        // the tests keep it in a local.
        auto dialog = std::make_unique<CDlgOutputAdjustment>(calibframe::GeneratorLevelAdjustment(hf),
                                                             [this](plat::WPARAM w, plat::LPARAM l) { m_sent.emplace_back(w, l); });
        dialog->m_dPointLevel = level;
        dialog->m_dCoef = coefficient;
        dialog->m_strRange = "10 В";
        dialog->m_strVoltage = "0.2 Вэфф±1%";
        dialog->m_strFrequency = "24.00 кГц";
        return dialog;
    }
    // The level lParams sent.
    std::vector<plat::LPARAM> Levels() const
    {
        // Checks on the way that each message is the level command, so a comparison of levels also
        // rules out other commands.
        std::vector<plat::LPARAM> levels;
        for (const Sent& s : m_sent) {
            EXPECT_EQ(s.first, plat::WPARAM(CMD_SET_LEVEL_CALIBR));
            levels.push_back(s.second);
        }
        return levels;
    }
    static void Spin(plat::CDialog& d, int delta)
    {
        // Relies on the order of the child buttons: the first steps up, the second down.
        const QList<QToolButton*> arrows = d.GetDlgItem(IDC_SPIN)->findChildren<QToolButton*>();
        arrows.at(delta > 0 ? 0 : 1)->click();
    }
    // Focus changes are reported once the window system has made the dialog active.
    static void WaitUntilActive(plat::CDialog& d)
    {
        // The number of rounds is limited, so a window that never becomes active fails at the
        // assertion below instead of hanging the test.
        for (int i = 0; i < 100 && !d.isActiveWindow(); ++i)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        ASSERT_TRUE(d.isActiveWindow());
    }
    // The dialog's script, from the moment the dialog is active.
    plat::DialogScript& Script() { return m_answerer.Dialog(1206).Call([](plat::CDialog& d) { WaitUntilActive(d); }); }
    static std::string Coef(plat::CDialog& d) { return d.GetDlgItemText(IDC_COEF).toStdString(); }

    plat::TestAnswerer m_answerer;
    std::vector<Sent> m_sent;
    void SetUp() override { m_answerer.SetPictureFolder(zemiltest::BuildFolder()); }
};

TEST_F(Adjustment, OpensWithTheStoredCoefficientOrTheResetValueAndSendsTheLevel)
{
    struct Case {
        bool hf;
        double stored;
        std::string shown;
        plat::LPARAM level;  // at 0.2 V
    };
    // The level is the coefficient times 0.2 V in microvolts: 1.05 gives 210000. A stored 0 or a
    // value outside the generator's range is replaced by 0.3, hence 60000; the low-frequency form
    // still takes 5 but not 5.5 or 0.0002. For 999999999 the product is far beyond 32 bits, and
    // the largest int is expected.
    const Case cases[] = {{true, 0.0, "0.3", 60000},        {false, 0.0, "0.3", 60000},
                          {true, 1.05, "1.05", 210000},     {false, 5.0, "5", 1000000},
                          {false, 5.5, "0.3", 60000},       {true, 999999999.0, "999999999", 2147483647},
                          {true, 0.00025, "0.00025", 50},   {false, 0.0002, "0.3", 60000}};
    for (const Case& c : cases) {
        // The cases share one recorder, so the sends of the one before must go.
        m_sent.clear();
        auto dialog = Make(c.hf, 0.2, c.stored);
        std::string shown, caption;
        Script().Call([&](plat::CDialog& d) {
            shown = Coef(d);
            caption = d.windowTitle().toStdString();
        }).End(plat::IDOK, c.hf ? "dialog_1206.png" : "dialog_1206_lf.png");
        EXPECT_EQ(dialog->DoModal(), plat::IDOK) << c.stored;
        EXPECT_EQ(shown, c.shown) << c.stored;
        EXPECT_EQ(caption, "Диапазон вых. напряжения 10 В");
        // pressing "Готово" takes the focus from the edit, which applies its value once more
        EXPECT_EQ(Levels(), (std::vector<plat::LPARAM>{c.level, c.level})) << c.stored;
    }
}

TEST_F(Adjustment, TypedValueIsSentOnLeavingTheEditWithinTheRangeOfItsGenerator)
{
    for (bool hf : {true, false}) {
        m_sent.clear();
        auto dialog = Make(hf, 0.5, 1.0);
        std::string shown;
        Script().Text(IDC_COEF, "7").Call([&](plat::CDialog& d) { shown = Coef(d); }).End(plat::IDOK, "dialog_1206_typed.png");
        EXPECT_EQ(dialog->DoModal(), plat::IDOK);
        // At 0.5 V the stored 1.0 gives 500000 on opening. The typed 7 is within the
        // high-frequency range and gives 3500000; for the other form it is outside, so 0.3 and
        // 150000 follow. The last entry is the same value applied again by the ending button.
        EXPECT_EQ(Levels(), (std::vector<plat::LPARAM>{500000, hf ? 3500000 : 150000, hf ? 3500000 : 150000})) << hf;
        EXPECT_EQ(shown, hf ? "7" : "0.3");
        EXPECT_EQ(dialog->m_dCoef, hf ? 7.0 : 0.3);
    }
}

TEST_F(Adjustment, EachSpinClickStepsTheCoefficientAndLeavingTheRangeGivesTheResetValue)
{
    // At 1 V one step of 0.00025 is 250 microvolts, so each click can be read off the list of
    // sends.
    auto dialog = Make(true, 1.0, 0.3);
    std::vector<std::string> shown;
    plat::DialogScript& script = Script();
    script.Call([&](plat::CDialog& d) { Spin(d, +1); shown.push_back(Coef(d)); });
    script.Call([&](plat::CDialog& d) { Spin(d, -1); Spin(d, -1); shown.push_back(Coef(d)); });
    // One step down from 0.00025 would be zero, which is out of range, so the coefficient jumps to
    // 0.3.
    script.Text(IDC_COEF, "0.00025").Call([&](plat::CDialog& d) { Spin(d, -1); shown.push_back(Coef(d)); });
    script.End(plat::IDOK, "dialog_1206_spin.png");
    EXPECT_EQ(dialog->DoModal(), plat::IDOK);
    // 0.3 + 0.00025 is 0.30024999999999996: truncated, one microvolt below 300250
    EXPECT_EQ(Levels(), (std::vector<plat::LPARAM>{300000, 300249, 300000, 299750, 250, 300000, 300000}));
    EXPECT_EQ(shown, (std::vector<std::string>{"0.30025", "0.29975", "0.3"}));
    EXPECT_DOUBLE_EQ(dialog->m_dCoef, 0.3);
}

TEST_F(Adjustment, EnterInTheEditAppliesTheTypedValueAndKeepsTheDialogOpen)
{
    auto dialog = Make(true, 2.0, 1.0);
    bool open = false;
    Script()
        .Call([&](plat::CDialog& d) {
            auto* edit = d.Item<QLineEdit>(IDC_COEF);
            edit->setFocus();
            edit->setText("1.1");
            // sendEvent delivers the key before it returns, so the dialog's state can be checked
            // on the next line, and the event may live on the stack.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            // Enter must neither end the dialog nor leave the focus in the edit.
            open = !d.ModalEnded() && d.focusWidget() != edit;
        })
        .End(plat::IDOK, "dialog_1206_enter.png");
    EXPECT_EQ(dialog->DoModal(), plat::IDOK);
    EXPECT_TRUE(open);
    // Two sends, not three: the focus has already left the edit, so the ending button has nothing
    // to apply again.
    EXPECT_EQ(Levels(), (std::vector<plat::LPARAM>{2000000, 2200000}));
    EXPECT_DOUBLE_EQ(dialog->m_dCoef, 1.1);
}

TEST_F(Adjustment, ATextThatIsNoNumberIsRefusedAndOnlyTheHfFormGivesTheLastValueBack)
{
    for (bool hf : {true, false}) {
        m_sent.clear();
        auto dialog = Make(hf, 1.0, 0.9);
        std::string shown;
        // The answer must be queued before the dialog runs, as the message box comes up in the
        // middle of the script.
        m_answerer.Answer(plat::IDOK, "Введите число.");
        Script().Text(IDC_COEF, "0,95").Call([&](plat::CDialog& d) { shown = Coef(d); })
            .Text(IDC_COEF, "0.95").End(plat::IDOK, "dialog_1206_text.png");
        EXPECT_EQ(dialog->DoModal(), plat::IDOK);
        // The comma makes the text no number. The high-frequency form puts 0.9 back into the edit,
        // the other leaves the text as typed.
        EXPECT_EQ(shown, hf ? "0.9" : "0,95");
        // The second 900000 shows that a refused text sends the last good value again; 0.95 then
        // goes out on leaving the edit and once more on ending.
        EXPECT_EQ(Levels(), (std::vector<plat::LPARAM>{900000, 900000, 950000, 950000}));
    }
}

TEST_F(Adjustment, SkipAndCancelEndTheDialogWithTheirResultsAndTheStaticsAreRed)
{
    for (int button : {IDC_SKIP, int(plat::IDCANCEL)}) {
        auto dialog = Make(false, 1.0, 1.0);
        QColor colour;
        std::string voltage;
        Script().Call([&](plat::CDialog& d) {
            colour = d.GetDlgItem(IDC_VOLTAGE)->palette().color(QPalette::WindowText);
            voltage = d.GetDlgItemText(IDC_VOLTAGE).toStdString();
        }).End(button, "dialog_1206_ending.png");
        // DoModal returns the ID of the button pressed, which lets the caller tell a skipped point
        // from a cancelled one.
        EXPECT_EQ(dialog->DoModal(), button);
        EXPECT_EQ(colour, QColor(255, 0, 0));
        EXPECT_EQ(voltage, "0.2 Вэфф±1%");
    }
}

TEST_F(Adjustment, ALiveReadingIsShownWhileTheDialogIsOpen)
{
    calibframe::AdjustmentVariant variant = calibframe::GeneratorLevelAdjustment(true);
    // Declared before the dialog because the reading callback holds a reference to it.
    int ticks = 0;
    variant.readingMs = 10;
    variant.reading = [&ticks](CDlgOutputAdjustment& d) { d.SetDlgItemText(IDC_VOLTAGE, QString::number(++ticks)); };
    CDlgOutputAdjustment dialog(variant, nullptr);
    std::string shown;
    Script().Call([&](plat::CDialog& d) {
        // The script itself has to keep events running here, or the dialog's reading timer would
        // not fire.
        while (ticks < 3)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        shown = d.GetDlgItemText(IDC_VOLTAGE).toStdString();
    }).End(plat::IDCANCEL, "dialog_1206_reading.png");
    EXPECT_EQ(dialog.DoModal(), plat::IDCANCEL);
    // At least three, not exactly three, as one round of event processing may let several readings
    // through.
    EXPECT_GE(std::stoi(shown), 3);
}

}  // namespace
