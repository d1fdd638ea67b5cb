// The texts of a list that its columns cut: a column's title wider than its header section
// with the header's margins, or a row's text wider than its cell with the view's (and, in the
// first column of a list with check boxes, the box's). A list that shows every text whole
// gives none.
#pragma once

#include "platform/listctrl.h"

#include <string>
#include <vector>

std::vector<std::string> ClippedListTexts(const plat::CListCtrl& list);
// The same over every list the window shows.
std::vector<std::string> ClippedListTextsIn(const QWidget& window);
