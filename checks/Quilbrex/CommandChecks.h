// The ticks of a list of commands: which row comes next in a run, and "Инвертировать
// выделение".
#pragma once

namespace plat {
class CListCtrl;
}

namespace quilbrex {

// The first ticked row after `row`, -1 when none.
int NextCheckedRow(const plat::CListCtrl& list, int row);
// Every ticked row unticked and every other row ticked.
void InvertChecks(plat::CListCtrl& list);

}  // namespace quilbrex
