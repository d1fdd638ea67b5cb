// The ids of the binary inputs and outputs window: its dialog and controls.
#pragma once

namespace dolvarest {

// The placeholders of inputs D3 to D16 follow IDC_D3 in order.
enum : int {
    IDD_DIGINOUT = 107, IDC_ACTIVITY = 1011, IDC_D1 = 1033, IDC_K1 = 1034, IDC_D2 = 1040,
    IDC_D3 = 1041, IDC_K2 = 1055,
};

}  // namespace dolvarest
