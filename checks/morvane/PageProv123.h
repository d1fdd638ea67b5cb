// The graph page of the input impedance check (dialog 210 "График"): its sheet makes it beside
// the measuring page but never adds it, so it is never shown. It holds a graph and a contact
// indicator and no cells.
#pragma once

#include "CPP.h"
#include "CheckCells.h"
#include "Contact.h"
#include "GraphWnd.h"

namespace morvane {

class CPageProv123 : public CPP, public CCheckCells {
public:
    enum : int { IDD = 210 };

    CPageProv123();

    graph::CGraphWnd m_graph;
    contact::CContact m_contact;

protected:
    void BuildTemplate() override;
};

}  // namespace morvane
