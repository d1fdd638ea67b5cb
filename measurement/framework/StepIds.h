// The ids the step templates of the measurement wizards share: their controls, the
// notifications the dialogs act on, the table step's list, buttons, menu and the owner's
// table commands. Every template and dialog names them from here.
#pragma once

#include "platform/wintypes.h"

namespace measurement {

enum StepControl : int {
    IDC_UNIT_LABEL = 1207,
    IDC_FREQ_START = 1218,
    IDC_FREQ_STOP = 1219,
    IDC_FREQ_STEP = 1220,
    IDC_LEVEL = 1221,
    IDC_WAIT = 1224,
    IDC_PAUSE = 1226,
    IDC_COARSE_STEPS = 1229,
    IDC_CENTRE = 1238,
    IDC_WIDTH = 1239,
    IDC_FILTER_BANDPASS = 1244,  // first of the filter-type radios
    IDC_FILTER_BANDSTOP = 1245,
    IDC_BAND = 1247,
    IDC_RANGE_LABEL = 1248,
    IDC_BAND_LABEL = 1249,
    IDC_RANGE = 1251,
    IDC_R1 = 1253,
    IDC_R2 = 1254,
    IDC_R1_LABEL = 1279,
    IDC_R2_LABEL = 1280,
    IDC_R1_OHM = 1281,
    IDC_R2_OHM = 1282,
    IDC_INFO_TYPE = 1287,
    IDC_TIME = 1036,
    IDC_BACK = 1223,
    IDC_PAIR = 1217,
    IDC_SCHEME = 1252,
    IDC_FILTER_ICON_BANDPASS = 1205,  // the auto step's filter pictures
    IDC_FILTER_ICON_BANDSTOP = 1206,
    // The procedure step's radios; their tooltips are the strings of the same ids.
    IDC_PROCEDURE_AUTO = 1230,
    IDC_PROCEDURE_ORDINARY = 1232,
    IDC_PROCEDURE_NEIGHBOURHOOD = 1233,
    IDC_PROCEDURE_TABLE = 1235,
    // The table step.
    IDC_FREQ_LIST = 1203,
    IDC_FREQ_VALUE = 1227,
    IDC_FREQ_UNIT = 1237,
    IDC_ADD = 1234,
    IDC_DELETE = 1236,
    IDC_LOAD = 1240,
    IDC_SAVE = 1241,
};

// Combo-box notifications in the high word of a command.
enum : plat::UINT { CBN_SELCHANGE = 1, CBN_CLOSEUP = 8 };

enum : plat::UINT {
    IDD_TABLE_OF_FREQ = 1001,
    IDR_TABLE_MENU = 1030,  // "&Редактировать", "&Удалить"
    ID_EDIT_ITEM = 32774,
    // The owner's table commands, with the code in the command's notification.
    ID_FREQ_TABLE = 1245,
    CN_TABLE_STORE = 1246,
    CN_TABLE_LOAD = 1247,
};

// Strings of the step dialogs' checks and lists.
enum : plat::UINT {
    IDS_GREATER_THAN = 1236,
    IDS_NEIGHBOURHOOD_TOP = 1238,
    IDS_NEIGHBOURHOOD_BOTTOM = 1239,
    IDS_RANGE_AUTO = 1286,
    IDS_EMPTY_TABLE = 1288,  // the measurement dialog refuses a table sweep without frequencies
    IDS_BETWEEN = 61715,
};

}  // namespace measurement
