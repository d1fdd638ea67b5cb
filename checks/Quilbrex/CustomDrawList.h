// A list whose cells take their colours from the page that holds it, asked whenever a cell is
// painted.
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

    std::function<void(plat::NMLVCUSTOMDRAW&)> onCustomDraw;
};

}  // namespace quilbrex
