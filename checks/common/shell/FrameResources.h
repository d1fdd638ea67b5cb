// The texts and menus of a check program's main window that every program shares: the bars'
// titles, the tool bars' prompts and tips, the title's formats, the warning before closing, the
// main menu (resource 127) and the HTML pane's context menu. A program adds them first in its
// resources and its own table after them: an id it gives again replaces the shared text.
#pragma once

namespace plat {
class ResourceModule;
}

// The main window's resource: its menu, its tool bar and the device's name.
inline constexpr unsigned IDR_MAINFRAME = 127;

// The program's own numbers in the shared menus (its profile names the same commands).
struct CFrameMenuIds {
    unsigned nReportWordCommand = 0;      // "в Word" of the menu "Протокол"
    unsigned nReportHtmlCommand = 32882;  // "в HTML" of the same menu
    unsigned nPageMenu = 0;               // the HTML pane's context menu on a check page
    bool bReportMenu = true;              // the menu "Протокол" (off: the program has no report)
};

void AddFrameResources(plat::ResourceModule& resources, const CFrameMenuIds& ids);
