// The colours of a page's result cells: the cell of the current point white on blue, the
// others black on the button face; green and red for the pages that mark a verdict.
#pragma once

#include "platform/gdi.h"

#include <vector>

class QWidget;

class CPointColours {
public:
    enum Colour { face, blue, green, red };
    // The text colour of a cell on a dark background.
    static constexpr plat::COLORREF kWhite = plat::RGB(255, 255, 255);

    CPointColours();

    // `current` is the index in `cells` of the current point's cell, -1 for none (a stopped
    // page): every cell then has the class library's colours again.
    void Paint(const std::vector<QWidget*>& cells, int current) const;
    // One cell on a background of the four with a text colour.
    void Paint(QWidget* cell, Colour background, plat::COLORREF text) const;

    plat::COLORREF m_crCell[4];
    plat::CBrush m_brCell[4];
};
