// The check page base in a sheet: the lost-focus save and the refused field that gets its member
// back, the lock-out while the page's own exchange runs, Cancel and close saving first, Enter and
// Esc in a page's edit leaving the sheet open, and every help request reaching the sheet.
#include "CPP.h"

#include "TeskEdit.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int kNumberEdit = 1000;
constexpr int kTextEdit = 1001;

QWidget* NewTeskEdit(QWidget* parent)
{
    return new controls::CTeskEdit(parent);
}

class CNumberPage : public CPP {
public:
    CNumberPage() : CPP(179) {}

    double m_dValue = 2.5;
    QString m_strText = "старое";
    std::vector<plat::WPARAM> m_passed;
    // A focus move in the middle of the exchange, as a page's exchange may cause.
    bool m_bLeaveEditDuringExchange = false;
    plat::BOOL m_nGuardedDuringExchange = -1;

    QLineEdit* Edit(int id) const { return Item<QLineEdit>(id); }

protected:
    void BuildTemplate() override
    {
        plat::BuildDialogTemplate(*this, {200, 60, {
            {plat::DialogControl::custom, kNumberEdit, {10, 10, 60, 12}, "", nullptr, 0, NewTeskEdit},
            {plat::DialogControl::custom, kTextEdit, {10, 30, 60, 12}, "", nullptr, 0, NewTeskEdit},
        }});
    }
    void DoDataExchange(plat::CDataExchange* pDX) override
    {
        plat::DDX_Text(pDX, kNumberEdit, m_dValue);
        plat::DDX_Text(pDX, kTextEdit, m_strText);
        if (m_bLeaveEditDuringExchange) {
            SendCommand(kNumberEdit, plat::EN_KILLFOCUS);
            m_nGuardedDuringExchange = UpdateDataGuarded(plat::TRUE);
        }
    }
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM) override
    {
        m_passed.push_back(wParam);
        return plat::TRUE;
    }
};

// Counts the help requests that reach it.
class CHelpCountingSheet : public plat::CPropertySheet {
public:
    CHelpCountingSheet() : plat::CPropertySheet(QStringLiteral("Лист")) {}
    void OnCommandHelp() override { ++m_nHelp; }
    int m_nHelp = 0;
};

class CheckPageBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_sheet.AddPage(&m_page);
        ASSERT_TRUE(m_sheet.CreateModeless("#32770"));
    }
    void TearDown() override { m_sheet.DestroyWindow(); }

    CNumberPage m_page;
    CHelpCountingSheet m_sheet;
};

TEST_F(CheckPageBaseTest, LeavingAnEditSavesTheFieldsOrPutsTheMembersBack)
{
    struct Case {
        const char* typed;
        double member;
        const char* shown;
        bool passed;
    };
    for (const Case& c : {Case{"3.25", 3.25, "3.25", true}, Case{"abc", 2.5, "2.5", false},
                          Case{"", 2.5, "2.5", false}}) {
        SCOPED_TRACE(c.typed);
        m_page.m_dValue = 2.5;
        m_page.m_passed.clear();
        m_page.UpdateData(plat::FALSE);
        m_page.Edit(kNumberEdit)->setText(c.typed);
        m_page.SendCommand(kNumberEdit, plat::EN_KILLFOCUS);
        EXPECT_DOUBLE_EQ(m_page.m_dValue, c.member);
        EXPECT_EQ(m_page.Edit(kNumberEdit)->text(), c.shown);
        EXPECT_EQ(m_page.m_passed.size(), c.passed ? 1u : 0u);
    }
    // Other notifications pass untouched.
    m_page.SendCommand(kTextEdit, plat::BN_CLICKED);
    ASSERT_EQ(m_page.m_passed.size(), 1u);
    EXPECT_EQ(m_page.m_passed.back(), plat::MAKEWPARAM(kTextEdit, plat::BN_CLICKED));
}

TEST_F(CheckPageBaseTest, NothingIsSavedWhileThePagesOwnExchangeRuns)
{
    m_page.m_bLeaveEditDuringExchange = true;
    EXPECT_TRUE(m_page.UpdateData(plat::FALSE));
    EXPECT_EQ(m_page.m_nGuardedDuringExchange, plat::FALSE);
    // The lost focus inside the exchange went no further.
    EXPECT_TRUE(m_page.m_passed.empty());
    EXPECT_FALSE(m_page.IsExchanging());
    m_page.m_bLeaveEditDuringExchange = false;
    EXPECT_TRUE(m_page.UpdateDataGuarded(plat::TRUE));
}

TEST_F(CheckPageBaseTest, CloseSavesTheFieldsOrPutsTheMembersBack)
{
    m_page.Edit(kNumberEdit)->setText("7");
    m_page.SendMessage(plat::WM_CLOSE);
    EXPECT_DOUBLE_EQ(m_page.m_dValue, 7);
    m_page.Edit(kNumberEdit)->setText("семь");
    m_page.SendMessage(plat::WM_CLOSE);
    EXPECT_DOUBLE_EQ(m_page.m_dValue, 7);
    EXPECT_EQ(m_page.Edit(kNumberEdit)->text(), "7");
}

TEST_F(CheckPageBaseTest, EveryHelpRequestReachesTheSheet)
{
    m_page.SendCommand(plat::ID_HELP);
    EXPECT_EQ(m_sheet.m_nHelp, 1);
    EXPECT_EQ(m_page.SendMessage(plat::WM_HELP), plat::FALSE);
    EXPECT_EQ(m_sheet.m_nHelp, 2);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(m_page.Edit(kNumberEdit), &f1);
    EXPECT_EQ(m_sheet.m_nHelp, 3);
    // The sheet's Help button asks it directly.
    m_sheet.SendCommand(plat::IDHELP);
    EXPECT_EQ(m_sheet.m_nHelp, 4);
    EXPECT_TRUE(m_page.m_passed.empty());
}

// The modal sheet, as the check dispatcher runs it, with the answerer playing the user.
class CheckPageBaseModalTest : public ::testing::Test {
protected:
    void SetUp() override { m_sheet.AddPage(&m_page); }

    CNumberPage m_page;
    plat::CPropertySheet m_sheet{QStringLiteral("Лист")};
    plat::TestAnswerer m_answerer;
};

// Typed without leaving the edit, a field only Cancel saves; one the page refuses gets its
// member back, and Cancel closes the sheet all the same.
TEST(CheckPageBaseCancel, CancelSavesTheFieldsFirstAndClosesTheSheetEvenWithARefusedField)
{
    const struct {
        const char* typed;
        double member;
        const char* shown;
    } cases[] = {{"4.5", 4.5, "4.5"}, {"x", 2.5, "2.5"}};
    for (const auto& c : cases) {
        const char* typed = c.typed;
        SCOPED_TRACE(typed);
        CNumberPage page;
        plat::CPropertySheet sheet{QStringLiteral("Лист")};
        sheet.AddPage(&page);
        plat::TestAnswerer answerer;
        bool ended = false;
        QString after;
        answerer.Dialog("CPropertySheet").Call([&](plat::CDialog& dialog) {
            page.Edit(kNumberEdit)->setText(QString::fromLatin1(typed));
            dialog.SendCommand(plat::IDCANCEL);
            ended = dialog.ModalEnded();
            after = page.Edit(kNumberEdit)->text();
        }).EndsItself();
        EXPECT_EQ(sheet.DoModal(), plat::IDCANCEL);
        EXPECT_TRUE(ended);
        EXPECT_EQ(after, QString::fromLatin1(c.shown));
        EXPECT_DOUBLE_EQ(page.m_dValue, c.member);
    }
}

TEST_F(CheckPageBaseModalTest, EnterAndEscInAnEditMoveTheFocusAndLeaveTheSheetOpen)
{
    std::vector<bool> open;
    std::vector<bool> focusMoved;
    m_answerer.Dialog("CPropertySheet")
        .Call([&](plat::CDialog& sheet) {
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
                QLineEdit* edit = m_page.Edit(kNumberEdit);
                edit->setFocus();
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(edit, &press);
                open.push_back(!sheet.ModalEnded());
                focusMoved.push_back(sheet.focusWidget() == m_page.Edit(kTextEdit));
            }
        })
        .End(plat::IDOK);
    EXPECT_EQ(m_sheet.DoModal(), plat::IDOK);
    EXPECT_EQ(open, std::vector<bool>(3, true));
    EXPECT_EQ(focusMoved, std::vector<bool>(3, true));
}

}  // namespace
