// Dialogs: controls by id, data exchange, keys and the close box, double clicks that reach the
// dialog through a disabled child, and sliders that report only the user's moves.
#include "platform/dialog.h"

#include "MessageTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QSlider>
#include <QVBoxLayout>

namespace plat {
namespace {

// TestDialog builds a few controls and records what reaches its overrides, and the tests drive it
// with Qt events or control calls and compare the records. CreateModeless, called in SetUp, builds
// the controls and copies the members into them, so a test starts with "2.5" in the edit and the
// second radio checked. UpdateData(TRUE) carries the values back. OnOK and OnCancel just count and
// do not call the base class, so the dialog stays open for further checks.
class TestDialog : public CDialog {
public:
    TestDialog() : CDialog(100) {}
    void BuildTemplate() override
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(AddControl(10, new QLineEdit(this)));
        // The buttons get ids 20, 21 and 22. Data exchange names the group by its first id and
        // stores a position from zero, so m_nRadio = 1 means button 21.
        for (int i = 0; i < 3; ++i)
            layout->addWidget(AddRadio(20, 20 + i, QString::number(i), this));
        layout->addWidget(AddControl(30, new QLabel(QStringLiteral("static"), this)));
        m_pSlider = AddSlider(40, this);
        layout->addWidget(m_pSlider);
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, 10, m_dValue);
        DDX_Radio(pDX, 20, m_nRadio);
    }
    void OnOK() override { ++m_nOk; }
    void OnCancel() override { ++m_nCancel; }
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        m_commands.push_back(wParam);
        return TRUE;
    }
    void OnLButtonDblClk(UINT, CPoint point) override { m_clicks.push_back(point); }
    void OnSliderMoved(int id, int position) override { m_moves.push_back(position); }

    double m_dValue = 2.5;
    int m_nRadio = 1;
    int m_nOk = 0;
    int m_nCancel = 0;
    std::vector<WPARAM> m_commands;
    std::vector<CPoint> m_clicks;
    std::vector<int> m_moves;
    QSlider* m_pSlider = nullptr;
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pDlg = std::make_unique<TestDialog>();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests may use
        // m_pDlg without checking it.
        ASSERT_TRUE(m_pDlg->CreateModeless("TestDialog"));
    }
    std::unique_ptr<TestDialog> m_pDlg;
};

TEST_F(DialogTest, ControlsByIdAndDataExchange)
{
    EXPECT_NE(m_pDlg->GetSafeHwnd(), 0u);
    EXPECT_EQ(m_pDlg->GetDlgItemText(10), "2.5");  // initialisation moved members to controls
    EXPECT_EQ(m_pDlg->IsDlgButtonChecked(21), 1);
    m_pDlg->SetDlgItemText(10, "7.25");
    m_pDlg->CheckDlgButton(22, 1);
    EXPECT_TRUE(m_pDlg->UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(m_pDlg->m_dValue, 7.25);
    EXPECT_EQ(m_pDlg->m_nRadio, 2);
    // Text that is no number makes the exchange fail, and the member keeps its earlier 7.25
    // instead of becoming zero.
    m_pDlg->SetDlgItemText(10, "abc");
    EXPECT_FALSE(m_pDlg->UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(m_pDlg->m_dValue, 7.25);
    m_pDlg->EnableDlgItem(30, false);
    EXPECT_FALSE(m_pDlg->GetDlgItem(30)->isEnabled());
    EXPECT_EQ(m_pDlg->GetDlgItem(99), nullptr);

    m_pDlg->Item<QAbstractButton>(20)->click();
    // The control's id is in the low word and the notification in the high word, as in a
    // WM_COMMAND.
    EXPECT_EQ(m_pDlg->m_commands.back(), MAKEWPARAM(20, BN_CLICKED));
}

TEST_F(DialogTest, KeysAndTheCloseBox)
{
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The keys go to the edit and not to the dialog, which shows that they find their way up from
    // the control with the focus.
    QApplication::sendEvent(m_pDlg->GetDlgItem(10), &enter);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(m_pDlg->GetDlgItem(10), &esc);
    m_pDlg->close();
    EXPECT_EQ(m_pDlg->m_nOk, 1);
    // Escape and the close box both end in OnCancel, which makes two.
    EXPECT_EQ(m_pDlg->m_nCancel, 2);
    EXPECT_TRUE(m_pDlg->isVisible());
}

TEST_F(DialogTest, DoubleClickOnADisabledChildReachesTheDialog)
{
    QWidget* label = m_pDlg->GetDlgItem(30);
    label->setEnabled(false);
    const QPoint inside(3, 4);
    // The event carries label coordinates, while the dialog must be told the point in its own;
    // that is why the expected value goes through mapTo.
    QMouseEvent click(QEvent::MouseButtonDblClick, inside, label->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &click);
    ASSERT_EQ(m_pDlg->m_clicks.size(), 1u);
    EXPECT_EQ(m_pDlg->m_clicks[0].ToQPoint(), label->mapTo(m_pDlg.get(), inside));
    EXPECT_TRUE(m_pDlg->GetItemRect(30).PtInRect(m_pDlg->m_clicks[0]));

    // The same double click from the window system, which finds the disabled control under
    // the pointer and hands the click on from there.
    m_pDlg->m_clicks.clear();
    ASSERT_NE(m_pDlg->windowHandle(), nullptr);
    const QPoint at = label->mapTo(m_pDlg.get(), inside);
    // Checks the starting condition of this route: the disabled label really is the widget under
    // the point.
    ASSERT_EQ(m_pDlg->childAt(at), label);
    QTest::mouseDClick(m_pDlg->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(m_pDlg->m_clicks.size(), 1u);
    EXPECT_EQ(m_pDlg->m_clicks[0].ToQPoint(), at);
}

TEST_F(DialogTest, SliderReportsOnlyTheUsersMoves)
{
    m_pDlg->m_pSlider->setRange(0, 100);
    m_pDlg->m_pSlider->setValue(40);
    EXPECT_TRUE(m_pDlg->m_moves.empty());
    // An action counts as the user's move, unlike setValue above: one single step takes 40 to 41.
    m_pDlg->m_pSlider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(m_pDlg->m_moves, std::vector<int>{41});
}

TEST_F(DialogTest, MenuTrackerAnswersInTests)
{
    // The function answers in place of a user, here by choosing the last entry, so the call
    // returns without waiting for a click.
    SetMenuTracker([](const std::vector<MenuEntry>& entries, QPoint) { return entries.back().id; });
    EXPECT_EQ(TrackPopupMenu({{1, "a"}, {2, "b", true}}, QPoint(), m_pDlg.get()), 2u);
    // An empty function takes the answer away again, so that it does not reach into later tests.
    SetMenuTracker({});
}

}  // namespace
}  // namespace plat
