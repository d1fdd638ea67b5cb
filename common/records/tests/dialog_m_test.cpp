// CDialogM: Esc, the Cancel button and the close box end a dialog only while its fields are
// valid, and a key pressed with Ctrl and Shift held also reaches the dialog's key window.
#include "DialogM.h"

#include "platform/ui.h"
#include "platform/window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

constexpr int IDC_VALUE = 1000;

// One number that must lie between 1 and 10 (bounds given the wrong way round).
class CRangeDlg : public halvorsk::CDialogM {
public:
    CRangeDlg() : halvorsk::CDialogM(500) {}
    double m_dValue = 5;
    int m_nCancelled = 0;  // how often the dialog's own Cancel was reached

protected:
    void BuildTemplate() override
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(AddControl(IDC_VALUE, new QLineEdit(this)));
        auto* cancel = AddControl(plat::IDCANCEL, new QPushButton(QStringLiteral("Отмена"), this));
        layout->addWidget(cancel);
    }
    void DoDataExchange(plat::CDataExchange* pDX) override
    {
        plat::DDX_Text(pDX, IDC_VALUE, m_dValue);
        DDV_MinMaxDouble(pDX, IDC_VALUE, m_dValue, 10, 1);
    }
    void OnCancel() override
    {
        ++m_nCancelled;
        halvorsk::CDialogM::OnCancel();
    }
};

// A window that keeps the key-downs it is posted.
class KeyWindow : public plat::Window {
public:
    KeyWindow() { Create("KeyWindow", "keys"); }
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM) override
    {
        if (message == 0x0100)
            m_keys.push_back(int(wParam));
        return 0;
    }
    std::vector<int> m_keys;
};

// A key pressed and let go on the widget.
void KeyClick(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(w, &release);
}

void Pump()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class DialogM : public ::testing::Test {
protected:
    // Opens the dialog modelessly with `text` typed into its field.
    void Open(const char* text)
    {
        ASSERT_TRUE(m_dlg.CreateModeless("CRangeDlg"));
        m_dlg.SetDlgItemText(IDC_VALUE, QString::fromUtf8(text));
    }
    CRangeDlg m_dlg;
};

// How the user asks the dialog to go.
struct CloseWay {
    const char* name;
    std::function<void(CRangeDlg&)> ask;
};

TEST_F(DialogM, EscCancelAndCloseBoxEndItOnlyWithValidFields)
{
    const std::string refused = "Пожалуйста, введите число между 1 и 10.";
    const CloseWay ways[] = {
        {"Esc", [](CRangeDlg& d) { KeyClick(d.GetDlgItem(IDC_VALUE), Qt::Key_Escape); }},
        {"Cancel button", [](CRangeDlg& d) { d.SendCommand(plat::IDCANCEL); }},
        {"close box", [](CRangeDlg& d) { d.close(); }},
    };
    for (const CloseWay& way : ways) {
        SCOPED_TRACE(way.name);
        plat::TestAnswerer answerer({plat::IDOK, plat::IDOK});
        CRangeDlg dlg;
        answerer.Dialog("CRangeDlg")
            .Text(IDC_VALUE, "11")  // leaving the field tells the range
            .Call([&way](plat::CDialog& d) {
                way.ask(static_cast<CRangeDlg&>(d));  // refused: told again, the dialog stays
                EXPECT_FALSE(d.ModalEnded());
            })
            .Text(IDC_VALUE, "7")
            .End(plat::IDCANCEL);
        EXPECT_EQ(dlg.DoModal(), plat::IDCANCEL);
        EXPECT_DOUBLE_EQ(dlg.m_dValue, 7);
        EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{"CRangeDlg", refused, refused}));
    }
}

TEST_F(DialogM, TheCloseBoxRunsTheDialogsCancelOnlyWithValidFields)
{
    plat::TestAnswerer answerer({plat::IDOK});
    Open("0");
    m_dlg.close();
    EXPECT_EQ(m_dlg.m_nCancelled, 0);
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"Пожалуйста, введите число между 1 и 10."});
    m_dlg.SetDlgItemText(IDC_VALUE, QStringLiteral("2"));
    m_dlg.close();
    EXPECT_EQ(m_dlg.m_nCancelled, 1);
    EXPECT_DOUBLE_EQ(m_dlg.m_dValue, 2);
    m_dlg.DestroyWindow();
}

TEST_F(DialogM, CtrlShiftKeysAlsoReachTheKeyWindowOnce)
{
    KeyWindow keys;
    m_dlg.m_pKeyWnd = &keys;
    Open("5");
    QWidget* field = m_dlg.GetDlgItem(IDC_VALUE);
    KeyClick(field, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    KeyClick(field, Qt::Key_L, Qt::ControlModifier);  // Ctrl alone stays in the dialog
    KeyClick(&m_dlg, Qt::Key_7, Qt::ControlModifier | Qt::ShiftModifier);
    Pump();
    EXPECT_EQ(keys.m_keys, (std::vector<int>{'K', '7'}));

    m_dlg.m_pKeyWnd = nullptr;
    KeyClick(field, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    Pump();
    EXPECT_EQ(keys.m_keys.size(), 2u);
    m_dlg.DestroyWindow();
}

}  // namespace
