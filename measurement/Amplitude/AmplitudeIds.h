// The ids of Lumbrecht's own resources: its dialog templates, the controls only its templates
// have, its strings and its help context. The ids its templates share with
// the other wizards are in the framework's StepIds.h.
#pragma once

#include "StepIds.h"

namespace lumbrecht {

enum : plat::UINT {
    IDD_PAIR = 1000,
    IDD_PARAMETERS = 1002,
    IDD_SCHEME = 1004,
    IDD_MEASURE = 1005,
    IDD_SPECIFICATION = 1009,
    // Every dialog of the plug-in asks for this help context.
    IDH_AMPLITUDE = 132472,
};

enum : int {
    IDC_PAIR = 1217,
    IDC_LEVEL_START = measurement::IDC_FREQ_START,
    IDC_LEVEL_STOP = measurement::IDC_FREQ_STOP,
    IDC_LEVEL_STEP = measurement::IDC_FREQ_STEP,
    IDC_FREQ = measurement::IDC_LEVEL,
    IDC_SCHEME = 1252,
    IDC_START_LABEL = 1278,
    IDC_STOP_LABEL = 1279,
    IDC_STEP_LABEL = 1280,
    IDC_START_UNIT = 1281,
    IDC_STOP_UNIT = 1282,
    IDC_STEP_UNIT = 1283,
    // The measurement dialog.
    IDC_RUN_LOCKED = 1216,
    IDC_GRAPH = 1255,
    IDC_LEVEL_MARK = 1257,
    IDC_M1 = 1260,
    IDC_M2 = 1262,
    IDC_DU = 1263,
    IDC_OVERLAY = 1265,
    IDC_UNDO = 57643,
    IDC_REDO = 57644,
    IDC_3DB = 1277,
};

enum : plat::UINT {
    IDS_VIEW_CAPTION = 1234,
    IDS_FIRST_PASS = 1269,
    IDS_MEASURING = 1270,
    IDS_STEP_OF = 1272,
    IDS_LEFT_PASS = 1273,
    IDS_RIGHT_PASS = 1274,
    IDS_3DB_TIP = 1277,
    IDS_START_DBN = 1284,
    IDS_STOP_DBN = 1285,
    IDS_STEP_DBN = 1286,
    IDS_UNDO_TIP = 57643,
    IDS_REDO_TIP = 57644,
};

}  // namespace lumbrecht
