// Sabrintel's HTML pane: the shared check view with the transmitters' pages, each over its
// check's type and the two after it.
#pragma once

#include "CheckView.h"

namespace sabrintel {

class CSabrintelView : public CCheckView {
public:
    using CCheckView::CCheckView;
};

}  // namespace sabrintel
