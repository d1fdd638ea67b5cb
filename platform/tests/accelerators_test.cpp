// Accelerator tables: the keys of a window's table become its commands wherever the focus is
// in it, other keys reach the controls, a window's table is its own and a new one replaces it.
#include "platform/accelerators.h"

#include "MessageTestSupport.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace plat {
namespace {

// Checks accelerator tables by sending key clicks to an edit control inside a window and looking
// at the WM_COMMAND messages the window receives. One test installs the table declared here as
// resource 127, the other sets tables directly to see them kept apart, replaced, emptied and
// refused. Each check activates its window, clicks keys, then calls Take, which also empties the
// record for the next check.
ZEMIL_RESOURCES(accelerators_test, ModuleKind::library)
{
    resources.Accelerators(127, {{"Ctrl+N", 57600}, {"Ctrl+S", 57603}, {"Alt+Backspace", 57643},
                                 {"Shift+Insert", 57637}, {"Shift+F6", 57681}, {"F1", 57670}});
}

// A frame with an edit control that keeps the commands it receives.
class CommandWindow : public Window {
public:
    explicit CommandWindow(const char* title)
    {
        Create("AcceleratorFrame", title);
        AttachWidget(&m_widget);
        // The edit belongs to m_widget through Qt's parent link, so the raw pointer is never
        // deleted here.
        m_edit = new QLineEdit(&m_widget);
        (new QVBoxLayout(&m_widget))->addWidget(m_edit);
    }
    // Runs before the members are destroyed, so the window goes while its attached widget still
    // exists.
    ~CommandWindow() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Recorded and still passed on, so the base class handles the command as usual.
        if (message == WM_COMMAND)
            m_commands.push_back(wParam);
        return Window::WindowProc(message, wParam, lParam);
    }
    void Activate()
    {
        m_widget.show();
        // Key focus follows the active window, so the frame is made active before the edit asks
        // for focus.
        QApplication::setActiveWindow(&m_widget);
        m_edit->setFocus();
    }
    std::vector<WPARAM> Take() { return std::exchange(m_commands, {}); }

    QWidget m_widget;
    QLineEdit* m_edit;
    std::vector<WPARAM> m_commands;
};

// The high word marks the command as coming from an accelerator and the low word is its number,
// which must therefore stay below 65536.
constexpr WPARAM FromAccelerator(UINT command) { return (WPARAM(ACCELERATOR_COMMAND) << 16) | command; }

TEST(Accelerators, TheKeysOfTheWindowsTableBecomeItsCommands)
{
    CommandWindow frame("frame");
    ASSERT_TRUE(InstallAccelerators(frame, 127));
    frame.Activate();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        UINT command;
    } keys[] = {
        {Qt::Key_N, Qt::ControlModifier, 57600},      {Qt::Key_S, Qt::ControlModifier, 57603},
        {Qt::Key_Backspace, Qt::AltModifier, 57643},  {Qt::Key_Insert, Qt::ShiftModifier, 57637},
        {Qt::Key_F6, Qt::ShiftModifier, 57681},       {Qt::Key_F1, Qt::NoModifier, 57670},
    };
    for (const auto& k : keys) {
        QTest::keyClick(frame.m_edit, k.key, k.modifiers);
        // Comparing the whole vector also catches a command sent twice, for instance on both press
        // and release.
        EXPECT_EQ(frame.Take(), std::vector<WPARAM>{FromAccelerator(k.command)}) << k.command;
    }
    // Keys not in the table are the control's.
    QTest::keyClicks(frame.m_edit, "n1");
    // The table has F6 only with Shift, so the plain key must not match.
    QTest::keyClick(frame.m_edit, Qt::Key_F6);
    EXPECT_TRUE(frame.Take().empty());
    // Exactly "n1" also shows that the accelerator keys clicked before typed nothing into the
    // edit.
    EXPECT_EQ(frame.m_edit->text(), "n1");
}

TEST(Accelerators, EachWindowHasItsOwnTableAndANewOneReplacesIt)
{
    CommandWindow frame("frame");
    CommandWindow other("other");
    ASSERT_TRUE(SetAccelerators(frame, {{"Ctrl+N", 57600}}));
    ASSERT_TRUE(SetAccelerators(other, {{"Ctrl+N", 40001}}));
    other.Activate();
    QTest::keyClick(other.m_edit, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(other.Take(), std::vector<WPARAM>{FromAccelerator(40001)});
    EXPECT_TRUE(frame.Take().empty());

    frame.Activate();
    ASSERT_TRUE(SetAccelerators(frame, {{"Ctrl+P", 57607}}));
    // Ctrl+N was in the first table only. The single 57607 expected below shows that the new table
    // replaced the old one instead of adding to it.
    QTest::keyClick(frame.m_edit, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(frame.m_edit, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(frame.Take(), std::vector<WPARAM>{FromAccelerator(57607)});
    // An empty table is accepted and leaves the window without accelerators.
    ASSERT_TRUE(SetAccelerators(frame, {}));
    QTest::keyClick(frame.m_edit, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(frame.Take().empty());

    // One unknown key name fails the call, even after a valid entry. Likewise 999 fails, as no
    // table is declared under that number here.
    EXPECT_FALSE(SetAccelerators(frame, {{"Ctrl+P", 57607}, {"Ctrl+Frob", 1}}));
    EXPECT_FALSE(InstallAccelerators(frame, 999));
}

}  // namespace
}  // namespace plat
