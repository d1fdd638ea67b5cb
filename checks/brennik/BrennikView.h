// Brennik's HTML pane: the shared check view with Brennik's pages.
#pragma once

#include "CheckView.h"

namespace brennik {

class CBrennikView : public CCheckView {
public:
    using CCheckView::CCheckView;
};

}  // namespace brennik
