// The ids of Ferrostek's own resources: its dialog templates, the controls only its templates
// have, the scheme pictures, its strings and its help context. The ids its templates share with
// the other wizards are in the framework's StepIds.h and MeasureDialog.h.
#pragma once

#include "StepIds.h"

namespace ferrostek {

enum : plat::UINT {
    IDD_ROLE = 1000,
    IDD_GENERATOR_PARAMETERS = 1002,
    IDD_SCHEME = 1004,
    IDD_RECEIVER = 1005,
    IDD_SORRY = 1007,
    IDD_RECEIVER_PARAMETERS = 1010,
    IDD_GENERATOR = 1011,
    IDD_GEN_LEVEL = 1024,
    IDB_SCHEME_GENERATOR = 1016,
    IDB_SCHEME_RECEIVER = 1017,
    // Every dialog of the plug-in asks for this help context.
    IDH_ZATUCH = 133472,
};

enum : int {
    IDC_ROLE = 1217,
    IDC_SCHEME = 1252,
    IDC_ATTENUATION_NOW = 1216,  // the receiver's attenuation at the start frequency
    IDC_GEN_FREQ = 1283,         // the generator's current frequency
    IDC_GEN_LEVEL = 1289,        // the receiver's distant generator level
    IDC_PLUS_TEN = 1287,
    IDC_GRAPH = 1255,
    IDC_3DB = 1277,
    IDC_OVERLAY = 1265,
    IDC_TZERO = 1275,
    IDC_LEVEL_MARK = 1257,
    IDC_M1 = 1260,
    IDC_M2 = 1262,
    IDC_DF = 1263,
    IDC_UNDO = 57643,
    IDC_REDO = 57644,
};

enum : plat::UINT {
    IDS_VIEW_CAPTION = 1234,
    IDS_3DB_TIP = 1277,
    IDS_UNDO_TIP = 57643,
    IDS_REDO_TIP = 57644,
};

}  // namespace ferrostek
