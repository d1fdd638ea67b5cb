// The ПВЗУ panels' input impedance at ten frequencies and on a grid, receiver current,
// sensitivity and line filter pages as both panels' programs build them: the same dialogs, ids,
// measurement times and waits (a panel's own search of the sensitivity, its own line filter
// dialog and sweep change its rule's fields).
#pragma once

#include "ImpedanceGridPage.h"
#include "ImpedanceRowsPage.h"
#include "LedSensitivityPage.h"
#include "LineFilterSweepPage.h"
#include "ReceiverCurrentPage.h"

namespace pvzu {

// The generator's level left its bounds (a format of the two bounds, V).
inline constexpr const char* kLevelOutOfRange =
    "Напряжение на выходе вышло за границы рабочего диапазона (%0.3f...%0.3f В), \nпроверьте правильность подключения";

// The input impedance rows' dialog and its controls beside the cells.
struct ImpedanceRowsIds {
    enum : int {
        IDD = 183,
        kRows = 10,
        kMeasureCode = 11719,  // 500 ms
        IDC_FILL_OUTPUT = 1133,
        IDC_CURRENT = 1174,
        IDC_LEVEL = 1183,
        IDC_FREQ_KHZ = 1187,
    };
};

// The receiver current's dialog and the label of the current read.
struct ReceiverCurrentIds {
    enum : int {
        IDD = 189,
        IDC_MEASURED = 1218,
    };
};

// The sensitivity's dialog: the typed frequency and setting, the results, D1's indicator and
// the LED's question.
struct SensitivityIds {
    enum : int {
        IDD = 179,
        IDC_D1 = 1120,
        IDC_D2 = 1121,
        IDC_LEVEL = 1183,
        IDS_HINT = 1194,  // "Ищем напряжение %s" with 1194 + point
        IDC_LED_YES = 1212,
        IDC_LED_NO = 1213,
        IDC_LED_GROUP = 1216,
        kSettingCell = 5,
    };
};

// The input impedance characteristic's dialog: the level's edit, the readings, the graph.
struct ImpedanceGridIds {
    enum : int {
        IDD = 270,
        IDC_LEVEL = 1029,
        IDC_CURRENT = 1030,
        IDC_VOLTAGE = 1031,
        IDC_GEN_FREQ = 1032,
        IDC_GRAPH = 1213,
    };
};

// The line filter's dialog and its texts beside the cells; each panel has its own R2 edit.
struct LineFilterIds {
    enum : int {
        IDD = 185,
        IDC_LEVEL = 1183,
        IDC_U2 = 1185,
        IDC_FREQ_KHZ = 1187,
        IDC_R1 = 1189,
        IDC_ATTEN = 1195,
        IDC_GRAPH = 1213,
        kCentreCell = 7,
    };
};

CImpedanceRowsRule ImpedanceRowsRule();
CImpedanceGridRule ImpedanceGridRule();
CReceiverCurrentRule ReceiverCurrentRule();
// The ПВЗУ-Е panel's search: from 0 V by 0.02 V, a twentieth of it after the first trip, the
// LED's question every tick.
CLedSensitivityRule SensitivityRule();
// 10 V into the filter; F typed in cell 0 and brought into the generator's band, a change of
// more than 0.01 Hz resetting the results; the timer at the slower of the HF multimeter and the
// selective voltmeter; the panel's dialog with R2 in `r2Edit`.
CLineFilterSweepRule LineFilterRule(plat::DialogTemplate dialog, int r2Edit);

}  // namespace pvzu
