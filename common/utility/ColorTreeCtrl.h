// A tree whose background and unselected items are in a colour of its own, with black text;
// selected items keep the system's selection colours.
#pragma once

#include "Colour.h"

#include <QTreeWidget>

namespace tessaprim {

class CColorTreeCtrl : public QTreeWidget {
public:
    // White until SetColor.
    explicit CColorTreeCtrl(QWidget* parent = nullptr);
    ~CColorTreeCtrl() override = default;

    void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_crColor; }

private:
    COLORREF m_crColor = 0xFFFFFF;
};

}  // namespace tessaprim
