// Quilbrex's rules of the second line's receiver pages, with their dialogs.
#include "QuilbrexRules.h"

#include "SensitivityWarningDialog.h"
#include "platform/dialogtemplate.h"

#include <vector>

namespace quilbrex {

namespace {

using plat::DialogControl;

// Positions are x, y, width and height in dialog units. The two result cells have consecutive ids
// from IDC_FIRST_CELL, lower frequency first, and each stands beside its own check box.
plat::DialogTemplate SelectivityDialog()
{
    using Page = CSelectivityPage;
    // Applied to the "Дальше" button alone, which therefore cannot be pressed when the dialog
    // opens and has to be enabled by code.
    constexpr plat::UINT disabled = plat::WS_DISABLED;
    // The frame starts at 4, 4 and measures 292 by 162, which leaves a margin of 4 on all sides of
    // the 300 by 170 dialog. A new size must be changed in both places.
    return {300, 170, {
        {DialogControl::group, Page::IDC_FRAME, {4, 4, 292, 162}},
        {DialogControl::group, plat::IDC_STATIC, {14, 16, 130, 64}, "Избирательность приемника"},
        {DialogControl::check, Page::IDC_LOWER, {22, 32, 70, 10}, "F нижняя, Гц"},
        {DialogControl::edit, Page::IDC_FIRST_CELL, {94, 30, 44, 12}},
        {DialogControl::check, Page::IDC_UPPER, {22, 54, 70, 10}, "F верхняя, Гц"},
        {DialogControl::edit, Page::IDC_FIRST_CELL + 1, {94, 52, 44, 12}},
        {DialogControl::group, plat::IDC_STATIC, {154, 16, 132, 64}, "ВЧ генератор"},
        {DialogControl::edit, Page::IDC_LEVEL, {164, 32, 50, 12}},
        {DialogControl::label, plat::IDC_STATIC, {218, 34, 10, 8}, "В"},
        {DialogControl::edit, Page::IDC_FREQ, {164, 54, 50, 12}},
        {DialogControl::label, plat::IDC_STATIC, {218, 56, 12, 8}, "Гц"},
        {DialogControl::upDown, Page::IDC_UPDOWN, {234, 53, 10, 14}},
        {DialogControl::button, Page::IDC_START_STOP, {14, 146, 50, 14}, "Старт"},
        {DialogControl::button, Page::IDC_NEXT, {70, 146, 50, 14}, "Дальше", nullptr, disabled},
        {DialogControl::label, Page::IDC_SPIN, {126, 149, 12, 8}, "|"},
    }};
}

// The three readings of a point side by side, the points one under another.
plat::DialogTemplate AmplitudeDialog()
{
    using Page = CAmplitudePage;
    // For the four instrument readouts, which the user can read but not type into. The cells added
    // by the loop below do not get this style and can be edited.
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    // Held in a variable because the rows of cells are appended after the fixed controls, before
    // the template is made.
    std::vector<plat::DialogItem> items = {
        {DialogControl::group, Page::IDC_FRAME, {4, 4, 412, 282}},
        {DialogControl::label, plat::IDC_STATIC, {14, 16, 40, 8}, "Uвх, мВ", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {58, 16, 40, 8}, "Uлф, мВ", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {102, 16, 40, 8}, "Uвч, В", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {156, 16, 80, 8}, "ВЧ генератор"},
        {DialogControl::edit, Page::IDC_GEN_LEVEL, {156, 26, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {202, 28, 14, 8}, "мВ"},
        {DialogControl::label, plat::IDC_STATIC, {222, 16, 90, 8}, "Селективный вольтметр"},
        {DialogControl::edit, Page::IDC_SELV, {222, 26, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {268, 28, 14, 8}, "мВ"},
        {DialogControl::label, plat::IDC_STATIC, {156, 44, 60, 8}, "ВЧ мультиметр"},
        {DialogControl::edit, Page::IDC_HF_MULT, {156, 54, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {202, 56, 14, 8}, "мВ"},
        {DialogControl::label, plat::IDC_STATIC, {222, 44, 60, 8}, "НЧ мультиметр"},
        {DialogControl::edit, Page::IDC_LF_MULT, {222, 54, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {268, 56, 14, 8}, "В"},
        {DialogControl::frame, Page::IDC_GRAPH_LF, {156, 74, 250, 94}},
        {DialogControl::frame, Page::IDC_GRAPH_HF, {156, 172, 250, 94}},
        {DialogControl::button, Page::IDC_START_STOP, {14, 268, 50, 14}, "Старт"},
        {DialogControl::label, Page::IDC_SPIN, {70, 271, 12, 8}, "|"},
    };
    for (int p = 0; p < Page::kPoints; ++p) {
        // Rows are 20 units apart and 12 high, which leaves gaps of 8. The eleventh, p = 10,
        // starts at 228 and ends at 240, clear of the button at 268.
        const int y = 28 + 20 * p;
        // Ids run down the columns, not along the rows: all input levels first, then the LF block
        // from kFirstLf and the HF block from kFirstHf. The x positions 14, 58 and 102 repeat
        // those of the column headings.
        items.push_back({DialogControl::edit, Page::IDC_FIRST_CELL + p, {14, y, 40, 12}});
        items.push_back({DialogControl::edit, Page::IDC_FIRST_CELL + Page::kFirstLf + p, {58, y, 40, 12}});
        items.push_back({DialogControl::edit, Page::IDC_FIRST_CELL + Page::kFirstHf + p, {102, y, 40, 12}});
    }
    return {420, 290, items};
}

}  // namespace

CSensitivityWarningRule QuilbrexSensitivityWarning()
{
    // The title repeats string 140 of QuilbrexResources.cpp as a literal, so a new wording has to
    // be made in both places. The search direction is set to down, and the band's lower edge is
    // the reference.
    return {.title = "Проверка напряжений чувствительности и предупреждения",
            .dialog = SensitivityWarningDialog("U чувствит., В", "U предупр., В", 0),
            .bandEdge = CHeaderField::bandLower,
            .bSearchUp = false};
}

CSelectivityRule QuilbrexSelectivity()
{
    // The limits 600 and 3400 are 2800 apart, and the upper start of 4000 lies 600 beyond the
    // upper limit. The level is given as text, not as a number. Both record captions equal the one
    // the template already puts on the button, so the button reads the same for either frequency.
    return {.title = "Проверка избирательности приемника",
            .dialog = SelectivityDialog(),
            .bandEdge = CHeaderField::bandLower,
            .dUpperStart = 4000.0,
            .dLowerLimit = 600.0,
            .dUpperLimit = 3400.0,
            .level = "2.5",
            .recordLower = "Дальше",
            .recordUpper = "Дальше"};
}

CAmplitudeRule QuilbrexAmplitude()
{
    // The eleven levels rise from 0.05 to 1.0, in steps of 0.1 after the second. The dialog draws
    // kPoints rows, one for each point, so the list and that count have to change together.
    // Designated initialisers must follow the order of the fields in the structure.
    return {.title = "Амплитудная характеристика",
            .dialog = AmplitudeDialog(),
            .bandEdge = CHeaderField::bandLower,
            .levels = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0},
            .dTestOffset = 3060.0,
            .thresholds = {.dLf = 3.3, .dHf = 0.11, .dSelV = 0.11}};
}

}  // namespace quilbrex
