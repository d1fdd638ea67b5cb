// The resource ids of Kestrubal's dialogs and strings.
#pragma once

namespace kestrubal {

enum : unsigned { IDD_STEP0 = 1208, IDD_STEP1 = 1200, IDD_STEP5 = 1209, IDD_STEP5_2 = 1211 };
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
    // step 5
    IDC_POINT = 1210,  // 1210..1249: the forty verification points
    IDC_GROUP = 1256,  // 1256..1259: the group toggles
    IDC_CHECK_REPLY = 1260,
    IDC_CONNECT_2 = 1199,
};

}  // namespace kestrubal
