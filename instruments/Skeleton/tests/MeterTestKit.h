// What the multimeter window tests share: the part menu and the copy item a window shows.
#pragma once

#include "ScreenUR.h"
#include "platform/dialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace instrtest {

// The ammeter switched on: off the indicators the part menu has the ammeter checked alone;
// over `indicator` the menu is its copy item `copyId` with the indicator's text.
inline void ExpectPartMenus(plat::CDialog& wnd, instr::CScreenUR* indicator, unsigned copyId)
{
    std::vector<plat::MenuEntry> shown;
    plat::SetMenuTracker([&](const std::vector<plat::MenuEntry>& entries, QPoint) {
        shown = entries;
        return 0u;
    });
    wnd.SendCommand(32772);
    wnd.OnContextMenu(&wnd, plat::CPoint(1, 1));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown[0].checked);
    EXPECT_TRUE(shown[1].checked);
    EXPECT_EQ(shown[2].text.toStdString(), "Частотомер вкл/выкл ");
    wnd.OnContextMenu(indicator, plat::CPoint(1, 1));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].id, copyId);
    EXPECT_EQ(shown[0].text, "Копировать  " + indicator->GetText());
    plat::SetMenuTracker({});
}

}  // namespace instrtest
