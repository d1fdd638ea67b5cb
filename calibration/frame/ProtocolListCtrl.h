// The result protocol's list: a row marked abnormal is drawn white on red.
#pragma once

#include "platform/listctrl.h"

namespace calibframe {

// The item mark of a row outside its tolerance.
inline constexpr int PROTOCOL_ROW_ABNORMAL = 1;

class CProtocolListCtrl : public plat::CListCtrl {
public:
    explicit CProtocolListCtrl(QWidget* parent = nullptr) : plat::CListCtrl(parent) {}

    void OnCustomDraw(plat::NMLVCUSTOMDRAW& draw) override;
};

}  // namespace calibframe
