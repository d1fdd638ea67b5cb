// The help view: the right pane of the main window. It shows the help page of the mode chosen
// in the mode tree, opens and closes instrument windows from "app:" links of the pages, and
// keeps the page cells T1 ... T100.
#pragma once

#include "platform/htmlview.h"
#include "platform/window.h"

#include <array>
#include <string>

// The commands of the view.
constexpr plat::UINT ID_TREE_SELECTION = 32779;  // lParam: the mode id of the new tree item
constexpr plat::UINT ID_FILE_PRINT = 57607;
constexpr plat::UINT ID_FILE_PRINT_DIRECT = 57608;
constexpr plat::UINT ID_FILE_PRINT_PREVIEW = 57609;

class CHollcarnView : public plat::HtmlView, public plat::Window {
public:
    static constexpr int cellCount = 100;

    // `hostFolder` holds the program and its "doc" folder; `mainWindow` gets the commands
    // of the "app:" links.
    explicit CHollcarnView(const std::string& hostFolder, plat::HWND mainWindow = 0,
                           QWidget* parent = nullptr);
    ~CHollcarnView() override;

    // The first page, "doc/haupt.htm".
    void OnInitialUpdate();
    // The help page of a mode of the tree (its group page for a group, "NoHelp.html" for a
    // mode without one).
    void ShowModeHelp(unsigned modeId);
    // A page of the help folder by name.
    void ShowHelpPage(const std::string& page);
    // The page name for a mode id.
    static std::string PageOfMode(unsigned modeId);
    // The menu command that opens or closes the instrument window of an "app:" target, or 0.
    static unsigned CommandOfTarget(const QString& target);

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

    const std::string& Cell(int i) const { return m_strCells[size_t(i)]; }

    plat::HWND m_hMainWnd;

protected:
    void OnBeforeNavigate(const QString& target, bool& cancel) override;
    void OnDocumentComplete(const QString& path) override;

private:
    void ReadCells();
    void WriteCells();

    std::string m_strHostFolder;
    std::array<std::string, cellCount> m_strCells;
};
