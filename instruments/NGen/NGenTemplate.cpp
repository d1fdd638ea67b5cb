// The LF generator's dialog template.
#include "NGen.h"

#include "NGenIds.h"
#include "GeneratorTemplate.h"

namespace ostravane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::WS_DISABLED;
using plat::WS_GROUP;
using plat::WS_HIDDEN;

// The column is wide enough for the longest output mode.
constexpr int kColumnWidth = 120;

// Builds the LF generator's dialog from the generator template common to such windows and then
// adds the controls that only this one has: the output mode radios and the high-power switch. The
// result is a plain description; BuildTemplate below turns it into controls on the window.
plat::DialogTemplate MakeTemplate()
{
    // The level slider only follows the level.
    plat::DialogTemplate t = instr::MakeGeneratorTemplate({
        152,
        kFreqIds,
        {"Частота (20 Гц - 24 кГц)", "Frequency (20 Hz - 24 kHz)", "Гц", "Hz", "Сброс F", "Reset F"},
        kLevelIds,
        {"Напряжение (0 - 75 В)", "Voltage (0 - 75 V)", " дБм", " dBm", "Сброс U", "Reset U"},
        WS_HIDDEN,
        {kColumnWidth, IDC_4V, IDC_120V, "4 В", "4 V", "120 В", "120 V", IDC_SETUP, 84, 104},
    });
    const int x = instr::kColumnLeft;
    // WS_GROUP on the first radio only makes the two modes one group, with index 0 for the wide
    // band and 1 for 50 Hz.
    t.items.insert(t.items.end(), {
        {DialogControl::group, IDC_STATIC, {x, 30, kColumnWidth, 50}},
        {DialogControl::radio, IDC_MODE_WIDE, {x + 5, 38, kColumnWidth - 7, 11}, "20 Гц - 24 кГц (макс 5В)",
         "20 Hz - 24 kHz (max 5 V)", WS_GROUP | WS_DISABLED},
        {DialogControl::radio, IDC_MODE_50HZ, {x + 5, 51, kColumnWidth - 7, 11}, "50 Гц (макс 75В)", "50 Hz (max 75 V)",
         WS_DISABLED},
        {DialogControl::check, IDC_HIGH_POWER, {x + 5, 64, kColumnWidth - 7, 11}, "мощный НЧ генератор",
         "high-power LF generator"},
    });
    return t;
}

}  // namespace

void CNGen::BuildTemplate()
{
    // Made on the first call and then reused by each later window, so nothing may modify it.
    static const plat::DialogTemplate kTemplate = MakeTemplate();
    plat::BuildDialogTemplate(*this, kTemplate);
}

}  // namespace ostravane
