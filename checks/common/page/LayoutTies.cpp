// CLayoutTies: each control moved or grown by how much the page grew.
#include "LayoutTies.h"

#include <QWidget>

// Places controls from the page size and rectangles first noted, not from their current places, so
// repeated resizing adds up no error. Start comes before Tie because it clears the ties.
void CLayoutTies::Start(const QWidget& page)
{
    m_size = page.size();
    m_ties.clear();
}

void CLayoutTies::Tie(QWidget* control, Sides sides)
{
    if (control)
        m_ties.push_back({control, sides, control->geometry()});
}

void CLayoutTies::Apply(const QWidget& page) const
{
    // Until Start has run the size is empty and nothing is moved.
    if (m_size.isEmpty())
        return;
    const int dx = page.width() - m_size.width(), dy = page.height() - m_size.height();
    for (const Entry& tie : m_ties) {
        QRect place = tie.place;
        if (tie.sides == Sides::all)
            place.adjust(0, 0, dx, dy);
        else
            place.translate(tie.sides == Sides::bottom ? 0 : dx, dy);
        tie.control->setGeometry(place);
    }
}
