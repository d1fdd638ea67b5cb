// The row boxes of a page that measures the rows ticked: a box per row from a first id, a button
// that ticks them all and one that clears them all, and "Старт" enabled while at least one row is
// ticked. Each click on a box or a button takes the page's data first.
#pragma once

class CPP;

namespace gorlimb {

struct CRowBoxIds {
    int nFirstBox;
    int nRows;
    int nAll;
    int nNone;
    int nStart;
};

class CRowBoxes {
public:
    CRowBoxes(CPP& page, const CRowBoxIds& ids) : m_page(page), m_ids(ids) {}

    // A click on a box or on either button, handled; false for any other control.
    bool OnClick(int id);
    void TickAll(bool ticked);
    bool Ticked(int row) const;
    // The first ticked row from `row` on; the row count when there is none.
    int NextTicked(int row) const;
    // The boxes and both buttons, while the page is stopped.
    void Enable(bool enable);

private:
    void EnableStart();

    CPP& m_page;
    CRowBoxIds m_ids;
};

}  // namespace gorlimb
