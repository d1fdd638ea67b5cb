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
    IDB_SCHEME = 1274,
    // Every dialog of the plug-in asks for this help context.
    IDH_RZFI = 134472,
};

enum : int {
    IDC_PAIR = 1217,
    IDC_PROCEDURE_AUTO = 1230,  // first of the procedure radios
    IDC_PROCEDURE_ORDINARY = 1232,
    IDC_PROCEDURE_NEIGHBOURHOOD = 1233,
    IDC_PROCEDURE_TABLE = 1235,
    IDC_SCHEME = 1252,
    IDC_FILTER_ICON_BANDPASS = 1205,
    IDC_FILTER_ICON_BANDSTOP = 1206,
};

}  // namespace olvendra
