// The power supply at the nine positions of the panel's supply switch and four levels of the
// battery input (dialog 169 "Измерение БП"): 36 points, row by row; at each the user types the
// panel's own display into the point's edit, and "Записать" records the LF multimeter beside
// it. The meter's range follows the row; a reading of reversed polarity raises the warning.
#pragma once

#include "MeterPointPage.h"

namespace brennik {

CMeterPointRule MeterRule51();

class CPageProv51 : public CMeterPointPage {
public:
    enum : int {
        IDD = 169,
        IDC_DISPLAY = 1000,   // 1000..1035, the display read by the user
        IDC_RECORDED = 1036,  // 1036..1071, the LF multimeter recorded
        IDC_POSITION = 1126,  // 1126..1134, "Бат" .. "- 15"
        IDC_SUPPLY = 1141,    // 1141..1144, "176 В" .. "242 В"
        IDC_MEASURED = 1171,
        IDC_HINT = 1172,      // and its caption 'Измерение "%s" - "%s"'
        IDC_POLARITY = 1215,
    };
    static constexpr int kPositions = 9;
    static constexpr int kSupplies = 4;
    static constexpr int kPoints = kPositions * kSupplies;

    explicit CPageProv51(CHostConnection* host) : CMeterPointPage(MeterRule51(), host) {}
};

}  // namespace brennik
