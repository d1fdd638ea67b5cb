// The resource ids of Ubrennol's dialogs, pictures and controls.
#pragma once

namespace ubrennol {

enum : unsigned { IDD_STEP1 = 1200, IDD_STEP2 = 1201, IDD_OUTPUT = 1205, IDD_ATTENTION = 1207 };
// The schemes: an external generator and reference voltmeter (1005, 1006 on the wide-band
// model) or the instrument's own HF generator (1007, 1008).
enum : unsigned { IDB_SCHEME_EXTERNAL = 1005, IDB_SCHEME_OWN_GENERATOR = 1007 };

enum : int {
    IDC_BACK = 1101,
    // step 1
    IDC_LIMIT = 1100,
    IDC_BAND = 1171,
    IDC_MODE_AUTO = 1175,  // the first of the mode radios
    IDC_MODE_MANUAL = 1174,
    IDC_MODE_WIDE = 1176,
    IDC_MODE_ZERO = 1182,
    IDC_WARNING_100V = 1177,  // 1177..1181
    IDC_WARNING_100V_VOLTAGE = 1180,
    IDC_WARNING_ZERO = 1183,  // 1183..1186
    // step 2
    IDC_SCHEME = 1182,
};

}  // namespace ubrennol
