// Morvane's HTML pane: the shared check view with Morvane's pages.
#pragma once

#include "CheckView.h"

namespace morvane {

class CMorvaneView : public CCheckView {
public:
    using CCheckView::CCheckView;
};

}  // namespace morvane
