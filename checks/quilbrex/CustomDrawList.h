// A list whose cells take their colours from the page that holds it, asked whenever a cell is
// painted; its rows' check boxes choose what a run takes.
#pragma once

#include "platform/listctrl.h"

#include <functional>

namespace quilbrex {

class CCustomDrawList : public plat::CListCtrl {
public:
    explicit CCustomDrawList(QWidget* parent = nullptr) : plat::CListCtrl(parent) {}

    void OnCustomDraw(plat::NMLVCUSTOMDRAW& draw) override
    {
        if (onCustomDraw)
            onCustomDraw(draw);
    }

    // The first ticked row after `row` (-1: from the first), -1 when none.
    int NextCheckedRow(int row) const
    {
        for (int next = row + 1; next < GetItemCount(); ++next)
            if (GetCheck(next))
                return next;
        return -1;
    }
    void InvertChecks()
    {
        for (int row = 0; row < GetItemCount(); ++row)
            SetCheck(row, !GetCheck(row));
    }

    std::function<void(plat::NMLVCUSTOMDRAW&)> onCustomDraw;
};

}  // namespace quilbrex
