// The ids of Zintobar's own resources: its dialog templates, the controls only its templates
// have, the scheme pictures, its strings and its help context. The ids its step templates share
// with the other wizards are in the framework's StepIds.h.
#pragma once

#include "StepIds.h"

namespace zintobar {

enum : plat::UINT {
    IDD_PAIR = 1100,
    IDD_TABLE = 1101,
    IDD_ORDINARY = 1102,
    IDD_PROCEDURE = 1103,
    IDD_SCHEME = 1104,
    IDD_MEASURE = 1105,
    IDD_NEIGHBOURHOOD = 1106,
    IDD_SORRY = 1107,
    IDD_AUTO = 1108,
    IDD_SPECIFICATION = 1109,
    IDB_SCHEME_OLD = 1113,
    IDB_SCHEME_NEW = 1114,
    // Every dialog of the plug-in but the notice asks for this help context.
    IDH_PANORAMA = 132174,
};

enum : int {
    IDC_UNIT = 1025,
    IDC_PAIR = 1217,
    IDC_FULL_SCALE = 1249,  // the panorama's full-scale list
    IDC_SCHEME = 15252,
    // The measurement dialog.
    IDC_OVERLOAD = 1054,
    IDC_VIEW_LINE = 1244,  // first of the graph-view radios
    IDC_VIEW_BARS = 1245,
    IDC_UD_MIN = 1250,
    IDC_UD_MAX = 1251,
    IDC_UD = 1254,
    IDC_RECALC = 1255,
    IDC_FRAME = 1256,
    IDC_WIDE_LEVEL = 1258,
    IDC_WIDE_GROUP = 1259,
    IDC_EXTRA = 1261,
    IDC_UNDO = 57643,
    IDC_REDO = 57644,
};

enum : plat::UINT {
    IDS_VIEW_CAPTION = 1234,
    IDS_UNDO_TIP = 57643,
    IDS_REDO_TIP = 57644,
};

}  // namespace zintobar
