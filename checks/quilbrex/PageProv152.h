// The alarm check (check 145, dialog 189): the alarm trigger levels found on the receiver for
// the command channel and for the control frequency, typed by the user and kept as typed.
// No instrument is used.
#pragma once

#include "PageProv.h"

namespace quilbrex {

class CPageProv152 : public CPageProv {
public:
    enum : int { IDD = 189 };

    explicit CPageProv152(CHostConnection* host);

protected:
    void BuildTemplate() override;
    // A cell's edit is repainted at once as it loses the focus (an edit repaints itself as it
    // changes).
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
};

}  // namespace quilbrex
