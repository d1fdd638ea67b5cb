// The transmitters' alarm check (check 141, dialog 181): the alarm's trigger levels for the
// commands and the control frequency, typed as measured.
#pragma once

#include "AlarmLevelPage.h"

namespace aka::tx {

class CPageProv111 : public CAlarmLevelPage {
public:
    enum : int { IDD = 181 };

    explicit CPageProv111(CHostConnection* host) : CAlarmLevelPage(IDD, host) {}
};

}  // namespace aka::tx
