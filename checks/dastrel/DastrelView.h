// Dastrel's HTML pane: the shared check view with Dastrel's pages.
#pragma once

#include "CheckView.h"

namespace dastrel {

class CDastrelView : public CCheckView {
public:
    using CCheckView::CCheckView;
};

}  // namespace dastrel
