// The HF generator's dialog template. The second-frequency group waits below the visible area
// until the two-frequency layout trades it with the level group.
#include "FACGen.h"

#include "FACGenIds.h"
#include "GeneratorTemplate.h"

namespace embrathil {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::WS_GROUP;
using plat::WS_HIDDEN;

// Assembles the bilingual dialog from the shared generator template, then appends the
// second-frequency group, the keying radios and the box for two frequencies. BuildTemplate applies
// the result to the window, and the ids used here are those by which the window's code finds its
// controls.
plat::DialogTemplate MakeTemplate()
{
    plat::DialogTemplate t = instr::MakeGeneratorTemplate({
        154,
        kFreqIds,
        {"Частота %s (%0.0f - %0.0f кГц)", "Frequency %s (%0.0f - %0.0f kHz)", "Гц", "Hz", "Сброс F", "Reset F"},
        kLevelIds,
        {"Напряжение (0 - %0.0f В)", "Voltage (0 - %0.0f V)", " дБм", " dBm", "Сброс U", "Reset U"},
        0,
        {84, IDC_2V, IDC_50V, "2 В", "2 V", "50 В", "50 V", IDC_SETUP, 106, 144,
         {IDC_K1_LABEL, IDC_K2_LABEL, IDC_UOUT_LABEL}},
    });
    // This title has no %s, unlike the first frequency's, because only the first title changes
    // with the layout.
    instr::AddValueGroup(t.items, kFreq2Ids,
        {"Частота 2 (%0.0f - %0.0f кГц)", "Frequency 2 (%0.0f - %0.0f kHz)", "Гц", "Hz", "Сброс F", "Reset F"},
        instr::kValueGroupLeft, 156);
    const int x = instr::kColumnLeft;
    // The order of the keying radios defines the values 0 to 3 of m_nManipulation. The box starts
    // hidden until AfterCreate finds a model that supports it.
    t.items.insert(t.items.end(), {
        {DialogControl::group, IDC_STATIC, {x, 30, 84, 73}, "Манипуляция", "Keying"},
        {DialogControl::radio, IDC_KEYING, {x + 6, 41, 74, 11}, "нет", "none", WS_GROUP},
        {DialogControl::radio, IDC_KEYING_50, {x + 6, 53, 74, 11}, "50 Гц", "50 Hz"},
        {DialogControl::radio, IDC_KEYING_600, {x + 6, 65, 74, 11}, "600 Гц", "600 Hz"},
        {DialogControl::radio, IDC_KEYING_MAINS, {x + 6, 77, 74, 21}, "Синхр.\nс сетью", "Synchr.\nwith mains"},
        {DialogControl::check, IDC_TWO_FREQ, {x + 2, 124, 80, 11}, "Две частоты", "Two frequencies", WS_HIDDEN},
    });
    return t;
}

}  // namespace

void CFACGen::BuildTemplate()
{
    // Built at the first call and shared by later windows.
    static const plat::DialogTemplate kTemplate = MakeTemplate();
    plat::BuildDialogTemplate(*this, kTemplate);
}

}  // namespace embrathil
