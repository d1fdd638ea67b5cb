// Controls that keep their distance to some sides of the page as the page is resized: tied to
// the bottom they move down with it, to the bottom and the right they move both ways, tied to
// all four sides they grow with it. The places are taken when the ties are made.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

class CLayoutTies {
public:
    enum class Sides { bottom, bottomRight, all };

    // `page`'s size now is the one the controls' places belong to.
    void Start(const QWidget& page);
    // A control missing from the page is left out.
    void Tie(QWidget* control, Sides sides);
    // Every tied control placed for the page's size now.
    void Apply(const QWidget& page) const;

private:
    struct Entry {
        QWidget* control;
        Sides sides;
        QRect place;
    };
    QSize m_size;
    std::vector<Entry> m_ties;
};
