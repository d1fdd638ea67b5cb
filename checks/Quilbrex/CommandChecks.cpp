// The ticks of a list of commands.
#include "CommandChecks.h"

#include "platform/listctrl.h"

namespace quilbrex {

int NextCheckedRow(const plat::CListCtrl& list, int row)
{
    for (int next = row + 1; next < list.GetItemCount(); ++next)
        if (list.GetCheck(next))
            return next;
    return -1;
}

void InvertChecks(plat::CListCtrl& list)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        list.SetCheck(row, !list.GetCheck(row));
}

}  // namespace quilbrex
