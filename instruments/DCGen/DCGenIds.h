// The ids of the operating-current source window: its dialog, controls, menu and commands.
#pragma once

#include "platform/wintypes.h"

namespace abelvorn {

enum : int {
    IDD_DCGEN = 108, IDC_RANGE = 1005, IDC_RANGE_HIGH = 1007, IDC_VALUE_SPIN = 1016,
    IDC_VALUE = 1017, IDC_SLIDER = 1022, IDC_STEP = 1023, IDC_STEP_SPIN = 1025, IDC_RESET = 1026,
    IDC_UNIT = 1030, IDC_UNIT_DB = 1031, IDC_GROUP = 1033, IDR_MENU = 1032,
};
enum : plat::UINT { ID_ONOFF = 32771, ID_FONT = 32772 };

}  // namespace abelvorn
