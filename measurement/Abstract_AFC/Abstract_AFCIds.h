// The ids of Nimbrocal's own resources: its dialog templates, the controls only its templates
// have, its strings and its help contexts (the template id above 131072). The ids its templates
// share with the other wizards are in the framework's StepIds.h.
#pragma once

#include "StepIds.h"

namespace nimbrocal {

enum : plat::UINT {
    IDD_PAIR = 1000,
    IDD_TABLE = measurement::IDD_TABLE_OF_FREQ,
    IDD_ORDINARY = 1002,
    IDD_PROCEDURE = 1003,
    IDD_SCHEME = 1004,
    IDD_MEASURE = 1005,
    IDD_NEIGHBOURHOOD = 1006,
    IDD_SORRY = 1007,
    IDD_AUTO = 1008,
    IDD_SPECIFICATION = 1009,
    // A dialog's help context is this plus its template id.
    IDH_BASE = 131072,
};

constexpr plat::UINT HelpOf(plat::UINT templateId) { return IDH_BASE + templateId; }

enum : int {
    IDC_ATTENUATION = 1216,
    IDC_GRAPH = 1255,
    IDC_LEVEL_MARK = 1257,
    IDC_M1 = 1260,
    IDC_M2 = 1262,
    IDC_DF = 1263,
    IDC_FMID = 1264,
    IDC_OVERLAY = 1265,
    IDC_TZERO = 1275,
    IDC_TZERO_LABEL = 1276,
    IDC_3DB = 1277,
    IDC_R1_TEXT = 1278,
    IDC_R2_TEXT = 1279,
    IDC_UNUSED_1 = 1258,
    IDC_UNUSED_2 = 1259,
    IDC_UNDO = 57643,
    IDC_REDO = 57644,
};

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

}  // namespace nimbrocal
