// What the HTML pane and the check dispatcher know of the main window beside them: its window,
// the check tree, and its instrument windows. The main window makes the pane, so the pane takes
// the window as this class rather than by the window's own header.
#pragma once

#include "platform/window.h"

class CLeftView;

class CCheckFrameBase : public plat::Window {
public:
    ~CCheckFrameBase() override = default;

    virtual CLeftView* TreeView() const = 0;
    virtual bool IsLfMultimeterOpen() const = 0;
    // Every instrument window closed in its closing order; the last one's result.
    virtual bool CloseAllInstruments() = 0;
};
