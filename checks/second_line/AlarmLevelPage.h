// The alarm check's page: the alarm trigger levels found on the device for the command channel
// ("Ком") and for the control frequency ("КЧ"), typed by the user and kept as typed. No
// instrument is used. A program passes its dialog's id.
#pragma once

#include "PageProv.h"

class CAlarmLevelPage : public CPageProv {
public:
    CAlarmLevelPage(plat::UINT dialogId, CHostConnection* host);

protected:
    void BuildTemplate() override;
    // A cell's edit is repainted at once as it loses the focus (an edit repaints itself as it
    // changes).
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
};
