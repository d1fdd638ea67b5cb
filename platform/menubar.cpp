// Menu resources on Qt menus.
#include "platform/menubar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace plat {

namespace {

// Calls itself for nested popups, handing down the same context and callbacks, so a command at any
// depth reports through the one onCommand.
void FillMenu(QMenu* menu, const std::vector<MenuItem>& entries, QObject* context,
              const std::function<void(unsigned)>& onCommand, const std::function<void(unsigned, QAction*)>& added)
{
    for (const MenuItem& item : entries) {
        // Children decide before the id does: an entry with items is a sub-menu even when its id
        // is 0, and only a childless entry with id 0 is a separator.
        if (!item.items.empty()) {
            FillMenu(menu->addMenu(QString::fromStdString(item.text)), item.items, context, onCommand, added);
        } else if (item.id == 0) {
            menu->addSeparator();
        } else {
            QAction* action = menu->addAction(QString::fromStdString(item.text));
            const unsigned id = item.id;
            // The lambda holds its own copy of onCommand, since the caller's reference may be gone
            // by the click; with the bar as context the connection ends when the bar does.
            QObject::connect(action, &QAction::triggered, context, [onCommand, id] { onCommand(id); });
            if (added)
                added(id, action);
        }
    }
}

}  // namespace

std::vector<QMenu*> FillMenuBar(QMenuBar* bar, const std::vector<MenuItem>& items,
                                const std::function<void(unsigned)>& onCommand,
                                const std::function<void(unsigned, QAction*)>& added)
{
    std::vector<QMenu*> menus;
    for (const MenuItem& popup : items) {
        QMenu* menu = bar->addMenu(QString::fromStdString(popup.text));
        FillMenu(menu, popup.items, bar, onCommand, added);
        menus.push_back(menu);
    }
    return menus;
}

}  // namespace plat
