// The HTML pane: check pages composed and shown, their page events, printing.
#include "CheckView.h"

#include "CheckAppBase.h"
#include "CheckDispatcher.h"
#include "CheckFrameBase.h"
#include "LeftView.h"
#include "PrivateTempFolder.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagVirtualPribor.h"

#include <QClipboard>
#include <QGuiApplication>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Shows check pages in an HTML pane: a selection in the tree arrives as ID_SHOW_CHECK_PAGE, the
// check's cell lists are loaded from the protocol, a page is composed from them into a temporary
// file, and the pane navigates there. The pane's own navigation goes through NavigateOwn, whose
// flag lets OnBeforeNavigate tell it from a followed link. m_hShownItem carries the check shown
// from one step to the next, and a check run started by UM_OPENCHECK works with the lists in
// m_arrCells.
constexpr char kViewClassName[] = "ZemilCheckView";

// Prefix and ending must both match, in either case: "zhf12.TMP" passes, "ZHF12.html" does not.
// Both deletions of pages rely on this test to spare other files.
bool IsTempPageName(const std::string& name)
{
    const QString file = QString::fromStdString(name);
    return file.startsWith(CCheckView::kTempPrefix, Qt::CaseInsensitive) && file.endsWith(".tmp", Qt::CaseInsensitive);
}

// The entries of the first submenu of a menu resource.
std::vector<plat::MenuEntry> PopupEntries(unsigned menuId)
{
    std::vector<plat::MenuEntry> entries;
    std::optional<std::vector<plat::MenuItem>> menu = plat::LoadMenu(menuId);
    if (!menu || menu->empty())
        return entries;
    // Only the first top-level menu is read, which suits the page menu: AddMenus registers it with
    // a single popup.
    for (const plat::MenuItem& item : menu->front().items)
        entries.push_back({item.id, QString::fromStdString(item.text)});
    return entries;
}

}  // namespace

// m_arrCells is declared before m_composer and so is initialised first; that is why a temporary
// composer supplies the empty lists instead of the member.
CCheckView::CCheckView(CCheckAppBase& app, CCheckFrameBase& frame, QWidget* parent)
    : plat::HtmlView(parent),
      m_arrCells(CPageComposer(app.Profile()).EmptyLists()),
      m_app(app),
      m_frame(frame),
      m_composer(app.Profile(), CPageComposer::Use::view, &app.m_protocol)
{
    Create(kViewClassName, "", frame.GetSafeHwnd());
    AttachWidget(this);
}

CCheckView::~CCheckView()
{
    m_arrCells.clear();
    DestroyWindow();
}

void CCheckView::OnInitialUpdate() { NavigateOwn(HelpPath(m_app.Profile().m_strHomePage)); }

std::string CCheckView::HelpPath(const std::string& name) const { return m_app.HelpFolder() + name; }

void CCheckView::NavigateOwn(const std::string& path)
{
    // The flag is up only while Navigate runs, so OnBeforeNavigate must be called within that
    // call; an event arriving later would be treated as a link and could be cancelled on a check
    // page.
    m_bOwnNavigation = true;
    Navigate(QString::fromStdString(path));
    m_bOwnNavigation = false;
}

unsigned CCheckView::GetCurrentCheckId(bool shown)
{
    CLeftView* tree = m_frame.TreeView();
    if (!tree)
        return 0;
    plat::HTREEITEM item = shown && m_hShownItem ? m_hShownItem : tree->GetSelectedItem();
    if (!item) {
        item = tree->GetRootItem();
        if (!item)
            return 0;
        // Selecting asks this pane for the root's page, which the caller is about to show.
        m_bSelectingRoot = true;
        tree->SelectItem(item);
        m_bSelectingRoot = false;
    }
    // Stored on every path that finds an item, so a mere query through CheckPageType also moves
    // the shown item to the tree's selection.
    m_hShownItem = item;
    return unsigned(tree->GetItemData(item));
}

int CCheckView::CheckPageType()
{
    const CCheckProfile& profile = m_app.Profile();
    const unsigned id = GetCurrentCheckId(false);
    // With a root of 100 and a last check of 120, ids 101 to 120 are checks, while 100 and 121
    // give -1. The 0 returned for a missing tree or root gives -1 as well.
    if (id <= profile.m_nTreeRoot || id > profile.m_nLastCheck)
        return -1;
    return m_composer.TypeOf(id);
}

// What the page shown held is not written back: no page input is bound to a cell, and the
// store would undo what changed the table while the page was shown.
void CCheckView::ShowCheckPage()
{
    const unsigned id = GetCurrentCheckId(false);
    m_composer.LoadLists(m_app.m_protocol, m_composer.TypeOf(id), m_arrCells);
    const std::string page = ComposeProtocolPage(id, m_arrCells, false);
    // An empty path means no page was composed; the user has already been told where there was
    // something to tell, so no navigation is tried.
    if (!page.empty())
        NavigateOwn(page);
}

std::string CCheckView::ComposeProtocolPage(unsigned checkId, const std::vector<CCellList>& lists, bool quietly)
{
    std::string templatePath = HelpPath(m_composer.TemplateName(checkId));
    // The overload with an error code turns a missing or unreachable template into false instead
    // of an exception, and the profile's substitute page is used.
    std::error_code error;
    if (!fs::is_regular_file(templatePath, error))
        templatePath = HelpPath(m_app.Profile().m_strNoHelpPage);
    // Old pages go before the new one gets its name, because the clean-up removes every file with
    // the temporary prefix and ending and would take the new page too. A path returned earlier is
    // therefore gone after the next call: read that file before composing another page.
    DeleteShownPage();
    CleanUpTempPages();
    const std::string page = tessaprim::GetTempFileName(kTempPrefix);
    if (page.empty()) {
        if (!quietly)
            plat::AfxMessageBox(plat::Format("Не удается создать файл во временной папке %s.",
                                             tessaprim::PrivateTempFolder().c_str()), plat::MB_OK);
        return {};
    }
    if (m_app.Profile().m_bCopyPictures)
        CopyPictures(checkId);
    if (!m_composer.Compose(templatePath, page, lists)) {
        fs::remove(page, error);
        // Looked at only after a failure: a template that exists with 0 bytes ends in an empty
        // path without a message, while a missing substitute page fails the first test and is
        // reported.
        const bool empty = fs::is_regular_file(templatePath, error) && fs::file_size(templatePath, error) == 0;
        if (!quietly && !empty)
            plat::AfxMessageBox(plat::Format("Не удается открыть файл %s.", templatePath.c_str()), plat::MB_OK);
        return {};
    }
    return page;
}

void CCheckView::DeleteShownPage()
{
    const fs::path shown = LocationPath().toStdString();
    std::error_code error;
    // Folder and name must both match, so a help page shown from the help folder is never deleted.
    if (shown.parent_path() == fs::path(tessaprim::PrivateTempFolder()) && IsTempPageName(shown.filename().string()))
        fs::remove(shown, error);
}

void CCheckView::CleanUpTempPages()
{
    const std::string& folder = tessaprim::PrivateTempFolder();
    std::error_code error;
    if (folder.empty())
        return;
    // If the folder cannot be opened, the iterator reports through `error` and equals the end, so
    // the loop does not run.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && IsTempPageName(entry.path().filename().string()))
            fs::remove(entry.path(), error);
}

void CCheckView::CopyPictures(unsigned checkId)
{
    std::error_code error;
    for (const std::string& name : m_composer.PictureNames(checkId)) {
        const std::string picture = HelpPath(name);
        // Pictures that are missing are skipped. The others keep their plain names in the
        // temporary folder, and overwriting lets the same check be shown again without the copy
        // failing.
        if (fs::is_regular_file(picture, error))
            fs::copy_file(picture, fs::path(tessaprim::PrivateTempFolder()) / name, fs::copy_options::overwrite_existing,
                          error);
    }
}

// Our own pages are always followed; a link of a check page never.
void CCheckView::OnBeforeNavigate(const QString&, bool& cancel)
{
    // The own-navigation flag is tested first, so our own pages do not touch the tree through
    // CheckPageType. Links stay usable on the root's and the home page, where the type is -1, and
    // wherever the profile has no page events.
    cancel = !m_bOwnNavigation && m_app.Profile().m_bPageEvents && CheckPageType() >= 0;
}

void CCheckView::OnDocumentComplete(const QString&)
{
    // Reloads only the first list, the one of the check's own type, for the item now selected;
    // front() needs the guard against an empty vector.
    if (!m_arrCells.empty())
        CPageComposer::LoadList(m_app.m_protocol, m_composer.TypeOf(GetCurrentCheckId(false)), m_arrCells.front());
}

void CCheckView::OnInputClick(const QString& id)
{
    const CCheckProfile& profile = m_app.Profile();
    if (!profile.m_bPageEvents || CheckPageType() != profile.m_nLfMultimeterPageType)
        return;
    const bool open = m_frame.IsLfMultimeterOpen();
    // Both inputs send the same command, so the open state decides: STARTLM with the window open
    // and STOPLM with it closed send nothing.
    if ((id == "STARTLM" && !open) || (id == "STOPLM" && open))
        plat::SendMessage(m_frame.GetSafeHwnd(), plat::WM_COMMAND, ID_LF_MULTIMETER, 0);
}

void CCheckView::OnInputContextMenu(const QString&, const QPoint& globalPos)
{
    const CCheckProfile& profile = m_app.Profile();
    if (!profile.m_bPageEvents || CheckPageType() != profile.m_nLfMultimeterPageType || !m_frame.IsLfMultimeterOpen())
        return;
    // 0 means that nothing was chosen. A chosen command goes through this window's own WindowProc
    // and so reaches OnCommand.
    if (plat::UINT command = plat::TrackPopupMenu(PopupEntries(profile.m_nPageMenuId), globalPos, this))
        plat::SendMessage(GetSafeHwnd(), plat::WM_COMMAND, command, 0);
}

void CCheckView::OnCopyLfMultimeterData()
{
    // Without an instrument block the clipboard keeps its content; otherwise it gets three
    // decimals, 1.23456 becoming "1.235".
    if (const halvorsk::tagVirtualPribor* pribor = m_app.m_pVirtualPribor)
        QGuiApplication::clipboard()->setText(QString::fromStdString(plat::Format("%0.3f", pribor->m_LMult.m_dU.Get())));
}

bool CCheckView::OnCommand(plat::WPARAM wParam, plat::LPARAM)
{
    switch (unsigned(wParam & 0xFFFF)) {
    case ID_SHOW_CHECK_PAGE:
        // While GetCurrentCheckId selects the root, the request is swallowed but still counts as
        // handled; composing here would build the page twice.
        if (!m_bSelectingRoot)
            ShowCheckPage();
        return true;
    case ID_FILE_PRINT_SETUP:
        PageSetup();
        return true;
    case ID_FILE_PRINT:
        Print(true);
        return true;
    case ID_FILE_PRINT_DIRECT:
        Print(false);
        return true;
    case ID_FILE_PRINT_PREVIEW:
        PrintPreview();
        return true;
    case ID_COPY_LF_MULTIMETER_DATA:
        OnCopyLfMultimeterData();
        return true;
    default:
        return false;
    }
}

plat::LRESULT CCheckView::OnRunCheck(plat::WPARAM checkId, plat::LPARAM)
{
    CCheckDispatcher(m_app.Profile().m_pCheckTable, m_app, m_frame, *this, m_arrCells).Run(unsigned(checkId));
    return 0;
}

plat::LRESULT CCheckView::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    // A command that OnCommand does not know falls through to the base window procedure.
    if (message == plat::WM_COMMAND && OnCommand(wParam, lParam))
        return 0;
    if (message == CLeftView::UM_OPENCHECK)
        return OnRunCheck(wParam, lParam);
    return plat::Window::WindowProc(message, wParam, lParam);
}
