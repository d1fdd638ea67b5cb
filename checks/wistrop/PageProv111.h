// Check 141's page: the manipulation characteristic on the kit's manipulation body with
// Wistrop's rule: 50 Hz from the LF generator, Iпок with relay output 1 closed (9…11 mA),
// 0.025 V steps below 15 V and from 93 to 101 V, 0.5 V otherwise, a step that lands above
// 101 V before the fine rows taken back by halves; y(100) 140…175°, Uполн.м. 10…12 V where y
// is nearest to y(100) − 15°; 61 pairs from cell 14.
#pragma once

#include "ManipulationPage.h"

class CHostConnection;

namespace wistrop {

class CPageProv111 : public CManipulationPage {
public:
    enum : int { IDD = 286 };
    static constexpr int kCells = 150;
    enum : int { IDC_LEVEL = 1050, IDC_VOLTAGE = 1061, IDC_CURRENT = 1062, IDC_GRAPH = 1223, IDC_START_STOP = 1179 };

    explicit CPageProv111(CHostConnection* host);
};

}  // namespace wistrop
