// The receivers' alarm check (check 145, dialog 189): the alarm's trigger levels for the
// commands ("Ком") and the control frequency ("КЧ"), found on the receiver by other means and
// typed as measured.
#pragma once

#include "AlarmLevelPage.h"

namespace aka {

class CPageProv152 : public CAlarmLevelPage {
public:
    enum : int { IDD = 189 };

    explicit CPageProv152(CHostConnection* host) : CAlarmLevelPage(IDD, host) {}
};

}  // namespace aka
