// Modal dialogs, property sheets and wizards run by the test answerer's scripts: the results
// of DoModal, the page changes with their validation, the wizard's buttons, the sheet's frame
// when resized, and what the answerer reports when a dialog is not the one expected.
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/htmlview.h"
#include "platform/propertysheet.h"
#include "platform/ui.h"

#include "MessageTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace plat {
namespace modal_dialog_test {

// Runs dialogs, a two-page sheet and a three-page wizard through steps queued on a TestAnswerer.
// The steps are queued before DoModal, because that call does not return until the dialog has
// ended, and they run inside it. The checks after it look at the result code, the members the data
// exchange filled and the boxes the answerer recorded. Plain dialogs and pages share the control
// ids below, so a step such as Text(IDC_VALUE, ...) fits whichever page is active. A script that
// does not match its dialog produces a report, which CatchReports can divert for checking.
enum : int { IDC_VALUE = 1001, IDC_FLAG = 1002, IDC_BACK = 1223 };

QString PicturePath(const char* name) { return QCoreApplication::applicationDirPath() + "/" + name; }

class CDlgValue : public CDialog {
public:
    // Scripts select this dialog by 130, while the recorded box is named after the class,
    // "CDlgValue".
    CDlgValue() : CDialog(130) {}
    void BuildTemplate() override
    {
        setWindowTitle(QStringLiteral("Настройка"));
        auto* layout = new QFormLayout(this);
        layout->addRow(QStringLiteral("Значение"), AddControl(IDC_VALUE, new QLineEdit(this)));
        layout->addRow(AddControl(IDC_FLAG, new QCheckBox(QStringLiteral("Учитывать"), this)));
        layout->addRow(AddControl(IDC_BACK, new QPushButton(QStringLiteral("Назад"), this)));
        layout->addRow(AddControl(IDOK, new QPushButton(QStringLiteral("ОК"), this)));
        layout->addRow(AddControl(IDCANCEL, new QPushButton(QStringLiteral("Отмена"), this)));
    }
    // The same two calls serve both directions: members to controls when the dialog opens,
    // controls to members on OK. Text that is no number, such as "abc", fails here and keeps the
    // dialog open.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_VALUE, m_dValue);
        DDX_Check(pDX, IDC_FLAG, m_nFlag);
    }
    // FALSE leaves a command to the standard handling, so OK still runs the data exchange.
    // IDC_BACK ends the dialog directly and skips the exchange, so typed values never reach the
    // members.
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        if (LOWORD(wParam) != IDC_BACK)
            return FALSE;
        EndDialog(IDC_BACK);
        return TRUE;
    }
    // Differs from the 42 the script types, so a dialog that copies its controls without OK is
    // noticed.
    double m_dValue = 1.5;
    int m_nFlag = 0;
};

class ModalDialogTest : public ::testing::Test {
protected:
    // Collects the answerer's reports in place of test failures.
    void CatchReports()
    {
        // The call hands back the handler it replaces, which TearDown needs to put back.
        m_previous = SetAnswerFailureHandler([this](const std::string& report) { m_reports.push_back(report); });
    }
    void TearDown() override
    {
        // The installed lambda holds this, so it must be taken out before the fixture is
        // destroyed. A test that never called CatchReports leaves m_previous empty and changes
        // nothing.
        if (m_previous)
            SetAnswerFailureHandler(m_previous);
    }
    AnswerFailureHandler m_previous;
    std::vector<std::string> m_reports;
};

TEST_F(ModalDialogTest, DoModalGivesTheResultOfTheButtonThatEndedIt)
{
    struct Case {
        int button;
        INT_PTR result;
        double value;  // the member after the dialog
    };
    // The script types 42 and ticks the box in each round, but only IDOK brings them into the
    // members; IDCANCEL and IDC_BACK leave 1.5 and 0.
    for (const Case& c : {Case{IDOK, IDOK, 42}, Case{IDCANCEL, IDCANCEL, 1.5}, Case{IDC_BACK, IDC_BACK, 1.5}}) {
        // A new answerer for each round, so Shown holds just this round's dialog.
        TestAnswerer answerer;
        answerer.Dialog(130).Text(IDC_VALUE, "42").Check(IDC_FLAG, 1).End(c.button);
        CDlgValue dialog;
        EXPECT_EQ(dialog.DoModal(), c.result) << c.button;
        EXPECT_EQ(dialog.m_dValue, c.value) << c.button;
        EXPECT_EQ(dialog.m_nFlag, c.result == IDOK ? 1 : 0);
        // The window is gone once DoModal returns, yet the object lives on, which is why its
        // members can still be read here.
        EXPECT_FALSE(dialog.HasWindow());
        ASSERT_EQ(answerer.Shown().size(), 1u);
        EXPECT_EQ(answerer.Shown()[0].kind, ShownBox::modalDialog);
        EXPECT_EQ(answerer.Shown()[0].text, "CDlgValue");
        EXPECT_EQ(answerer.Shown()[0].caption, "Настройка");
    }
    EXPECT_TRUE(QFile::exists(PicturePath("dialog_130.png")));
}

// -1 stands apart from the button ids, so a caller can tell a failure from a choice. No answerer
// is needed, since neither DoModal call gets as far as running a dialog.
TEST_F(ModalDialogTest, ADialogThatCannotBeBuiltGivesMinusOne)
{
    CPropertySheet empty(QStringLiteral("Пусто"));  // a sheet without pages
    EXPECT_EQ(empty.DoModal(), -1);
    CDlgValue shown;
    ASSERT_TRUE(shown.CreateModeless("CDlgValue"));
    EXPECT_EQ(shown.DoModal(), -1);  // already a window
}

TEST_F(ModalDialogTest, EndDialogInOnInitDialogEndsWithoutShowing)
{
    struct CDlgRefusing : CDlgValue {
        BOOL OnInitDialog() override
        {
            // Called before the dialog is shown, so DoModal has to return this code without
            // running the script loop.
            EndDialog(IDABORT);
            return TRUE;
        }
    } dialog;
    // Expects no dialog; if the window were shown after all, Shown would have an entry.
    TestAnswerer answerer;
    EXPECT_EQ(dialog.DoModal(), IDABORT);
    EXPECT_TRUE(answerer.Shown().empty());
}

TEST_F(ModalDialogTest, TheAnswererReportsADialogItDoesNotExpect)
{
    // Each block below leaves exactly one report, in order. After a mismatch the dialog is
    // cancelled, so DoModal returns IDCANCEL and the test does not wait for a user.
    CatchReports();
    {
        TestAnswerer answerer;  // expects nothing
        CDlgValue dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    {
        TestAnswerer answerer;
        answerer.Dialog("CDlgOther").End(IDOK);
        CDlgValue dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    {
        TestAnswerer answerer;
        answerer.Dialog(130).Text(IDC_VALUE, "abc").End(IDOK);  // OK refused: no number
        CDlgValue dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    ASSERT_EQ(m_reports.size(), 3u);
    EXPECT_NE(m_reports[0].find("does not expect dialog 130 CDlgValue \"Настройка\""), std::string::npos) << m_reports[0];
    EXPECT_NE(m_reports[1].find("expects dialog CDlgOther but dialog 130"), std::string::npos) << m_reports[1];
    // Button 1 is IDOK, the end button the third script asked for.
    EXPECT_NE(m_reports[2].find("did not end on button 1"), std::string::npos) << m_reports[2];
}

// A dialog that ends by itself (a run that closes when it stops) is scripted without an end
// button; it must not end before its steps have run.
TEST_F(ModalDialogTest, ADialogThatEndsByItselfNeedsNoEndButtonButItsSteps)
{
    CatchReports();
    // The first round lets the script itself close the dialog and must give no report; the second
    // closes it while steps are still waiting and must give the only one.
    for (bool early : {false, true}) {
        TestAnswerer answerer;
        CDlgValue dialog;
        DialogScript& script = answerer.Dialog(130);
        // Queued before DoModal, so it fires once the dialog's event loop runs, ahead of the
        // remaining steps.
        if (early)
            QTimer::singleShot(0, &dialog, [&dialog] { dialog.EndDialog(IDOK); });
        // The zero timer puts EndDialog off until this step has returned, so the step counts as
        // run when the dialog closes.
        script.Call([](CDialog& d) { QTimer::singleShot(0, &d, [&d] { d.EndDialog(IDOK); }); });
        if (early)
            script.Text(IDC_VALUE, "7");
        script.EndsItself();
        const INT_PTR result = dialog.DoModal();
        // The early round is judged by its report alone, not by its result.
        if (!early) {
            EXPECT_EQ(result, IDOK);
        }
    }
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_NE(m_reports[0].find("ended before its script's steps had run"), std::string::npos) << m_reports[0];
}

// A page with one number that must lie between 1 and 10 when the page is left.
class CPageNumber : public CPropertyPage {
public:
    CPageNumber(UINT templateId, const char* caption) : CPropertyPage(templateId), m_caption(caption) {}
    void BuildTemplate() override
    {
        setWindowTitle(QString::fromUtf8(m_caption));
        auto* layout = new QFormLayout(this);
        layout->addRow(new QLabel(QStringLiteral("Число от 1 до 10:"), this), AddControl(IDC_VALUE, new QLineEdit(this)));
        layout->addRow(AddControl(IDC_FLAG, new QCheckBox(QStringLiteral("Отметка"), this)));
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_VALUE, m_dValue);
        DDX_Check(pDX, IDC_FLAG, m_nFlag);
        // Checked only when saving, so a page may open with a value out of range, and only if no
        // exchange failed before, so bad text does not bring a second message. The member has
        // already taken the value: typing 11 stores 11, then refuses it, and a later 7 replaces
        // it.
        if (pDX->m_bSaveAndValidate && !pDX->m_bFailed && (m_dValue < 1 || m_dValue > 10)) {
            AfxMessageBox("Введите число от 1 до 10.");
            pDX->m_bFailed = true;
        }
    }
    BOOL OnSetActive() override
    {
        ++m_nActivations;
        // The buttons belong to the sheet and not to the page, so each page sets its own at every
        // activation. Otherwise going back to the first step would keep the second step's Back
        // enabled.
        if (CPropertySheet* sheet = GetParentSheet(); sheet->IsWizard())
            sheet->SetWizardButtons(m_nWizardButtons);
        return TRUE;
    }
    BOOL OnApply() override
    {
        // Lets the tests see that OK reaches both visited pages and that Cancel does not reach the
        // page shown.
        m_bApplied = true;
        return TRUE;
    }
    double m_dValue = 5;
    int m_nFlag = 0;
    int m_nActivations = 0;
    bool m_bApplied = false;
    DWORD m_nWizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    // Only the pointer is kept and BuildTemplate reads it later, so the text must outlive the
    // page; the callers pass literals.
    const char* m_caption;
};

// The pages are members and the sheet is given their addresses, so they last as long as the sheet
// and can be read after DoModal. They are added in the constructor's body, when they already
// exist.
class CSheetTwo : public CPropertySheet {
public:
    CSheetTwo() : CPropertySheet(QStringLiteral("Проверка")), m_first(301, "Схема"), m_second(302, "Проверка")
    {
        AddPage(&m_first);
        AddPage(&m_second);
        // Hides the Apply button; the control is still there, so GetDlgItem(ID_APPLY_NOW) finds
        // it.
        m_psh.dwFlags |= PSH_NOAPPLYNOW;
        SetResizable(true);
    }
    CPageNumber m_first;
    CPageNumber m_second;
};

TEST_F(ModalDialogTest, APropertySheetChangesPagesOnlyWhenThePageItLeavesIsValid)
{
    // One answer for one message box: only the 11 is refused, and the 7 passes.
    TestAnswerer answerer({IDOK});  // the page's refusal
    answerer.Dialog("CSheetTwo")
        .Call([](CDialog& dialog) {
            auto& sheet = static_cast<CSheetTwo&>(dialog);
            EXPECT_TRUE(sheet.GetDlgItem(IDOK)->isVisible());
            EXPECT_TRUE(sheet.GetDlgItem(IDHELP)->isVisible());
            EXPECT_FALSE(sheet.GetDlgItem(ID_APPLY_NOW)->isVisible());
        })
        .Text(IDC_VALUE, "11")
        .Select(AFX_IDC_TAB_CONTROL, 1)  // refused: 11 is out of range
        .Call([](CDialog& dialog) { EXPECT_EQ(static_cast<CSheetTwo&>(dialog).GetActiveIndex(), 0); })
        .Text(IDC_VALUE, "7")
        .Select(AFX_IDC_TAB_CONTROL, 1)
        .Check(IDC_FLAG, 1)  // on the second page now
        .End(IDOK, "property_sheet.png");
    CSheetTwo sheet;
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(sheet.m_first.m_dValue, 7);
    // Both pages have an IDC_FLAG; 0 here and 1 on the second page show that the step ticked the
    // active page's box.
    EXPECT_EQ(sheet.m_first.m_nFlag, 0);
    EXPECT_EQ(sheet.m_second.m_nFlag, 1);
    EXPECT_TRUE(sheet.m_first.m_bApplied && sheet.m_second.m_bApplied);
    // The refused change must not activate the second page, so the count is 1 and not 2.
    EXPECT_EQ(sheet.m_second.m_nActivations, 1);
    EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{"CSheetTwo", "Введите число от 1 до 10."}));
    EXPECT_TRUE(QFile::exists(PicturePath("property_sheet.png")));
}

TEST_F(ModalDialogTest, SetActivePageShowsThePageAskedForAndTheButtonsStayBottomRight)
{
    TestAnswerer answerer;
    answerer.Dialog("CSheetTwo")
        .Call([](CDialog& dialog) {
            auto& sheet = static_cast<CSheetTwo&>(dialog);
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            EXPECT_EQ(sheet.m_first.m_nActivations, 0);  // never shown, never built
            for (const QSize size : {QSize(500, 400), QSize(800, 600)}) {
                sheet.resize(size);
                // Lets the layout settle at the new size before positions are measured.
                QCoreApplication::processEvents();
                const QWidget* help = sheet.GetDlgItem(IDHELP);
                const QRect rect(help->mapTo(&sheet, QPoint(0, 0)), help->size());
                // Allows a margin of 20 pixels: at 500 by 400 the Help button must reach at least
                // x 480 and y 380.
                EXPECT_GE(rect.right(), size.width() - 20) << size.width();
                EXPECT_GE(rect.bottom(), size.height() - 20) << size.height();
                const QWidget* ok = sheet.GetDlgItem(IDOK);
                EXPECT_EQ(ok->mapTo(&sheet, QPoint(0, 0)).y(), rect.top());
            }
        })
        .End(IDCANCEL, "property_sheet_resized.png");
    CSheetTwo sheet;
    // There is no window yet, so this only chooses the page DoModal starts on.
    sheet.SetActivePage(1);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_FALSE(sheet.m_second.m_bApplied);
}

class CWizardThree : public CPropertySheet {
public:
    CWizardThree()
        : CPropertySheet(QStringLiteral("Мастер измерения")), m_step1(401, "Шаг 1"), m_step2(402, "Шаг 2"),
          m_step3(403, "Шаг 3")
    {
        // The first step offers no Back and the last offers Finish in place of Next; the second
        // keeps the default, Back and Next.
        m_step1.m_nWizardButtons = PSWIZB_NEXT;
        m_step3.m_nWizardButtons = PSWIZB_BACK | PSWIZB_FINISH;
        m_step2.m_dValue = 0;  // the user must give a number first
        for (CPropertyPage* page : {&m_step1, &m_step2, &m_step3})
            AddPage(static_cast<CPropertyPage*>(page));
        // Has to come before DoModal, since OnSetActive sets the buttons only when IsWizard is
        // true.
        SetWizardMode();
    }
    CPageNumber m_step1;
    CPageNumber m_step2;
    CPageNumber m_step3;
};

TEST_F(ModalDialogTest, AWizardGoesBackAndForthRefusesNextOnABadValueAndFinishes)
{
    // Makes a step that checks which page is active, counted from 0.
    const auto at = [](int index) {
        return [index](CDialog& dialog) { EXPECT_EQ(static_cast<CWizardThree&>(dialog).GetActiveIndex(), index); };
    };
    TestAnswerer answerer({IDOK});
    answerer.Dialog("CWizardThree")
        .Call([](CDialog& dialog) {
            EXPECT_FALSE(dialog.GetDlgItem(ID_WIZBACK)->isEnabled());
            EXPECT_FALSE(dialog.GetDlgItem(ID_WIZFINISH)->isVisible());
        })
        .Picture("wizard_step1.png")
        .Click(ID_WIZNEXT)
        .Call(at(1))
        .Click(ID_WIZNEXT)  // refused: 0 is out of range
        .Call(at(1))
        .Text(IDC_VALUE, "3")
        .Picture("wizard_step2.png")
        .Click(ID_WIZBACK)
        .Call(at(0))
        .Click(ID_WIZNEXT)
        .Click(ID_WIZNEXT)
        .Call(at(2))
        .Call([](CDialog& dialog) {
            EXPECT_FALSE(dialog.GetDlgItem(ID_WIZNEXT)->isVisible());
            EXPECT_TRUE(dialog.GetDlgItem(ID_WIZFINISH)->isEnabled());
        })
        .End(ID_WIZFINISH, "wizard_step3.png");
    CWizardThree wizard;
    EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(wizard.m_step2.m_dValue, 3);
    // Step 1 is activated at the start and by Back; step 2 by each Next from step 1. The refused
    // Next adds nothing, so both counts are 2.
    EXPECT_EQ(wizard.m_step1.m_nActivations, 2);
    EXPECT_EQ(wizard.m_step2.m_nActivations, 2);
    EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{"CWizardThree", "Введите число от 1 до 10."}));
}

// Counts the keys that reach the widgets of one top-level window.
class KeysTo : public QObject {
public:
    // A filter on the application sees events for every object in it. QObject's destructor removes
    // it, so counting stops when this object goes.
    explicit KeysTo(const QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The cast skips the QWindow that gets the key first. An ignored key is passed on to
        // parent widgets and counted again, so the number only tells none from some.
        if (e->type() == QEvent::KeyPress)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == m_window)
                ++m_nKeys;
        // False lets the event go on to its receiver, so counting changes nothing.
        return false;
    }
    int m_nKeys = 0;

private:
    const QWidget* m_window;
};

// Keys from the window system, which Qt holds back from a window a modal dialog blocks.
int KeysArriving(QWidget* window)
{
    KeysTo keys(window);
    // Sent to the QWindow and not to the widget, because a key given straight to the widget would
    // bypass the modal block under test.
    QTest::keyClick(window->windowHandle(), Qt::Key_End);
    QTest::keyClick(window->windowHandle(), Qt::Key_Home);
    return keys.m_nKeys;
}

// Help from a modal dialog, with and without an owner window: the modal loop blocks the
// owner, never the help window, which takes the user's keys while the dialog runs.
TEST_F(ModalDialogTest, TheHelpWindowOpenedFromAModalDialogTakesInputWhileItRuns)
{
    for (const bool owned : {true, false}) {
        // Declared before the sheet, so the sheet is destroyed first. In the other order the owner
        // would delete its child, which lives on the stack.
        QWidget owner;
        owner.setWindowTitle(QStringLiteral("Владелец"));
        owner.resize(300, 200);
        owner.show();
        TestAnswerer answerer;
        answerer.Dialog("CSheetTwo").Click(IDHELP).Call([&](CDialog&) {
            // A failed ASSERT leaves only this lambda; the dialog still runs on to its end.
            ASSERT_NE(HelpView(), nullptr);
            QWidget* help = HelpView()->window();
            ASSERT_TRUE(help->isVisible());
            EXPECT_GT(KeysArriving(help), 0) << (owned ? "owned" : "no owner");
            if (owned) {
                EXPECT_EQ(KeysArriving(&owner), 0) << "the owner waits for its dialog";
            }
        });
        CSheetTwo sheet;
        // Setting a parent without flags would turn the sheet into a child widget inside the
        // owner; Qt::Dialog keeps it a window of its own.
        if (owned)
            sheet.setParent(&owner, sheet.windowFlags() | Qt::Dialog);
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        // Closes the help window, so the next round has to open it anew.
        WinHelp(0, HELP_QUIT);
    }
}

}  // namespace modal_dialog_test
}  // namespace plat
