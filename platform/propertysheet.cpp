// CPropertySheet: the tabs or wizard steps, the button row and the page changes.
#include "platform/propertysheet.h"

#include "platform/help.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace plat {

// Runs a set of dialog pages as tabs or wizard steps inside one frame. Pages and header flags have
// to be in place before the frame is built, because BuildFrame reads them once. OnInitDialog then
// activates the starting page, and tab clicks, Back and Next all change pages through
// SetActivePage, which asks the old page before Activate shows the new one. m_nActive is -1 until
// a page is active, and a page's m_bShown decides whether it takes part in Apply, Finish and
// Cancel.
CPropertySheet::CPropertySheet(UINT captionId, QWidget* parent, UINT selectPage)
    : CPropertySheet(QString::fromStdString(LoadString(captionId)), parent, selectPage)
{
}

// The sheet passes template id 0 and makes its own controls in BuildFrame. selectPage is only
// stored here; its range is checked in OnInitDialog.
CPropertySheet::CPropertySheet(const QString& caption, QWidget* parent, UINT selectPage)
    : CDialog(0, parent), m_nSelectPage(selectPage)
{
    setWindowTitle(caption);
}

// BuildFrame made the pages children of the stack, and Qt deletes children with their parent.
// Pages that were members of a derived sheet are already destroyed at this point, and their
// QPointer reads null.
CPropertySheet::~CPropertySheet()
{
    // Pages that outlive the sheet are not its children to delete.
    for (const QPointer<CPropertyPage>& page : m_pages)
        if (page)
            page->setParent(nullptr);
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    page->m_pSheet = this;
    m_pages.emplace_back(page);
}

// An index out of range gives nullptr, so GetActivePage is null while m_nActive is -1. A page
// destroyed since AddPage gives nullptr too.
CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[size_t(index)].data() : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[size_t(i)] == page)
            return i;
    return -1;
}

void CPropertySheet::SetResizable(bool resizable)
{
    // Remembered because the layout may not exist yet; BuildFrame calls this again once it does.
    m_bResizable = resizable;
    if (layout())
        layout()->setSizeConstraint(resizable ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
}

bool CPropertySheet::EnsureBuilt()
{
    if (!m_pStack)
        BuildFrame();
    return GetPageCount() > 0;
}

QPushButton* CPropertySheet::AddButton(int id, const QString& text)
{
    auto* button = AddControl(id, new QPushButton(text, this));
    button->setAutoDefault(false);
    return button;
}

void CPropertySheet::BuildFrame()
{
    auto* frame = new QVBoxLayout(this);
    m_pStack = new QStackedWidget(this);
    if (!IsWizard()) {
        m_pTabs = AddControl(AFX_IDC_TAB_CONTROL, new QTabBar(this));
        m_pTabs->setDrawBase(true);
        m_pTabs->setExpanding(false);
        frame->addWidget(m_pTabs);
    }
    for (const QPointer<CPropertyPage>& page : m_pages) {
        // Qt::Widget drops the page's window flags, so it sits inside the stack and is no window
        // of its own. Stack and tab bar are filled in the order of m_pages, which lets one index
        // serve all three.
        page->setParent(m_pStack, Qt::Widget);
        page->EnsureBuilt();
        m_pStack->addWidget(page);
        if (m_pTabs)
            m_pTabs->addTab(page->TabCaption());
    }
    frame->addWidget(m_pStack, 1);
    if (IsWizard()) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        frame->addWidget(line);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const bool english = ResourceLanguage() == Language::english;
    const auto text = [english](const char* russian, const char* englishText) {
        return QString::fromUtf8(english ? englishText : russian);
    };
    if (IsWizard()) {
        buttons->addWidget(AddButton(ID_WIZBACK, text("< Назад", "< Back")));
        buttons->addWidget(AddButton(ID_WIZNEXT, text("Далее >", "Next >")));
        buttons->addWidget(AddButton(ID_WIZFINISH, text("Готово", "Finish")));
        buttons->addWidget(AddButton(IDCANCEL, text("Отмена", "Cancel")));
    } else {
        buttons->addWidget(AddButton(IDOK, text("ОК", "OK")));
        buttons->addWidget(AddButton(IDCANCEL, text("Отмена", "Cancel")));
        QPushButton* apply = AddButton(ID_APPLY_NOW, text("Применить", "Apply"));
        apply->setVisible(!(m_psh.dwFlags & PSH_NOAPPLYNOW));
        buttons->addWidget(apply);
    }
    QPushButton* help = AddButton(IDHELP, text("Справка", "Help"));
    help->setVisible(m_psh.dwFlags & PSH_HASHELP);
    buttons->addWidget(help);
    frame->addLayout(buttons);
    SetResizable(m_bResizable);
    // Connected only after the tabs are in. QTabBar reports a change when it gets its first tab,
    // and SetActivePage would take that as a request to start at page 0, overwriting
    // m_nSelectPage.
    if (m_pTabs)
        QObject::connect(m_pTabs, &QTabBar::currentChanged, this, [this](int index) { OnTabChosen(index); });
    // SetWizardButtons calls EnsureBuilt again, which does not recurse because m_pStack is already
    // set.
    if (IsWizard())
        SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
}

BOOL CPropertySheet::OnInitDialog()
{
    CDialog::OnInitDialog();
    const int first = int(m_nSelectPage) < GetPageCount() ? int(m_nSelectPage) : 0;
    Activate(first);
    return TRUE;
}

// Shows a page without asking the one before it; that is SetActivePage's part. False when the
// index has no page or the page refuses in OnSetActive.
bool CPropertySheet::Activate(int index)
{
    CPropertyPage* page = GetPage(index);
    if (!page)
        return false;
    if (!page->m_bShown) {
        // The page's window comes with its first activation, as its timers need it.
        page->m_bShown = true;
        page->Window::Create("#32770", page->windowTitle().toStdString(), m_hWnd);
        page->AttachWidget(page);
        page->OnInitDialog();
    }
    // The index moves before OnSetActive, so a handler that asks for the active page gets the new
    // one. `previous` brings the old page back on refusal.
    const int previous = m_nActive;
    m_nActive = index;
    m_pStack->setCurrentWidget(page);
    if (m_pTabs) {
        const QSignalBlocker block(m_pTabs);
        m_pTabs->setCurrentIndex(index);
    }
    if (!page->OnSetActive()) {
        m_nActive = previous;
        if (GetPage(previous))
            m_pStack->setCurrentWidget(GetPage(previous));
        if (m_pTabs) {
            const QSignalBlocker block(m_pTabs);
            m_pTabs->setCurrentIndex(previous);
        }
        return false;
    }
    return true;
}

BOOL CPropertySheet::SetActivePage(int index)
{
    if (!GetPage(index))
        return FALSE;
    // Before the first activation there is no page to leave, so the index only becomes the
    // starting page.
    if (!m_pStack || m_nActive < 0) {
        m_nSelectPage = UINT(index);
        return TRUE;
    }
    if (index == m_nActive)
        return TRUE;
    if (!GetActivePage()->OnKillActive())
        return FALSE;
    return Activate(index) ? TRUE : FALSE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* page)
{
    return SetActivePage(GetPageIndex(page));
}

void CPropertySheet::OnTabChosen(int index)
{
    // The tab bar has already moved when its signal arrives. If page 0 refuses to be left for tab
    // 2, the bar is put back from 2 to 0, with signals blocked so that this does not come back
    // here.
    if (!SetActivePage(index)) {
        const QSignalBlocker block(m_pTabs);
        m_pTabs->setCurrentIndex(m_nActive);
    }
}

void CPropertySheet::SetWizardButtons(DWORD flags)
{
    EnsureBuilt();
    // The flags describe the whole state, so a button whose flag is left out is disabled.
    // PSWIZB_BACK | PSWIZB_DISABLEDFINISH (0x9) enables Back, hides Next and shows Finish greyed.
    const bool finish = flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH);
    EnableDlgItem(ID_WIZBACK, flags & PSWIZB_BACK);
    EnableDlgItem(ID_WIZNEXT, flags & PSWIZB_NEXT);
    ShowDlgItem(ID_WIZNEXT, !finish);
    ShowDlgItem(ID_WIZFINISH, finish);
    EnableDlgItem(ID_WIZFINISH, flags & PSWIZB_FINISH);
}

QWidget* CPropertySheet::ScriptControl(int id) const
{
    // The page is searched first, so its control wins over a sheet control with the same id.
    if (CPropertyPage* page = GetActivePage())
        if (QWidget* control = page->GetDlgItem(id))
            return control;
    return GetDlgItem(id);
}

bool CPropertySheet::Apply()
{
    // Only the active page still has to pass OnKillActive, as SetActivePage asked the others when
    // they were left. The loop stops at the first refusal; pages before it have applied by then.
    CPropertyPage* active = GetActivePage();
    if (active && !active->OnKillActive())
        return false;
    for (const QPointer<CPropertyPage>& page : m_pages)
        if (page && page->m_bShown && !page->OnApply())
            return false;
    return true;
}

void CPropertySheet::OnOK()
{
    if (IsModal() && Apply())
        EndDialog(IDOK);
}

void CPropertySheet::OnCancel()
{
    CPropertyPage* active = GetActivePage();
    if (active && !active->OnQueryCancel())
        return;
    for (const QPointer<CPropertyPage>& page : m_pages)
        if (page && page->m_bShown)
            page->OnCancel();
    if (IsModal())
        EndDialog(IDCANCEL);
}

// From page 2, answer 0 with step -1 gives 1. A step past either end, or an unknown template id,
// gives an index that SetActivePage turns down, so the wizard stays where it is.
int CPropertySheet::TargetOf(LRESULT answer, int step) const
{
    if (answer == 0)
        return m_nActive + step;
    for (int i = 0; i < GetPageCount(); ++i)
        if (GetPage(i)->m_nIDTemplate == UINT(answer))
            return i;
    return -1;
}

void CPropertySheet::Back()
{
    const LRESULT answer = GetActivePage()->OnWizardBack();
    if (answer == -1)
        return;
    SetActivePage(TargetOf(answer, -1));
}

void CPropertySheet::Next()
{
    // OnWizardNext runs before OnKillActive, which comes later in SetActivePage. By default the
    // page's members are therefore not yet refreshed from its controls here.
    const LRESULT answer = GetActivePage()->OnWizardNext();
    if (answer == -1)
        return;
    SetActivePage(TargetOf(answer, +1));
}

// Neither OnKillActive nor OnApply runs on this path, so a page that needs its controls read has
// to do that in OnWizardFinish. A modal wizard ends with ID_WIZFINISH, not IDOK.
void CPropertySheet::Finish()
{
    CPropertyPage* active = GetActivePage();
    if (!active->OnWizardFinish())
        return;
    for (const QPointer<CPropertyPage>& page : m_pages)
        if (page && page->m_bShown)
            page->OnOK();
    if (IsModal())
        EndDialog(ID_WIZFINISH);
}

void CPropertySheet::OnCommandHelp()
{
    if (CPropertyPage* page = GetActivePage())
        WinHelp(0x20000 + page->m_nIDHelp, HELP_CONTEXT);
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMANDHELP) {
        OnCommandHelp();
        return TRUE;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CPropertySheet::OnStandardCommand(int id)
{
    // Back, Next and Finish use the active page unchecked and rely on this test.
    if (!GetActivePage())
        return;
    switch (id) {
    case ID_WIZBACK: Back(); break;
    case ID_WIZNEXT: Next(); break;
    case ID_WIZFINISH: Finish(); break;
    case ID_APPLY_NOW: Apply(); break;
    case IDHELP: OnCommandHelp(); break;
    default: CDialog::OnStandardCommand(id);
    }
}

void CPropertySheet::keyPressEvent(QKeyEvent* e)
{
    // Pages ignore Enter, so it arrives here and stands for the visible one of Next and Finish. It
    // is accepted even when that button is disabled, which keeps it from CDialog.
    if (IsWizard() && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        const int button = GetDlgItem(ID_WIZFINISH)->isVisible() ? ID_WIZFINISH : ID_WIZNEXT;
        if (GetDlgItem(button)->isEnabled())
            SendCommand(UINT(button));
        e->accept();
        return;
    }
    CDialog::keyPressEvent(e);
}

BOOL CPropertySheet::DestroyWindow()
{
    // Page windows were created under the sheet's window, so they go first; pages never activated
    // have none.
    for (const QPointer<CPropertyPage>& page : m_pages)
        if (page && page->HasWindow())
            page->DestroyWindow();
    return CDialog::DestroyWindow();
}

}  // namespace plat
