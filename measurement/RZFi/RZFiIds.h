// The ids of Olvendra's own resources: its dialog templates, the controls only its templates
// have, the scheme picture and its help context. The ids its step templates share with the
// other wizards are in the framework's StepIds.h.
#pragma once

#include "StepIds.h"

namespace olvendra {

enum : plat::UINT {
    IDD_PAIR = 1000,
    IDD_TABLE = measurement::IDD_TABLE_OF_FREQ,
    IDD_ORDINARY = 1002,
    IDD_PROCEDURE = 1003,
    IDD_SCHEME = 1004,
    IDD_NEIGHBOURHOOD = 1006,
    IDD_SORRY = 1007,
    IDD_AUTO = 1008,
    IDD_SPECIFICATION = 1009,
    IDD_MEASURE = 1005,
    IDD_MEASURE_OLD = 1010,
    IDB_SCHEME = 1274,
    // Every dialog of the plug-in asks for this help context.
    IDH_RZFI = 134472,
};

enum : int {
    // The measurement dialogs.
    IDC_ATTENUATION = 1216,
    IDC_GRAPH_R = 1255,
    IDC_GRAPH_Z = 1256,
    IDC_GRAPH_X = 1261,
    IDC_GRAPH_FI = 1264,
    IDC_LEVEL_MARK = 1257,
    IDC_M1 = 1260,
    IDC_M2 = 1262,
    IDC_DF = 1263,
    IDC_OVERLAY = 1265,
    IDC_TZERO = 1275,
    IDC_TZERO_LABEL = 1276,
    IDC_R1_TEXT = 1278,
    IDC_R2_TEXT = 1279,
    IDC_R_READOUT = 1287,
    IDC_Z_READOUT = 1288,
    IDC_UM_READOUT = 1289,
    IDC_US_READOUT = 1290,
    IDC_R0_READOUT = 1291,
    IDC_IM_READOUT = 1284,
    IDC_UNDO_R = 1296,
    IDC_REDO_R = 1297,
    IDC_UNDO_Z = 57645,
    IDC_REDO_Z = 57646,
    IDC_3DB_R = 1298,
    IDC_3DB_Z = 1283,
    // The older dialog's own.
    IDC_X_READOUT = 1274,
    IDC_FI_READOUT = 1283,
    IDC_UNDO_OLD = 57643,
    IDC_REDO_OLD = 57644,
    IDC_3DB_OLD = 1277,
};

using measurement::IDC_PAIR;
using measurement::IDC_SCHEME;
using measurement::IDC_PROCEDURE_AUTO;
using measurement::IDC_PROCEDURE_TABLE;

// The measurement dialogs' strings.
enum : plat::UINT {
    IDS_VIEW_CAPTION = 1234,
    IDS_FIRST_PASS = 1269,
    IDS_MEASURING = 1270,
    IDS_STEP_OF = 1272,
    IDS_LEFT_PASS = 1273,
    IDS_RIGHT_PASS = 1274,
    IDS_3DB_TIP = 1277,
    IDS_RESISTANCE = 1285,
    IDS_ATTENUATION = 1216,
    IDS_UNDO_TIP = 57643,
    IDS_REDO_TIP = 57644,
};

// The graphs draw a thick curve with a circle at each point.
inline constexpr int kDrawingType = 3;

}  // namespace olvendra
