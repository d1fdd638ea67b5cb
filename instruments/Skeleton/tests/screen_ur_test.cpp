// The large-digit indicator and the colour edit: range and overload rules, the pointer's
// place on the scale, the digit font, and the colour edit's double click.
#include "ChangeColorEdit.h"
#include "ScreenUR.h"

#include "InstrumentTestKit.h"
#include "platform/dialog.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QVBoxLayout>

namespace instr {
namespace {

// Checks the indicator without showing it: the tests set range, value and overload, then read back
// the text or ask PointerOf for a position on this fixed client area. The last test uses a small
// dialog instead, to see where a double click on the colour edit arrives. Order matters in the
// indicator tests, because SetText decides between reading and overload text from the state set
// before it.
const plat::CRect kClient(0, 0, 280, 80);  // margin 14, scale 14..187 (length 173)

class ScreenURTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh indicator for each test, so no range or overload state carries over; its size
        // matches kClient.
        m_pScreen = std::make_unique<CScreenUR>();
        m_pScreen->resize(280, 80);
    }
    std::unique_ptr<CScreenUR> m_pScreen;
};

TEST_F(ScreenURTest, RangeAndOverload)
{
    // A scale of 0 ends up as 1, and the stored range includes the overload factor: 2 x 1.1 = 2.2.
    m_pScreen->SetRange(2, 0);
    EXPECT_DOUBLE_EQ(m_pScreen->m_dRange, 2.2);
    EXPECT_DOUBLE_EQ(m_pScreen->m_dScale, 1.0);

    m_pScreen->SetValue(2.0);  // the range itself: the pointer on the last tick
    EXPECT_FALSE(m_pScreen->PointerOf(kClient).overScale);
    EXPECT_EQ(m_pScreen->PointerOf(kClient).x, 14 + 173);
    m_pScreen->SetValue(2.2);  // range x factor is not overload yet
    m_pScreen->SetText("2.200 В");
    EXPECT_EQ(m_pScreen->GetText(), "2.200 В");

    // Just above 2.2, so the text given is replaced by the overload text.
    m_pScreen->SetValue(2.21);
    m_pScreen->SetText("2.210 В");
    EXPECT_EQ(m_pScreen->GetText(), "Перегрузка");
    EXPECT_TRUE(m_pScreen->PointerOf(kClient).overScale);

    m_pScreen->setEnabled(false);  // a disabled indicator shows what it is given
    m_pScreen->SetText("2.210 В");
    EXPECT_EQ(m_pScreen->GetText(), "2.210 В");
    EXPECT_TRUE(m_pScreen->PointerOf(kClient).overScale);

    m_pScreen->setEnabled(true);
    m_pScreen->SetValue(1.0);
    // The overload state alone forces the overload text, although 1.0 is well inside the range.
    m_pScreen->SetOverload(1);
    m_pScreen->SetText("1.000 В");
    EXPECT_EQ(m_pScreen->GetText(), "Перегрузка");
}

TEST_F(ScreenURTest, PointerAtTheScaleStart)
{
    // With m_dRange still 0, a positive value counts as over the scale, while the pointer stays at
    // its leftmost place, 15.
    m_pScreen->SetValue(0.5);  // no range yet
    EXPECT_EQ(m_pScreen->PointerOf(kClient).x, 15);
    EXPECT_TRUE(m_pScreen->PointerOf(kClient).overScale);
    m_pScreen->SetRange(1, 1);
    // A negative value is held at the same leftmost place but is not over the scale.
    m_pScreen->SetValue(-3);
    EXPECT_EQ(m_pScreen->PointerOf(kClient).x, 15);
    EXPECT_FALSE(m_pScreen->PointerOf(kClient).overScale);
    m_pScreen->SetValue(0.55);  // half the scale with factor 1.1
    // 173 x 0.55 = 95.15, cut to 95, so the pointer stands at 14 + 95 = 109.
    EXPECT_EQ(m_pScreen->PointerOf(kClient).x, 14 + static_cast<int>(173 * 0.55 / 1.1 * 1.1));
}

TEST_F(ScreenURTest, DigitFont)
{
    m_pScreen->SetDigitFont(11);
    EXPECT_EQ(m_pScreen->GetFontWidth(), 20);
    EXPECT_EQ(m_pScreen->GetLogFont().pixelSize(), 44);
    // Zero characters must be accepted too, and gives a font width of 0.
    m_pScreen->SetDigitFont(0);
    EXPECT_EQ(m_pScreen->GetFontWidth(), 0);
}

class ClickDialog : public plat::CDialog {
public:
    ClickDialog() : plat::CDialog(1) {}
    void BuildTemplate() override
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QWidget(this));
        m_pEdit = AddControl(5, new CChangeColorEdit(this));
        layout->addWidget(m_pEdit);
    }
    void OnLButtonDblClk(plat::UINT, plat::CPoint point) override { m_clicks.push_back(point); }
    CChangeColorEdit* m_pEdit = nullptr;
    std::vector<plat::CPoint> m_clicks;
};

TEST_F(ScreenURTest, ColourEditHandsItsDoubleClickToTheDialog)
{
    ClickDialog dlg;
    ASSERT_TRUE(dlg.CreateModeless("ClickDialog"));
    // The click is at (2, 2) in the edit, but the dialog is expected to receive the edit's centre
    // in its own coordinates, so the two points cannot be confused.
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dlg.m_pEdit, &click);
    // Fatal on failure, since m_clicks[0] is read below.
    ASSERT_EQ(dlg.m_clicks.size(), 1u);
    const plat::CRect r = dlg.GetItemRect(5);
    EXPECT_TRUE(r.PtInRect(dlg.m_clicks[0]));
    EXPECT_EQ(dlg.m_clicks[0].ToQPoint(), dlg.m_pEdit->mapTo(&dlg, dlg.m_pEdit->rect().center()));
    EXPECT_EQ(dlg.m_pEdit->palette().color(QPalette::Active, QPalette::Text), QColor(0, 255, 0));
    EXPECT_EQ(dlg.m_pEdit->palette().color(QPalette::Disabled, QPalette::Text), QColor(128, 128, 128));
    EXPECT_EQ(dlg.m_pEdit->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::black));
}

}  // namespace
}  // namespace instr
