// The HF generator's dialog template. The second-frequency group waits below the visible area
// until the two-frequency layout trades it with the level group.
#include "FACGen.h"

#include "FACGenIds.h"
#include "ValueGroupTemplate.h"

namespace embrathil {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::WS_DISABLED;
using plat::WS_GROUP;
using plat::WS_HIDDEN;

plat::DialogTemplate MakeTemplate()
{
    plat::DialogTemplate t{360, 154, {}};
    instr::AddValueGroup(t.items,
        {IDC_FREQ_GROUP, IDC_STATIC, IDC_STATIC, IDC_STATIC, IDC_FREQ, IDC_FREQ_SPIN, IDC_FREQ_SLIDER,
         IDC_FREQ_STEP, IDC_FREQ_STEP_SPIN, IDC_RESET_F},
        {"Частота %s (%0.0f - %0.0f кГц)", "Frequency %s (%0.0f - %0.0f kHz)", "Гц", "Hz", "Сброс F", "Reset F"},
        4, 3);
    instr::AddValueGroup(t.items,
        {IDC_LEVEL_GROUP, IDC_LEVEL_FRAME, IDC_LEVEL_STEP_LABEL, IDC_UNIT, IDC_LEVEL, IDC_LEVEL_SPIN,
         IDC_LEVEL_SLIDER, IDC_LEVEL_STEP, IDC_LEVEL_STEP_SPIN, IDC_RESET_U},
        {"Напряжение (0 - %0.0f В)", "Voltage (0 - %0.0f V)", " дБм", " dBm", "Сброс U", "Reset U"}, 4, 78);
    instr::AddValueGroup(t.items,
        {IDC_FREQ2_GROUP, IDC_FREQ2_FRAME, IDC_FREQ2_STEP_LABEL, IDC_FREQ2_UNIT, IDC_FREQ2, IDC_FREQ2_SPIN,
         IDC_FREQ2_SLIDER, IDC_FREQ2_STEP, IDC_FREQ2_STEP_SPIN, IDC_RESET_F2},
        {"Частота 2 (%0.0f - %0.0f кГц)", "Frequency 2 (%0.0f - %0.0f kHz)", "Гц", "Hz", "Сброс F", "Reset F"},
        4, 156);
    t.items.insert(t.items.end(), {
        {DialogControl::label, IDC_STATIC, {274, 4, 80, 9}, "Диапазон", "Range", WS_DISABLED},
        {DialogControl::radio, IDC_2V, {274, 15, 36, 11}, "2 В", "2 V", WS_GROUP | WS_DISABLED},
        {DialogControl::radio, IDC_50V, {314, 15, 40, 11}, "50 В", "50 V", WS_DISABLED},
        {DialogControl::group, IDC_STATIC, {272, 30, 84, 73}, "Манипуляция", "Keying"},
        {DialogControl::radio, IDC_KEYING, {278, 41, 74, 11}, "нет", "none", WS_GROUP},
        {DialogControl::radio, IDC_KEYING_50, {278, 53, 74, 11}, "50 Гц", "50 Hz"},
        {DialogControl::radio, IDC_KEYING_600, {278, 65, 74, 11}, "600 Гц", "600 Hz"},
        {DialogControl::radio, IDC_KEYING_MAINS, {278, 77, 74, 21}, "Синхр.\nс сетью", "Synchr.\nwith mains"},
        {DialogControl::button, IDC_SETUP, {272, 106, 84, 15}, "Настройка", "Setup"},
        {DialogControl::check, IDC_TWO_FREQ, {274, 124, 80, 11}, "Две частоты", "Two frequencies", WS_HIDDEN},
        // Service display of the host's level words.
        {DialogControl::label, IDC_K1_LABEL, {272, 134, 22, 9}, "k1", nullptr, WS_HIDDEN},
        {DialogControl::label, IDC_K2_LABEL, {295, 134, 22, 9}, "k2", nullptr, WS_HIDDEN},
        {DialogControl::label, IDC_UOUT_LABEL, {318, 134, 38, 9}, "Uout", nullptr, WS_HIDDEN},
        {DialogControl::label, instr::IDC_K1, {272, 144, 22, 9}, "0", nullptr, WS_HIDDEN},
        {DialogControl::label, instr::IDC_K2, {295, 144, 22, 9}, "0", nullptr, WS_HIDDEN},
        {DialogControl::label, instr::IDC_UOUT, {318, 144, 38, 9}, "0", nullptr, WS_HIDDEN},
    });
    return t;
}

}  // namespace

void CFACGen::BuildTemplate()
{
    static const plat::DialogTemplate kTemplate = MakeTemplate();
    plat::BuildDialogTemplate(*this, kTemplate);
}

}  // namespace embrathil
