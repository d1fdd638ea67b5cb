// The eight instrument windows opened from the host's menu: a key pressed with Ctrl and Shift in
// any of them also reaches the host's main window, and with the English resources chosen every
// caption, label and unit of the window is the English copy, also when the language changes
// after the window was first opened. Pictures of each window in both languages go to the
// build folder.
#include "FrameOnEmulator.h"

#include "include/InstrumentCommands.h"
#include "FACGenIds.h"
#include "InstrumentWnd.h"
#include "MSecIds.h"
#include "NGenIds.h"
#include "ScreenUR.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "TestPicture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>

#include <string>
#include <vector>

namespace {

struct WindowCase {
    int index;
    const char* name;  // of its pictures
    const char* russianTitle;
    const char* englishTitle;
};

const WindowCase kWindows[] = {
    {WND_DCGEN, "dcgen", "ЗЕМИЛ-ВЧ - Источник опертока", "ZEMIL-HF - DC voltage source"},
    {WND_FACGEN, "facgen", "ЗЕМИЛ-ВЧ - ВЧ генератор", "ZEMIL-HF - HF generator"},
    {WND_MULTIMETR, "multimetr", "ЗЕМИЛ ВЧ-ВЧ мультиметр", "ZEMIL-HF - HF Multimeter"},
    {WND_NGEN, "ngen", "ЗЕМИЛ-ВЧ - НЧ генератор", "ZEMIL-HF - LF generator"},
    {WND_MULTIMETRN, "multimetrn", "ЗЕМИЛ-ВЧ - НЧ мультиметр", "ZEMIL-HF - LF multimeter"},
    {WND_DIGINOUT, "diginout", "ЗЕМИЛ-ВЧ - Цифровые входы\\выходы", "ZEMIL-HF - Binary inputs/outputs"},
    {WND_MSEC, "msec", "ЗЕМИЛ-ВЧ - Миллисекундомер", "ZEMIL-HF - Stop-watch"},
    {WND_SELECTV, "selectv", "ЗЕМИЛ-ВЧ - Селективный вольтметр", "ZEMIL-HF - Selective Voltmeter"},
};

// Keeps the key presses that reach a widget.
class KeySpy : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(e);
            m_keys.push_back({key->key(), key->modifiers()});
        }
        return false;
    }
    std::vector<std::pair<int, Qt::KeyboardModifiers>> m_keys;
};

// The texts of the window's labels, buttons and group boxes that are in Cyrillic letters.
std::vector<std::string> RussianTexts(const QWidget& window)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    std::vector<std::string> found;
    auto check = [&found](const QString& text) {
        if (text.contains(cyrillic))
            found.push_back(text.toStdString());
    };
    for (const QLabel* label : window.findChildren<QLabel*>())
        check(label->text());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        check(button->text());
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        check(group->title());
    // The indicators' readings and scale labels; the "И" mark of a reading under the range
    // is no unit.
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (const auto* indicator = dynamic_cast<const instr::CScreenUR*>(child)) {
            check(QString(indicator->GetText()).remove(QStringLiteral("И ")));
            check(indicator->m_strLabel);
        }
    }
    return found;
}

// The English resources while it lives.
struct EnglishResources {
    EnglishResources() { plat::SetResourceLanguage(plat::Language::english); }
    ~EnglishResources() { plat::SetResourceLanguage(plat::Language::russian); }
};

class InstrumentWindowsTable : public FrameOnEmulator {
protected:
    // The window as the menu command opens it.
    instr::CInstrumentWnd& OpenFromMenu(int index)
    {
        m_frame->MenuAction(kInstrumentCommands[index].command)->trigger();
        QCoreApplication::processEvents();
        return *m_frame->m_windows.InstrumentWindow(index);
    }
    void CloseFromMenu(int index)
    {
        m_frame->MenuAction(kInstrumentCommands[index].command)->trigger();
        QCoreApplication::processEvents();
    }
    static void Picture(QWidget& window, const std::string& name)
    {
        EXPECT_TRUE(zemiltest::SavePicture(window, name + ".png"));
    }
};

TEST_F(InstrumentWindowsTable, CtrlShiftKeysReachTheMainWindow)
{
    StartOnEmulator("COM64");
    KeySpy spy;
    m_frame->installEventFilter(&spy);
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        instr::CInstrumentWnd& window = OpenFromMenu(c.index);
        ASSERT_TRUE(window.HasWindow());
        EXPECT_EQ(window.m_pKeyWnd, m_frame);
        spy.m_keys.clear();
        QWidget* control = window.focusWidget() ? window.focusWidget() : &window;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::sendEvent(control, &press);
        QKeyEvent plain(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier);
        QApplication::sendEvent(control, &plain);
        EXPECT_TRUE(PumpUntil([&] { return !spy.m_keys.empty(); }));
        ASSERT_EQ(spy.m_keys.size(), 1u);
        EXPECT_EQ(spy.m_keys[0].first, Qt::Key_K);
        EXPECT_EQ(spy.m_keys[0].second, Qt::ControlModifier | Qt::ShiftModifier);
        CloseFromMenu(c.index);
        EXPECT_FALSE(window.HasWindow());
    }
    m_frame->removeEventFilter(&spy);
}

TEST_F(InstrumentWindowsTable, RussianCaptionsByDefault)
{
    StartOnEmulator("COM65");
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        instr::CInstrumentWnd& window = OpenFromMenu(c.index);
        ASSERT_TRUE(window.HasWindow());
        EXPECT_EQ(window.windowTitle().toStdString(), c.russianTitle);
        Picture(window, std::string("window_") + c.name + "_ru");
        CloseFromMenu(c.index);
    }
}

// The language is chosen before the windows are first opened, as a program chooses it at its
// start.
TEST_F(InstrumentWindowsTable, EnglishCaptionsAndLabelsWhenTheSettingAsks)
{
    StartOnEmulator("COM66");
    const EnglishResources english;
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        instr::CInstrumentWnd& window = OpenFromMenu(c.index);
        ASSERT_TRUE(window.HasWindow());
        EXPECT_EQ(window.windowTitle().toStdString(), c.englishTitle);
        EXPECT_EQ(RussianTexts(window), std::vector<std::string>{});
        Picture(window, std::string("window_") + c.name + "_en");
        CloseFromMenu(c.index);
    }
}

// A window made once in one language takes the other when it opens again, as a window made anew
// from its resources does, and back.
TEST_F(InstrumentWindowsTable, LanguageChosenAfterAWindowWasOpenedReachesItWhenItOpensAgain)
{
    StartOnEmulator("COM74");
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        OpenFromMenu(c.index);
        CloseFromMenu(c.index);
        {
            const EnglishResources english;
            instr::CInstrumentWnd& window = OpenFromMenu(c.index);
            ASSERT_TRUE(window.HasWindow());
            EXPECT_EQ(window.windowTitle().toStdString(), c.englishTitle);
            EXPECT_EQ(RussianTexts(window), std::vector<std::string>{});
            CloseFromMenu(c.index);
        }
        instr::CInstrumentWnd& window = OpenFromMenu(c.index);
        EXPECT_EQ(window.windowTitle().toStdString(), c.russianTitle);
        EXPECT_FALSE(RussianTexts(window).empty());
        CloseFromMenu(c.index);
    }
}

// The dialogs the windows open have their English copies too: the generators' set-up and the
// stop-watch's table of values.
TEST_F(InstrumentWindowsTable, DialogsOfTheWindowsAreEnglishWhenTheSettingAsks)
{
    StartOnEmulator("COM77");
    const EnglishResources english;
    struct DialogCase {
        int window;
        const char* dialogClass;
        int button;  // that opens it
        const char* englishTitle;
    };
    const DialogCase cases[] = {{WND_FACGEN, "CDlgSetupHGen", embrathil::IDC_SETUP, "Setup"},
                                {WND_NGEN, "CDlgSetupLGen", ostravane::IDC_SETUP, "Setup"},
                                {WND_MSEC, "CDlgTable", corvinel::IDC_TABLE, "Table of values"}};
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.dialogClass);
        instr::CInstrumentWnd& window = OpenFromMenu(c.window);
        std::string title;
        std::vector<std::string> russian;
        m_answerer.Dialog(c.dialogClass)
            .Call([&](plat::CDialog& dialog) {
                title = dialog.windowTitle().toStdString();
                russian = RussianTexts(dialog);
            })
            .End(plat::IDCANCEL, std::string("dialog_") + c.dialogClass + "_en.png");
        window.Item<QAbstractButton>(c.button)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(title, c.englishTitle);
        EXPECT_EQ(russian, std::vector<std::string>{});
        CloseFromMenu(c.window);
    }
}

}  // namespace
