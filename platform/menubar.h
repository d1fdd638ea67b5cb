// A window's menu bar from its menu resource: each popup of the resource becomes a menu of the
// bar (nested popups as sub-menus), each command an action that reports its id.
#pragma once

#include "platform/resources.h"

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace plat {

// The bar's new menus, in the resource's order. `added` gets every command's action as it is
// made (to keep it or make it checkable).
std::vector<QMenu*> FillMenuBar(QMenuBar* bar, const std::vector<MenuItem>& items,
                                const std::function<void(unsigned id)>& onCommand,
                                const std::function<void(unsigned id, QAction* action)>& added = {});

}  // namespace plat
