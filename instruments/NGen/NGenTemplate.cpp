// The LF generator's dialog template.
#include "NGen.h"

#include "NGenIds.h"
#include "ValueGroupTemplate.h"

namespace ostravane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::WS_DISABLED;
using plat::WS_GROUP;
using plat::WS_HIDDEN;

plat::DialogTemplate MakeTemplate()
{
    plat::DialogTemplate t{380, 152, {}};
    instr::AddValueGroup(t.items,
        {IDC_FREQ_GROUP, IDC_STATIC, IDC_STATIC, IDC_STATIC, IDC_FREQ, IDC_FREQ_SPIN, IDC_FREQ_SLIDER,
         IDC_FREQ_STEP, IDC_FREQ_STEP_SPIN, IDC_RESET_F},
        {"Частота (20 Гц - 24 кГц)", "Frequency (20 Hz - 24 kHz)", "Гц", "Hz", "Сброс F", "Reset F"}, 4, 3);
    // The level slider only follows the level.
    instr::AddValueGroup(t.items,
        {IDC_LEVEL_GROUP, IDC_STATIC, IDC_STATIC, IDC_UNIT, IDC_LEVEL, IDC_LEVEL_SPIN, IDC_LEVEL_SLIDER,
         IDC_LEVEL_STEP, IDC_LEVEL_STEP_SPIN, IDC_RESET_U},
        {"Напряжение (0 - 75 В)", "Voltage (0 - 75 V)", " дБм", " dBm", "Сброс U", "Reset U"}, 4, 78, WS_HIDDEN);
    t.items.insert(t.items.end(), {
        {DialogControl::label, IDC_STATIC, {274, 4, 100, 9}, "Диапазон", "Range", WS_DISABLED},
        {DialogControl::radio, IDC_4V, {274, 15, 40, 11}, "4 В", "4 V", WS_GROUP | WS_DISABLED},
        {DialogControl::radio, IDC_120V, {318, 15, 50, 11}, "120 В", "120 V", WS_DISABLED},
        {DialogControl::group, IDC_STATIC, {272, 30, 104, 50}},
        {DialogControl::radio, IDC_MODE_WIDE, {277, 38, 97, 11}, "20 Гц - 24 кГц (макс 5В)", "20 Hz - 24 kHz (max 5 V)", WS_GROUP | WS_DISABLED},
        {DialogControl::radio, IDC_MODE_50HZ, {277, 51, 97, 11}, "50 Гц (макс 75В)", "50 Hz (max 75 V)", WS_DISABLED},
        {DialogControl::check, IDC_HIGH_POWER, {277, 64, 97, 11}, "мощный НЧ генератор", "high-power LF generator"},
        {DialogControl::button, IDC_SETUP, {272, 84, 104, 15}, "Настройка", "Setup"},
        // Service display of the host's level words; it stays hidden.
        {DialogControl::label, instr::IDC_K1, {272, 104, 30, 9}, "", nullptr, WS_HIDDEN},
        {DialogControl::label, instr::IDC_K2, {304, 104, 30, 9}, "", nullptr, WS_HIDDEN},
        {DialogControl::label, instr::IDC_UOUT, {336, 104, 40, 9}, "", nullptr, WS_HIDDEN},
    });
    return t;
}

}  // namespace

void CNGen::BuildTemplate()
{
    static const plat::DialogTemplate kTemplate = MakeTemplate();
    plat::BuildDialogTemplate(*this, kTemplate);
}

}  // namespace ostravane
