// The resource ids of Plinmore's dialogs, strings and pictures.
#pragma once

namespace plinmore {

enum : unsigned { IDD_STEP1 = 1204, IDD_STEP2 = 1205, IDD_STEP3 = 1206, IDD_OUTPUT = 1213 };
enum : unsigned { IDS_RANGE_TIP = 1120, IDS_CHECK_FAILED = 1121 };
// Scheme pictures: voltmeter, the same on the wide-band model, ammeter, the same.
enum : unsigned { IDB_SCHEME_U = 1001, IDB_SCHEME_I = 1003 };

enum : int {
    IDC_INSTRUMENT = 1107,
    IDC_BACK = 1108,
    IDC_START = 1109,
    IDC_SAVE = 1125,
    IDC_SCHEME = 1127,
    // run step
    IDC_GROUP_U = 1120,
    IDC_RANGE_U1 = 1116,  // 1116..1119: 300 mV, 3 V, 30 V, 300 V
    IDC_GROUP_I = 1103,
    IDC_RANGE_I1 = 1101,  // 1101, 1102: 100 mA, 1 A
    IDC_GROUP_MODE = 1132,
    IDC_MODE_AC = 1129,
    IDC_MODE_PLUS = 1130,
    IDC_MODE_MINUS = 1131,
    // reading dialog
    IDC_OUT_ATTENTION = 1123,
    IDC_OUT_VALUE = 1121,
    IDC_OUT_FREQUENCY = 1122,
    IDC_OUT_FREQUENCY_LABEL = 1128,
    IDC_OUT_QUANTITY = 1126,
    IDC_OUT_POLARITY = 1133,
    IDC_OUT_READING = 1132,
    IDC_OUT_SPINNER = 1127,
    IDC_OUT_SKIP = 1124,
};

}  // namespace plinmore
