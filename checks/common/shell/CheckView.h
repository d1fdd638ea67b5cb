// The HTML pane of a check program's main window, beside the check tree: the program's help
// home page at start, then the protocol page of the check selected in the tree, composed from
// its template and the protocol table into the process's own temporary folder. It keeps the
// cells of the check shown in its cell lists (the check dispatcher's working lists too). On a
// check page, links and inputs are refused; the LF multimeter's inputs open and close its window
// on the page the profile names, and its context menu copies the meter's voltage. Printing and
// the print preview print the page shown.
#pragma once

#include "PageComposer.h"
#include "platform/htmlview.h"
#include "platform/treectrl.h"
#include "platform/window.h"

#include <string>
#include <vector>

class CCheckAppBase;
class CCheckFrameBase;

class CCheckView : public plat::HtmlView, public plat::Window {
public:
    // The prefix of the temporary pages' file names (a report's pages and the shown ones).
    static constexpr char kTempPrefix[] = "ZHF";

    enum : unsigned {
        ID_SHOW_CHECK_PAGE = 32771,
        ID_COPY_LF_MULTIMETER_DATA = 32774,
        ID_LF_MULTIMETER = 32789,
        ID_FILE_PRINT_SETUP = 57606,
        ID_FILE_PRINT = 57607,
        ID_FILE_PRINT_DIRECT = 57608,
        ID_FILE_PRINT_PREVIEW = 57609,
    };

    CCheckView(CCheckAppBase& app, CCheckFrameBase& frame, QWidget* parent = nullptr);
    ~CCheckView() override;

    // The home page.
    void OnInitialUpdate();
    // The check of the tree item shown (`shown`, once there is one) or of the tree's caret item,
    // which then becomes the item shown; without a caret item the root is selected and used.
    // 0 without a root.
    unsigned GetCurrentCheckId(bool shown);
    // ID_SHOW_CHECK_PAGE, the print commands and the context menu's command; false for others.
    bool OnCommand(plat::WPARAM wParam, plat::LPARAM lParam);
    // UM_OPENCHECK: runs the check; 0.
    plat::LRESULT OnRunCheck(plat::WPARAM checkId, plat::LPARAM lParam);
    // The LF multimeter's voltage on the clipboard.
    void OnCopyLfMultimeterData();
    // A check's page composed from `lists` into a new temporary page as the pane composes its
    // own: the page for a check without a template in its place, the check's pictures beside
    // it; the page's path, empty when none could be composed. The pane tells why unless asked
    // to compose quietly; an empty template is no fault to tell.
    std::string ComposeProtocolPage(unsigned checkId, const std::vector<CCellList>& lists, bool quietly);

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

    // The cells of the check shown: list k holds its type + k.
    std::vector<CCellList> m_arrCells;

protected:
    void OnBeforeNavigate(const QString& target, bool& cancel) override;
    void OnDocumentComplete(const QString& path) override;
    void OnInputClick(const QString& id) override;
    void OnInputContextMenu(const QString& id, const QPoint& globalPos) override;

private:
    void ShowCheckPage();
    std::string HelpPath(const std::string& name) const;
    void DeleteShownPage();
    void CleanUpTempPages();
    void CopyPictures(unsigned checkId);
    void NavigateOwn(const std::string& path);
    // The type of the check page shown, or -1 on the root's page and the home page.
    int CheckPageType();

    CCheckAppBase& m_app;
    CCheckFrameBase& m_frame;
    CPageComposer m_composer;
    plat::HTREEITEM m_hShownItem = nullptr;
    bool m_bOwnNavigation = false;
    bool m_bSelectingRoot = false;
};
