// The resource ids of Rastigon's dialogs and strings.
#pragma once

namespace rastigon {

enum : unsigned { IDD_STEP1 = 1200, IDD_STEP2 = 1201, IDD_STEP3 = 1202, IDD_OUTPUT = 1205 };
enum : unsigned { IDS_RANGE_TIP = 1113, IDS_CHECK_FAILED = 1114 };

enum : int {
    IDC_INSTRUMENT = 1100,
    IDC_BACK = 1101,
    IDC_START = 1102,
    IDC_SAVE = 1121,
    IDC_SCHEME = 1120,
    // run step
    IDC_RANGE_U1 = 1108,  // 1108..1112: 10 mV, 100 mV, 1 V, 10 V, 100 V
    IDC_GROUP_U = 1113,
    IDC_RANGE_I1 = 1114,  // 1114, 1115: 100 mA, 1 A
    IDC_GROUP_I = 1119,
    // reading dialog
    IDC_OUT_VALUE = 1114,
    IDC_OUT_FREQUENCY = 1115,
    IDC_OUT_ATTENTION = 1116,
    IDC_OUT_SKIP = 1117,
    IDC_OUT_QUANTITY = 1118,
    IDC_OUT_READING = 1122,
    IDC_OUT_SPINNER = 1123,
};

}  // namespace rastigon
