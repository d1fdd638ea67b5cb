// Dialog templates: controls at their rectangles under their ids, the styles, radio groups, the
// English copy's texts, custom controls, and clicks through a group box reaching the dialog.
#include "platform/dialogtemplate.h"

#include "platform/dialog.h"
#include "platform/resources.h"

#include "MessageTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace plat {
namespace dialogtemplate_test {

// A table of controls is turned into a dialog of Qt widgets, and the tests look the widgets up by
// these ids to check place, style and text. The fixture's Open creates a TemplateDialog, whose
// BuildTemplate hands kTemplate to BuildDialogTemplate, after which the data exchange sets the
// radios from the members. Texts are chosen while the controls are built, so SetResourceLanguage
// has to come before the dialog is created. That language is shared between tests, and TearDown
// sets it back to Russian.
enum : int {
    IDC_GROUP = 100, IDC_VALUE = 101, IDC_SPIN = 102, IDC_APPLY = 103, IDC_MODE_A = 110,
    IDC_MODE_B = 111, IDC_UNIT_V = 120, IDC_UNIT_DB = 121, IDC_SERVICE = 130, IDC_CUSTOM = 140,
    IDC_UNITS = 150,
};

// Has the signature the last field of a custom row takes; the object name is what lets a test
// recognise the widget made here.
QWidget* NewCustom(QWidget* parent)
{
    auto* w = new QLabel(parent);
    w->setObjectName(QStringLiteral("custom"));
    return w;
}

// A row gives the kind, the id, the rectangle, the Russian text, the English copy, the style and
// the maker function. Rectangles are x, y, width and height in dialog units, so {44, 14, 60, 12}
// starts at 44 across and is 60 wide. A null English copy means that the first text serves both
// languages. A combo's text holds one item per line.
const DialogTemplate kTemplate = {200, 100, {
    {DialogControl::group, IDC_GROUP, {4, 4, 192, 60}, "Напряжение", "Voltage"},
    {DialogControl::label, IDC_STATIC, {10, 16, 30, 8}, "Шаг", "Step", SS_RIGHT},
    {DialogControl::label, IDC_STATIC, {10, 28, 30, 8}, "U"},
    {DialogControl::edit, IDC_VALUE, {44, 14, 60, 12}, "", nullptr, ES_RIGHT},
    {DialogControl::upDown, IDC_SPIN, {104, 14, 10, 12}},
    {DialogControl::button, IDC_APPLY, {120, 14, 50, 14}, "Сброс", "Reset", BS_DEFPUSHBUTTON},
    {DialogControl::radio, IDC_MODE_A, {10, 40, 40, 10}, "нет", "none", WS_GROUP},
    {DialogControl::radio, IDC_MODE_B, {50, 40, 40, 10}, "50 Гц", "50 Hz"},
    {DialogControl::radio, IDC_UNIT_V, {10, 70, 30, 10}, "В", "V", WS_GROUP},
    {DialogControl::radio, IDC_UNIT_DB, {40, 70, 30, 10}, "dBv", nullptr, WS_DISABLED},
    {DialogControl::label, IDC_SERVICE, {80, 70, 30, 8}, "k1", nullptr, WS_HIDDEN},
    {DialogControl::custom, IDC_CUSTOM, {120, 70, 40, 20}, "", nullptr, 0, NewCustom},
    {DialogControl::combo, IDC_UNITS, {120, 84, 40, 40}, "Гц\nкГц\nМГц"},
}};

class TemplateDialog : public CDialog {
public:
    TemplateDialog() : CDialog(300) {}
    void BuildTemplate() override { BuildDialogTemplate(*this, kTemplate); }
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Each group is named by its first radio, the one with WS_GROUP. With m_nMode = 1 and
        // m_nUnit = 0 the dialog opens with IDC_MODE_B and IDC_UNIT_V checked.
        DDX_Radio(pDX, IDC_MODE_A, m_nMode);
        DDX_Radio(pDX, IDC_UNIT_V, m_nUnit);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        m_commands.push_back(wParam);
        return TRUE;
    }
    int m_nMode = 1;
    int m_nUnit = 0;
    std::vector<WPARAM> m_commands;
};

class DialogTemplateTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a test that stops while the language is English does
    // not pass it on to the next.
    void TearDown() override { SetResourceLanguage(Language::russian); }

    std::unique_ptr<TemplateDialog> Open()
    {
        auto dlg = std::make_unique<TemplateDialog>();
        // An ASSERT would not compile here, because it returns without a value and this function
        // returns the dialog.
        EXPECT_TRUE(dlg->CreateModeless("TemplateDialog"));
        return dlg;
    }
};

TEST_F(DialogTemplateTest, ControlsStandAtTheirRectanglesUnderTheirIds)
{
    const auto dlg = Open();
    // The units are measured for this dialog, since they depend on its font, and so the expected
    // pixels are computed and not written down.
    const DialogUnits du(*dlg);
    EXPECT_EQ(dlg->size(), QSize(du.X(200), du.Y(100)));
    EXPECT_EQ(dlg->GetItemRect(IDC_VALUE).ToQRect(), QRect(du.X(44), du.Y(14), du.X(60), du.Y(12)));
    EXPECT_EQ(dlg->GetItemRect(IDC_SPIN).ToQRect(), QRect(du.X(104), du.Y(14), du.X(10), du.Y(12)));
    EXPECT_NE(dlg->Item<QLineEdit>(IDC_VALUE), nullptr);
    EXPECT_NE(dlg->Item<QGroupBox>(IDC_GROUP), nullptr);
    EXPECT_EQ(dlg->GetDlgItem(IDC_STATIC), nullptr);  // labels without an id stay unnamed
    EXPECT_EQ(dlg->GetDlgItem(IDC_CUSTOM)->objectName(), "custom");
    EXPECT_EQ(dlg->Item<QComboBox>(IDC_UNITS)->count(), 3);
    EXPECT_FALSE(dlg->Item<QComboBox>(IDC_UNITS)->isEditable());
    // A dialog unit is a quarter of a character across and an eighth of one down.
    const QFontMetrics metrics(dlg->font());
    // Four units across are one average character, checked with two pixels of slack; the height
    // below must match exactly.
    EXPECT_NEAR(du.X(4), metrics.averageCharWidth(), 2);
    EXPECT_EQ(du.Y(8), metrics.height());
}

TEST_F(DialogTemplateTest, StylesAndRadioGroups)
{
    const auto dlg = Open();
    EXPECT_TRUE(dlg->Item<QLineEdit>(IDC_VALUE)->alignment() & Qt::AlignRight);
    EXPECT_TRUE(dlg->Item<QPushButton>(IDC_APPLY)->isDefault());
    EXPECT_FALSE(dlg->GetDlgItem(IDC_UNIT_DB)->isEnabled());
    // isHidden looks at the widget's own state, whereas isVisible would also depend on its parents
    // being shown.
    EXPECT_TRUE(dlg->GetDlgItem(IDC_SERVICE)->isHidden());
    EXPECT_FALSE(dlg->GetDlgItem(IDC_UNIT_V)->isHidden());
    // WS_GROUP starts the second group: each group keeps its own checked radio.
    EXPECT_EQ(dlg->IsDlgButtonChecked(IDC_MODE_B), 1);
    EXPECT_EQ(dlg->IsDlgButtonChecked(IDC_UNIT_V), 1);
    // Checking the first radio clears the second, so the exchange changes m_nMode from 1 to 0
    // while the other group's m_nUnit stays as it was.
    dlg->CheckDlgButton(IDC_MODE_A, 1);
    EXPECT_TRUE(dlg->UpdateData(TRUE));
    EXPECT_EQ(dlg->m_nMode, 0);
    EXPECT_EQ(dlg->m_nUnit, 0);
}

TEST_F(DialogTemplateTest, TheResourceLanguageChoosesTheTexts)
{
    struct Case {
        Language language;
        const char* group;
        const char* button;
        const char* mode;
    };
    for (const Case& c : {Case{Language::russian, "Напряжение", "Сброс", "50 Гц"},
                          Case{Language::english, "Voltage", "Reset", "50 Hz"}}) {
        SetResourceLanguage(c.language);
        const auto dlg = Open();
        EXPECT_EQ(dlg->GetDlgItemText(IDC_GROUP), QString::fromUtf8(c.group));
        EXPECT_EQ(dlg->GetDlgItemText(IDC_APPLY), QString::fromUtf8(c.button));
        EXPECT_EQ(dlg->GetDlgItemText(IDC_MODE_B), QString::fromUtf8(c.mode));
        EXPECT_EQ(dlg->GetDlgItemText(IDC_UNIT_DB), "dBv");  // no English copy: the same text
    }
}

// Made again after the language changed, the dialog shows the other copy's texts; what was
// typed into its edits stays.
TEST_F(DialogTemplateTest, MadeAgainAfterALanguageChangeItTakesTheOtherTexts)
{
    const auto dlg = Open();
    dlg->SetDlgItemText(IDC_VALUE, QStringLiteral("12.5"));
    dlg->DestroyWindow();
    // The same dialog object is created twice, once in either language, so the texts must be
    // chosen anew at each creation.
    for (const auto& [language, button] : {std::pair{Language::english, "Reset"}, std::pair{Language::russian, "Сброс"}}) {
        SetResourceLanguage(language);
        ASSERT_TRUE(dlg->CreateModeless("TemplateDialog"));
        EXPECT_EQ(dlg->GetDlgItemText(IDC_APPLY), QString::fromUtf8(button));
        // No member carries this text, as DoDataExchange handles just the radios; it is kept from
        // the destroyed controls to the new ones.
        EXPECT_EQ(dlg->GetDlgItemText(IDC_VALUE), QStringLiteral("12.5"));
        EXPECT_EQ(dlg->GetDlgItemText(IDC_UNIT_DB), "dBv");
        dlg->DestroyWindow();
    }
}

TEST_F(DialogTemplateTest, AClickInsideAGroupBoxReachesTheDialog)
{
    const auto dlg = Open();
    QWidget* button = dlg->GetDlgItem(IDC_APPLY);
    // The group box spans 4 to 196 across and 4 to 64 down, and so encloses the button at 120 to
    // 170 and 14 to 28. The button must still be the widget found there.
    EXPECT_EQ(dlg->childAt(dlg->GetItemRect(IDC_APPLY).ToQRect().center()), button);
    // click() does not go through the pointer position, which is why the lookup above is checked
    // separately.
    static_cast<QPushButton*>(button)->click();
    EXPECT_EQ(dlg->m_commands, std::vector<WPARAM>{MAKEWPARAM(IDC_APPLY, BN_CLICKED)});
}

}  // namespace dialogtemplate_test
}  // namespace plat
