// The resource ids of Kestrubal's dialogs and strings.
#pragma once

namespace kestrubal {

enum : unsigned { IDD_STEP0 = 1208, IDD_STEP1 = 1200 };
enum : unsigned { IDS_GRID_TIP = 1149, IDS_REPEATS_TIP = 1161 };

enum : int {
    IDC_BACK = 1101,
    // step 0
    IDC_CALIBRATION = 1183,
    IDC_VERIFICATION = 1184,
    // step 1
    IDC_LIMIT = 1210,   // 1210..1225: the sixteen limits, bit n for 1209 + n
    IDC_COLUMN = 1226,  // 1226..1229: the column toggles
    IDC_PORT_LIST = 1024,
    IDC_CONNECT = 1196,
    IDC_PORT_TEST = 1197,
};

}  // namespace kestrubal
