// The ids of the LF generator window: its dialog, controls, menu and commands.
#pragma once

#include "GeneratorTemplate.h"
#include "platform/wintypes.h"

namespace ostravane {

// Numbers the dialog, controls, menu and commands of the LF generator window, and bundles the
// controls of its two value fields into one record each, which the dialog template takes. Some
// numbers double as string ids: 103 also finds the window title and 1042 the level group's
// caption, so they must change together with the string table.
enum : int {
    IDD_NGEN = 103, IDC_4V = 1012, IDC_120V = 1013, IDC_LEVEL_SPIN = 1016, IDC_LEVEL = 1017,
    IDC_FREQ = 1018, IDC_FREQ_SPIN = 1019, IDC_LEVEL_SLIDER = 1020, IDC_LEVEL_STEP = 1021,
    IDC_FREQ_SLIDER = 1022, IDC_LEVEL_STEP_SPIN = 1023, IDC_RESET_U = 1024, IDC_FREQ_STEP = 1025,
    IDC_FREQ_STEP_SPIN = 1028, IDC_RESET_F = 1029, IDC_LEVEL_GROUP = 1042, IDC_MODE_WIDE = 1043,
    IDC_MODE_50HZ = 1044, IDC_FREQ_GROUP = 1045, IDC_HIGH_POWER = 1050, IDC_SETUP = 1051,
    IDC_UNIT = 1064, IDR_MENU = 1034,
};
enum : plat::UINT { ID_ONOFF = 32771, ID_ONOFF_FREQ = 32772, ID_FONT = 32773 };

// The controls of the value fields.
constexpr instr::ValueGroupIds kFreqIds = {IDC_FREQ_GROUP, plat::IDC_STATIC, plat::IDC_STATIC, plat::IDC_STATIC,
    IDC_FREQ, IDC_FREQ_SPIN, IDC_FREQ_SLIDER, IDC_FREQ_STEP, IDC_FREQ_STEP_SPIN, IDC_RESET_F};
// Unlike the frequency, the level has its own unit control, since its unit can change.
constexpr instr::ValueGroupIds kLevelIds = {IDC_LEVEL_GROUP, plat::IDC_STATIC, plat::IDC_STATIC, IDC_UNIT,
    IDC_LEVEL, IDC_LEVEL_SPIN, IDC_LEVEL_SLIDER, IDC_LEVEL_STEP, IDC_LEVEL_STEP_SPIN, IDC_RESET_U};

}  // namespace ostravane
