// The result cells' colours.
#include "PointColours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

// Keeps a brush for each background and colours cells through their palettes. The enumeration's
// values index the list, so both must keep one order. Red is the low byte of a COLORREF, so
// 0xFF0000 is blue.
CPointColours::CPointColours()
    : m_crCell{plat::FromQColor(QApplication::palette().color(QPalette::Button)), 0xFF0000, 0x007F00, 0x0000FF}
{
    for (int i = 0; i < 4; ++i)
        m_brCell[i].CreateSolidBrush(m_crCell[i]);
}

void CPointColours::Paint(const std::vector<QWidget*>& cells, int current) const
{
    for (int i = 0; i < int(cells.size()); ++i) {
        if (!cells[i])
            continue;
        // A negative index clears the marking: an empty palette lets the cell inherit its colours
        // again.
        if (current < 0)
            cells[i]->setPalette(QPalette());
        else if (i == current)
            Paint(cells[i], blue, plat::RGB(255, 255, 255));
        else
            Paint(cells[i], face, plat::RGB(0, 0, 0));
    }
}

void CPointColours::Paint(QWidget* cell, Colour background, plat::COLORREF text) const
{
    QPalette palette = cell->palette();
    // Edits draw with Base and Text, labels with Window and WindowText, so setting both pairs
    // serves either.
    palette.setColor(QPalette::Base, plat::ToQColor(m_brCell[background].Colour()));
    palette.setColor(QPalette::Window, plat::ToQColor(m_brCell[background].Colour()));
    palette.setColor(QPalette::Text, plat::ToQColor(text));
    palette.setColor(QPalette::WindowText, plat::ToQColor(text));
    cell->setPalette(palette);
    cell->update();
}
