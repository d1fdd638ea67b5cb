// The ids of the millisecond timer window: its dialog, controls, strings and commands.
#pragma once

#include "platform/wintypes.h"

namespace corvinel {

enum : int {
    IDD_MSEC = 106, IDC_ACTIVITY = 1002, IDC_TIME = 1004, IDC_PAUSE = 1021, IDC_WAIT = 1022,
    IDC_STOP = 1028, IDC_RESET = 1029, IDC_TMIN = 1031, IDC_TAVE = 1032, IDC_TMAX = 1033,
    IDC_STARTS = 1040, IDC_SPIN = 1043, IDC_TABLE = 1044, IDC_MODE = 1045, IDC_START_BY = 1046,
    IDC_STOP_BY = 1047, IDC_COUNT = 1048, IDC_RUNNING = 1049, IDC_START_CONTACT = 1050,
    IDC_STOP_CONTACT = 1051, IDC_START = 1053,
};
enum : plat::UINT {
    ID_COPY_TIME = 1054, CBN_CLOSEUP = 8, IDS_TIP = 1050, IDS_NO_START = 1051, IDS_NO_STOP = 1052,
};

}  // namespace corvinel
