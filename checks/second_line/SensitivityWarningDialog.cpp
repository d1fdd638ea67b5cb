// The sensitivity and warning page's controls, laid out once.
#include "SensitivityWarningDialog.h"

#include "SensitivityWarningPage.h"

// Builds the page's dialog as a single value: the dialog's size, then one row per control with its
// kind, identifier, rectangle, text and style. The caller supplies only the two check box labels
// and the style of the two result edits; the rest is the same for each caller. The identifiers
// come from CSensitivityWarningPage, whose code finds the controls by them, so a changed
// identifier must be changed there too.
plat::DialogTemplate SensitivityWarningDialog(const char* sensitivityLabel, const char* warningLabel,
                                              plat::UINT resultStyle)
{
    using Page = CSensitivityWarningPage;
    using plat::DialogControl;
    // The reading, level and frequency edits start read-only because the page fills them; the page
    // lifts this for the level while the sensitivity is being measured.
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    // The order of the input list matters: the page uses the chosen index as the number of the
    // watched input, 0 for D1 and 1 for D2.
    return {321, 168, {
        {DialogControl::group, Page::IDC_FRAME, {4, 4, 313, 160}},
        {DialogControl::group, plat::IDC_STATIC, {12, 14, 146, 58}, "Параметры приемника"},
        {DialogControl::check, Page::IDC_MEASURE_SENSITIVITY, {18, 28, 84, 10}, sensitivityLabel},
        {DialogControl::edit, Page::IDC_SENSITIVITY, {104, 27, 46, 12}, "", nullptr, resultStyle},
        {DialogControl::check, Page::IDC_MEASURE_WARNING, {18, 48, 84, 10}, warningLabel},
        {DialogControl::edit, Page::IDC_WARNING, {104, 47, 46, 12}, "", nullptr, resultStyle},
        {DialogControl::group, plat::IDC_STATIC, {166, 14, 143, 32}, "ВЧ вольтметр"},
        {DialogControl::edit, Page::IDC_READING, {174, 27, 80, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {258, 29, 20, 8}, "мВ"},
        {DialogControl::group, plat::IDC_STATIC, {166, 52, 143, 56}, "ВЧ генератор"},
        {DialogControl::edit, Page::IDC_LEVEL, {174, 65, 80, 12}, "", nullptr, readOnly},
        {DialogControl::upDown, Page::IDC_LEVEL_SPIN, {256, 64, 10, 14}, "", nullptr, plat::WS_DISABLED},
        {DialogControl::label, plat::IDC_STATIC, {270, 67, 20, 8}, "мВ"},
        {DialogControl::edit, Page::IDC_FREQUENCY, {174, 87, 80, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {258, 89, 20, 8}, "Гц"},
        {DialogControl::combo, Page::IDC_INPUT, {18, 84, 40, 12}, "D1\nD2"},
        {DialogControl::label, Page::IDC_CONTACT, {66, 81, 30, 18}, "contact", nullptr, plat::WS_HIDDEN},
        {DialogControl::button, Page::IDC_START_STOP, {12, 144, 50, 14}, "Старт"},
        {DialogControl::label, Page::IDC_SPIN, {68, 147, 14, 8}, "|"},
        {DialogControl::button, Page::IDC_NEXT, {86, 144, 50, 14}, "Дальше", nullptr, plat::WS_DISABLED},
    }};
}
