// CCheckSheet: the pages of the row, the layout of the tab control and the buttons, the help.
#include "CheckSheet.h"

#include "PageProvShema.h"
#include "platform/help.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>

// Builds a property sheet from a data row: an optional scheme page first, then the pages the row
// lists. The sheet owns the pages in m_pages, while the scheme pointer and the two exception lists
// only refer to them and answer which pages take cells or are filled at the start. The layout is
// adjusted once, after the base class has built its widgets. Help is chosen from the row and the
// active page, and one flag blocks OK and Cancel while the buttons are disabled.
CCheckSheet::CCheckSheet(const CSheetRow& row, const CSchemeLayout& scheme, plat::Window* parentFrame, bool newModel,
                         const CPageContext& context)
    : plat::CPropertySheet(row.nCaptionId ? row.nCaptionId : row.nCheckId, dynamic_cast<QWidget*>(parentFrame), 0),
      m_pParentFrame(parentFrame),
      m_row(row)
{
    // A sizing border, and no minimise, maximise or restore.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    SetResizable(row.bResizable);
    AddPages(scheme, newModel, context);
}

// The loop is there because std::vector promises no order for destroying its elements. Deleting a
// QWidget also takes it out of its parent, so Qt does not delete the page a second time.
CCheckSheet::~CCheckSheet()
{
    // The pages go in the reverse order of their making.
    while (!m_pages.empty())
        m_pages.pop_back();
}

void CCheckSheet::AddPages(const CSchemeLayout& scheme, bool newModel, const CPageContext& context)
{
    if (m_row.bScheme) {
        auto page = std::make_unique<CPageProvShema>(scheme);
        page->m_nBitmapId = m_row.nPicture[newModel ? 1 : 0];
        // The raw pointer is taken before the move, which leaves `page` null; it later tells the
        // scheme page from the check pages.
        m_pScheme = page.get();
        m_pages.push_back(std::move(page));
        AddPage(m_pScheme);
    }
    for (const CSheetPageRow& pageRow : m_row.pages) {
        std::unique_ptr<plat::CPropertyPage> page = pageRow.make({context.host, context.protocol, pageRow.nPageIndex});
        if (pageRow.nTitleId != 0)
            page->setWindowTitle(QString::fromStdString(plat::LoadString(pageRow.nTitleId)));
        // A page without a tab is still made, owned and listed below, but it is not added to the
        // sheet, so the order in m_pages can differ from the tab indexes.
        if (pageRow.bTab)
            AddPage(page.get());
        // Only the exceptions are recorded, here and in the next list, so a page found in neither
        // list takes cells and is filled at the start.
        if (!pageRow.bCells)
            m_unfilled.push_back(page.get());
        if (!pageRow.bFilledAtStart)
            m_givingBackOnly.push_back(page.get());
        m_pages.push_back(std::move(page));
    }
}

bool CCheckSheet::TakesCells(const plat::CPropertyPage* page) const
{
    // The scheme page is excluded by name because AddPages does not put it in m_unfilled.
    return page != m_pScheme && std::find(m_unfilled.begin(), m_unfilled.end(), page) == m_unfilled.end();
}

bool CCheckSheet::FilledAtStart(const plat::CPropertyPage* page) const
{
    return std::find(m_givingBackOnly.begin(), m_givingBackOnly.end(), page) == m_givingBackOnly.end();
}

bool CCheckSheet::EnsureBuilt()
{
    const bool built = plat::CPropertySheet::EnsureBuilt();
    // LayOut needs the widgets that the base class makes, so it waits for a successful build. The
    // flag keeps it to one run, as each run would insert another spacing.
    if (built && !m_bLaidOut) {
        m_bLaidOut = true;
        LayOut();
    }
    return built;
}

void CCheckSheet::LayOut()
{
    // The sheet's frame: the tab bar over the page stack, then the button row.
    auto* frame = qobject_cast<QBoxLayout*>(layout());
    auto* stack = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // The adjustments depend on the base class using a box layout with the page stack as a direct
    // child; otherwise its layout is left as it is.
    if (!frame || !stack)
        return;
    frame->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    frame->setSpacing(0);
    const int stackIndex = frame->indexOf(stack);
    // With the general spacing at 0 the tabs touch the page stack, and this single gap sets the
    // button row apart from it.
    frame->insertSpacing(stackIndex + 1, kMargin);
    // The button row is looked up as the last item after the insertion, so the new spacer is
    // already counted.
    if (QLayoutItem* row = frame->itemAt(frame->count() - 1); row && row->layout()) {
        row->layout()->setSpacing(kMargin);
        row->layout()->setContentsMargins(0, 0, 0, 0);
    }
    stack->setFrameShape(QFrame::StyledPanel);
    // Every tab's title is read whole: the sheet is at least as wide as its tabs.
    if (auto* tabs = findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
        tabs->setUsesScrollButtons(false);
    // Pages are made at their template's size; in the sheet they follow the tab control.
    for (const std::unique_ptr<plat::CPropertyPage>& page : m_pages) {
        // The present size becomes the minimum, so the sheet can enlarge a page but its layout
        // does not squeeze it below its template.
        page->setMinimumSize(page->size());
        page->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

plat::CRect CCheckSheet::PageArea() const
{
    const auto* stack = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (!stack)
        return {};
    // The contents rectangle leaves out the frame that LayOut gives the stack; mapTo turns its
    // corner into the sheet's own coordinates.
    const QRect area = stack->contentsRect();
    return plat::CRect(QRect(stack->mapTo(this, area.topLeft()), area.size()));
}

const plat::CPropertyPage* CCheckSheet::FirstCheckPage() const
{
    // The search follows the order of making, so it can return a page that has no tab.
    for (const std::unique_ptr<plat::CPropertyPage>& page : m_pages)
        if (page.get() != m_pScheme)
            return page.get();
    return nullptr;
}

plat::DWORD CCheckSheet::HelpContext() const
{
    const plat::CPropertyPage* active = GetActivePage();
    // The scheme page's own context comes before every other rule, even a fixed one; 0 in the row
    // means it has none.
    if (active && active == m_pScheme && m_row.nSchemeHelpContext != 0)
        return m_row.nSchemeHelpContext;
    if (m_row.help == CSheetRow::Help::fixed)
        return m_row.nHelpContext;
    // When the sheet has no check page, this falls through to the active page's help at the end.
    if (m_row.help == CSheetRow::Help::firstCheckPage)
        if (const plat::CPropertyPage* first = FirstCheckPage())
            return 0x20000 + first->m_nIDTemplate;
    // The scheme page is added first, so index 1 is the first check page with a tab, and its help
    // stands in for the scheme's.
    if (m_row.help == CSheetRow::Help::activeElseSecond && active && active == m_pScheme && GetPageCount() >= 2)
        return 0x20000 + GetPage(1)->m_nIDHelp;
    return active ? 0x20000 + active->m_nIDHelp : 0;
}

void CCheckSheet::OnCommandHelp()
{
    // A context of 0 means there is no help to show, and nothing is opened.
    if (const plat::DWORD context = HelpContext())
        plat::WinHelp(context, plat::HELP_CONTEXT);
}

void CCheckSheet::EnableSheetButtons(bool enable)
{
    // The flag is kept besides disabling the buttons so that OnOK and OnCancel also refuse when
    // they are called some other way than by a click.
    m_bButtonsEnabled = enable;
    for (int id : {int(plat::IDOK), int(plat::IDCANCEL), int(plat::IDHELP)})
        EnableDlgItem(id, enable);
}

void CCheckSheet::OnOK()
{
    if (m_bButtonsEnabled)
        plat::CPropertySheet::OnOK();
}

void CCheckSheet::OnCancel()
{
    if (m_bButtonsEnabled)
        plat::CPropertySheet::OnCancel();
}

void CCheckSheet::keyPressEvent(QKeyEvent* e)
{
    // F1 where no page has the focus: on the tabs or the buttons.
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        // Accepting the event keeps Qt from passing it on to a parent widget. F1 with a modifier
        // is left to the base class.
        e->accept();
        OnCommandHelp();
        return;
    }
    plat::CPropertySheet::keyPressEvent(e);
}
