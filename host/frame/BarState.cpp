// The docking state of the frame's bars in the profile, in the class library's layout: a
// summary section with the number of bar records, then one section per bar (its id, whether it
// is shown and whether it floats) and per dock site (the ids of the bars docked there, in order).
#include "BarState.h"

#include "include/FrameIds.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/text.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

namespace {

constexpr unsigned ID_INSTRUMENT_BAR_WND = 246;
constexpr unsigned ID_SWITCH_BAR = 205;

// The four dock sites of the frame by their bar ids.
struct DockSite {
    unsigned id;
    Qt::ToolBarArea area;
};
// The order here is also the order in which SaveBarState writes the site records.
constexpr DockSite kDockSites[] = {
    {0xE81B, Qt::TopToolBarArea}, {0xE81C, Qt::BottomToolBarArea},
    {0xE81D, Qt::LeftToolBarArea}, {0xE81E, Qt::RightToolBarArea},
};

// One running index serves bars and sites alike. With three bars and four sites, a state named
// "Main" fills "Main-Bar0" to "Main-Bar2" with bars and "Main-Bar3" to "Main-Bar6" with sites.
std::string Section(const std::string& name, int index)
{
    return plat::Format("%s-Bar%d", name.c_str(), index);
}

std::string Summary(const std::string& name)
{
    return name + "-Summary";
}

// A dock site has no toolbar, so the bar lookup cannot find it; IsBarStateValid needs this test to
// accept its record.
bool IsDockSite(unsigned id)
{
    for (const DockSite& site : kDockSites)
        if (site.id == id)
            return true;
    return false;
}

}  // namespace

// The window is held by reference and must outlive this object. Both callbacks may return null for
// an id, and the methods check for that.
CBarState::CBarState(QMainWindow& window, std::function<QToolBar*(unsigned)> controlBar,
                     std::function<QAction*(unsigned)> menuAction)
    : m_window(window), m_controlBar(std::move(controlBar)), m_menuAction(std::move(menuAction))
{
}

void CBarState::SaveBarState(const std::string& name)
{
    plat::RegistryChangeSet changes;  // the hive written once for all of them
    int record = 0;
    for (unsigned id : {ID_STANDARD_BAR, ID_INSTRUMENT_BAR_WND, ID_SWITCH_BAR}) {
        QToolBar* bar = m_controlBar(id);
        std::string section = Section(name, record++);
        // A call without a key clears the section, so that entries of an earlier save, such as a
        // "Bar#2" where only two bars are docked now, do not linger.
        plat::WriteProfileString(section.c_str(), nullptr, nullptr);
        plat::WriteProfileInt(section.c_str(), "BarID", int(id));
        // isHidden reflects the bar's own state, so a bar still counts as shown while the window
        // around it is not on screen. A bar that cannot be found is stored as neither shown nor
        // floating.
        plat::WriteProfileInt(section.c_str(), "Visible", bar && !bar->isHidden() ? 1 : 0);
        plat::WriteProfileInt(section.c_str(), "Floating", bar && bar->isFloating() ? 1 : 0);
    }
    for (const DockSite& site : kDockSites) {
        std::string section = Section(name, record++);
        plat::WriteProfileString(section.c_str(), nullptr, nullptr);
        plat::WriteProfileInt(section.c_str(), "BarID", int(site.id));
        int docked = 0;
        // Bars are numbered in the order of this id list, hidden ones included. With the standard
        // bar and the link switch at the top, "Bar#0" is 0xE800, "Bar#1" is 205 and "Bars" is 2.
        for (unsigned id : {ID_STANDARD_BAR, ID_INSTRUMENT_BAR_WND, ID_SWITCH_BAR})
            if (QToolBar* bar = m_controlBar(id); bar && !bar->isFloating() && m_window.toolBarArea(bar) == site.area)
                plat::WriteProfileInt(section.c_str(), plat::Format("Bar#%d", docked++).c_str(), int(id));
        plat::WriteProfileInt(section.c_str(), "Bars", docked);
    }
    // The total is 7 here: three bars and four sites. Both readers take their loop limit from it.
    plat::WriteProfileInt(Summary(name).c_str(), "Bars", record);
}

// With nothing saved the count is 0 and the answer is TRUE; LoadBarState then changes nothing.
plat::BOOL CBarState::IsBarStateValid(const std::string& name)
{
    int records = int(plat::GetProfileInt(Summary(name).c_str(), "Bars", 0));
    for (int record = 0; record < records; ++record) {
        std::string section = Section(name, record);
        unsigned id = plat::GetProfileInt(section.c_str(), "BarID", 0) & 0xFFFF;
        bool exists = m_controlBar(id) || IsDockSite(id);
        // An unknown id makes the state invalid unless its record is marked as floating.
        if (!exists && !plat::GetProfileInt(section.c_str(), "Floating", 0))
            return plat::FALSE;
        int docked = int(plat::GetProfileInt(section.c_str(), "Bars", 0));
        for (int i = 0; i < docked; ++i) {
            unsigned bar = plat::GetProfileInt(section.c_str(), plat::Format("Bar#%d", i).c_str(), 0) & 0xFFFF;
            // A zero id, which is also what a missing entry reads as, is passed over; any other id
            // must have a bar.
            if (bar && !m_controlBar(bar))
                return plat::FALSE;
        }
    }
    return plat::TRUE;
}

void CBarState::LoadBarState(const std::string& name)
{
    // Pairs each bar with the menu command that carries its check mark. The ids need not match:
    // bar 246 belongs to command 32816.
    const std::pair<unsigned, unsigned> menuOf[] = {
        {ID_STANDARD_BAR, 59392}, {ID_INSTRUMENT_BAR_WND, 32816}, {ID_SWITCH_BAR, 205}};
    int records = int(plat::GetProfileInt(Summary(name).c_str(), "Bars", 0));
    for (int record = 0; record < records; ++record) {
        std::string section = Section(name, record);
        unsigned id = plat::GetProfileInt(section.c_str(), "BarID", 0) & 0xFFFF;
        for (const DockSite& site : kDockSites) {
            if (site.id != id)
                continue;
            int docked = int(plat::GetProfileInt(section.c_str(), "Bars", 0));
            for (int i = 0; i < docked; ++i)
                if (QToolBar* bar = m_controlBar(plat::GetProfileInt(section.c_str(), plat::Format("Bar#%d", i).c_str(), 0) & 0xFFFF))
                    m_window.addToolBar(site.area, bar);
        }
        if (QToolBar* bar = m_controlBar(id)) {
            // A record without the entry counts as visible. The menu's check mark is set from the
            // same value, so the two agree after loading.
            bool visible = plat::GetProfileInt(section.c_str(), "Visible", 1) != 0;
            bar->setVisible(visible);
            for (auto [barId, command] : menuOf)
                if (barId == id && m_menuAction(command))
                    m_menuAction(command)->setChecked(visible);
        }
    }
}
