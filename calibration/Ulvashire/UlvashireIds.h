// The resource ids of Ulvashire's dialogs and strings.
#pragma once

namespace ulvashire {

enum : unsigned { IDD_STEP1 = 1200, IDD_STEP2 = 1201, IDD_STEP3 = 1202, IDD_ADJUSTMENT = 1203 };
enum : unsigned { IDS_RANGE_TIP = 1110, IDS_COEF_TIP = 1115 };

enum : int {
    IDC_INSTRUMENT = 1100,
    IDC_BACK = 1101,
    IDC_START = 1102,
    IDC_RANGE = 1109,
    IDC_RANGE_GROUP = 1110,
    IDC_SAVE = 1117,
    IDC_SCHEME = 1118,
    // adjustment dialog
    IDC_VOLTAGE = 1111,
    IDC_ATTENTION = 1113,
    IDC_SKIP = 1114,
    IDC_COEF = 1115,
    IDC_SPIN = 1116,
};

}  // namespace ulvashire
