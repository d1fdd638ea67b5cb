// Help contexts: WinHelp and HtmlHelp with a context number open the page and anchor that the
// deliverable's table gives, from the doc folder beside the program, in one help window of
// the process. The help window belongs to no dialog, so a modal dialog never blocks it. An
// unknown context shows "NoHelp.html".
#pragma once

#include "platform/wintypes.h"

#include <string>
#include <vector>

class QWidget;

namespace plat {

class HtmlView;

enum : UINT { HELP_CONTEXT = 0x0001, HELP_QUIT = 0x0002 };
enum : UINT { HH_DISPLAY_TOPIC = 0x0000, HH_HELP_CONTEXT = 0x000F, HH_CLOSE_ALL = 0x0012 };

// One row of a deliverable's table: the context and its page, "page.html" or "page.html#anchor".
struct HelpTopic {
    DWORD context;
    const char* page;
};

// A deliverable's help table, listed for its lifetime (a static object of the deliverable).
// A table of a resource module (a plug-in, whose contexts other plug-ins use too, as each has
// its own help file) answers only while that module is the current one.
class HelpContextTable {
public:
    explicit HelpContextTable(std::vector<HelpTopic> topics, std::string module = {});
    ~HelpContextTable();
    HelpContextTable(const HelpContextTable&) = delete;
    HelpContextTable& operator=(const HelpContextTable&) = delete;

    const std::vector<HelpTopic>& Topics() const { return m_topics; }
    const std::string& Module() const { return m_module; }

private:
    std::vector<HelpTopic> m_topics;
    std::string m_module;
};

// The page (and anchor) a context opens: from the current module's table, else from the tables
// of no module, else "NoHelp.html".
std::string HelpTarget(DWORD context);

// HELP_CONTEXT opens the context's page; HELP_QUIT closes the help window.
BOOL WinHelp(DWORD context, UINT command = HELP_CONTEXT);
// HH_HELP_CONTEXT opens the context's page; HH_CLOSE_ALL closes the help window. The caller's
// window is not the help window's owner.
BOOL HtmlHelp(QWidget* caller, DWORD context, UINT command = HH_HELP_CONTEXT);

// HH_DISPLAY_TOPIC: opens `page` in the help window, a page of the doc folder beside the program
// or a file by its absolute path.
BOOL HtmlHelpTopic(const std::string& page);

// The help window's view, null while the process has none.
HtmlView* HelpView();

}  // namespace plat
