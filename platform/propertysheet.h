// Property sheets and wizards in the class library's terms: pages under tabs with OK, Cancel,
// Apply (hidden by PSH_NOAPPLYNOW) and Help, or, in wizard mode, one page at a time with
// Back, Next, Finish, Cancel and Help, the buttons set by SetWizardButtons. The buttons stay
// at the bottom right when the sheet is resized.
#pragma once

#include "platform/propertypage.h"

#include <QPointer>

#include <vector>

class QPushButton;
class QStackedWidget;
class QTabBar;

namespace plat {

// The sheet's tab control and button ids.
enum : int { AFX_IDC_TAB_CONTROL = 0x3020 };
enum : int { ID_APPLY_NOW = 0x3021, ID_WIZBACK = 0x3023, ID_WIZNEXT = 0x3024, ID_WIZFINISH = 0x3025 };
// SetWizardButtons flags.
enum : DWORD { PSWIZB_BACK = 0x1, PSWIZB_NEXT = 0x2, PSWIZB_FINISH = 0x4, PSWIZB_DISABLEDFINISH = 0x8 };
// Help: the frame's help command (F1), the window's help request and the request a page
// passes to its sheet.
enum : UINT { ID_HELP = 57670, WM_HELP = 0x0053, WM_COMMANDHELP = 0x0365 };
// Sheet header flags.
enum : DWORD { PSH_WIZARD = 0x20, PSH_NOAPPLYNOW = 0x80, PSH_HASHELP = 0x200 };

struct PROPSHEETHEADER {
    DWORD dwFlags = PSH_HASHELP;
};

class CPropertySheet : public CDialog {
public:
    // The caption is the string captionId; selectPage is the page shown first.
    explicit CPropertySheet(UINT captionId, QWidget* parent = nullptr, UINT selectPage = 0);
    explicit CPropertySheet(const QString& caption, QWidget* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    PROPSHEETHEADER m_psh;

    // The sheet does not own its pages (they are usually its members).
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
    int GetActiveIndex() const { return m_nActive; }
    // Leaves the active page (it may refuse) and shows this one.
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page);

    void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
    bool IsWizard() const { return (m_psh.dwFlags & PSH_WIZARD) != 0; }
    void SetWizardButtons(DWORD flags);
    // A frame the user can resize; the pages keep their size, the buttons the bottom right.
    void SetResizable(bool resizable);

    void SetTitle(const QString& title) { setWindowTitle(title); }

    QWidget* ScriptControl(int id) const override;
    BOOL DestroyWindow() override;

    // Help: the active page's help context (0x20000 + its help id) by default. A page's
    // WM_COMMANDHELP and the Help button reach it.
    virtual void OnCommandHelp();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    bool EnsureBuilt() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnStandardCommand(int id) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void BuildFrame();
    QPushButton* AddButton(int id, const QString& text);
    bool Activate(int index);
    bool Apply();
    void Back();
    void Next();
    void Finish();
    // The page a wizard handler's answer points to (0: the neighbour in that direction).
    int TargetOf(LRESULT answer, int step) const;
    void OnTabChosen(int index);

    std::vector<QPointer<CPropertyPage>> m_pages;
    int m_nActive = -1;
    UINT m_nSelectPage;
    bool m_bResizable = false;
    QTabBar* m_pTabs = nullptr;
    QStackedWidget* m_pStack = nullptr;
};

}  // namespace plat
