// Gorlimb's protocol view: the HTML pane that composes the page of the check selected in the
// tree from its steps' cells, and prints it.
#pragma once

#include "CheckView.h"

namespace gorlimb {

class CANKAView : public CCheckView {
public:
    using CCheckView::CCheckView;
};

}  // namespace gorlimb
