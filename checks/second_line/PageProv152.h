// The alarm check (check 145, dialog 189): the alarm trigger levels found on the receiver for
// the command channel and for the control frequency, typed by the user and kept as typed.
// No instrument is used.
#pragma once

#include "AlarmLevelPage.h"

namespace second_line {

class CPageProv152 : public CAlarmLevelPage {
public:
    enum : int { IDD = 189 };

    explicit CPageProv152(CHostConnection* host) : CAlarmLevelPage(IDD, host) {}
};

}  // namespace second_line
