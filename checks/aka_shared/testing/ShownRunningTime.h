// The running time a command page's row shows while the stop-watch runs, as a test follows it
// to a stop by the time-out: the cell keeps the count of the last poll before it.
#pragma once

#include "AkaPageProv91.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

// The condition of a wait until the page stops by itself; meanwhile `shown` follows the time
// in `row`'s cell.
inline std::function<bool()> StoppedKeepingShownTime(aka::CPageProv91& page, int row, std::string& shown)
{
    return [&page, row, &shown] {
        if (page.IsRunning())
            shown = page.m_strCell[size_t(aka::CPageProv91::TimeCell(row))];
        return !page.IsRunning();
    };
}

// The poll before the 2 s ran out may come late on a loaded machine: its count, shown last, is
// kept in the protocol's cell, and the stop-watch ran for most of the time.
inline void ExpectShownTimeKept(const std::string& cell, const std::string& shown)
{
    EXPECT_EQ(cell, shown) << "the running time shown last";
    EXPECT_GT(std::atof(shown.c_str()), 1000.0);
    EXPECT_LT(std::atof(shown.c_str()), 2000.0);
}
