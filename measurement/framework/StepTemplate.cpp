// Rows and buttons of the step templates.
#include "StepTemplate.h"

#include "StepControls.h"
#include "StepIds.h"
#include "StringHelpers.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace measurement {

using plat::DialogControl;
using plat::DialogItem;
using plat::IDC_STATIC;

namespace {

// Turns short row descriptions into the dialog items of the step templates. A function in the rows
// namespace gives a row's ids, its texts in two languages and its control factory; AddRows then
// places the rows at a template's columns. AddWizardButtons adds the button row in the same item
// list. Texts are kept as plain pointers, so a unit string passed in must outlive the rows and
// items made from it.
constexpr int kFieldHeight = 12;
constexpr int kButtonWidth = 48;
constexpr int kButtonHeight = 14;

}  // namespace

void AddRows(std::vector<DialogItem>& items, const RowColumns& c, int top, int pitch,
             std::initializer_list<StepRow> rows, plat::UINT style)
{
    int y = top;
    for (const StepRow& row : rows) {
        // The label is 9 high and starts 2 lower than the 12-high field, which puts it near the
        // field's middle.
        items.push_back({DialogControl::label, row.labelId, {c.labelX, y + 2, c.labelWidth, 9}, row.label,
                         row.english, style});
        // The row's own style reaches only the field, while the common style also covers the label
        // and the unit. A disabled field thus keeps a normal label, and a hidden row vanishes
        // whole.
        items.push_back({DialogControl::custom, row.id, {c.fieldX, y, c.fieldWidth, kFieldHeight}, "", nullptr,
                         style | row.fieldStyle, row.make});
        // A row without a unit adds two items instead of three, so positions in the item list
        // can't be computed from the row number.
        if (row.unit)
            items.push_back({DialogControl::label, row.unitId, {c.unitX, y + 2, c.unitWidth, 9}, row.unit,
                             row.unitEnglish, style});
        y += pitch;
    }
}

namespace rows {

namespace {

const char* EnglishUnit(const char* unit)
{
    // The text is compared, not the pointer. Any unit other than "кГц" is shown as "Hz" in
    // English.
    return QString::fromUtf8(unit) == QStringLiteral("кГц") ? "kHz" : "Hz";
}

StepRow Frequency(int id, const char* label, const char* english, const char* unit)
{
    return {id, label, english, NewTeskEdit, unit, EnglishUnit(unit)};
}

}  // namespace

StepRow FreqStart(const char* u) { return Frequency(IDC_FREQ_START, "нач. частота сканирования", "scan start frequency", u); }
StepRow FreqStop(const char* u) { return Frequency(IDC_FREQ_STOP, "кон. частота сканирования", "scan stop frequency", u); }
StepRow Centre(const char* u) { return Frequency(IDC_CENTRE, "центральная частота", "centre frequency", u); }
StepRow Width(const char* u) { return Frequency(IDC_WIDTH, "ширина окрестности", "neighbourhood width", u); }
StepRow FreqStep(const char* u) { return Frequency(IDC_FREQ_STEP, "шаг по частоте", "frequency step", u); }
// Shares its control id with FreqStep, so a template should carry one of the two; the dialog
// exchanges either in the same way.
StepRow RefineStep(const char* u)
{
    return Frequency(IDC_FREQ_STEP, "шаг по частоте для уточнения", "frequency step for refinement", u);
}
StepRow CoarseSteps() { return {IDC_COARSE_STEPS, "кол-во шагов грубо", "coarse steps", NewTeskEdit}; }
StepRow InfoType() { return {IDC_INFO_TYPE, "Отображение информации", "Display in", NewTeskList}; }
StepRow Level()
{
    return {IDC_LEVEL, "Uвых генератора", "generator output", NewTeskEdit, "В", "V", IDC_UNIT_LABEL};
}
StepRow VoltsLevel(int id, const char* label, const char* english, int unitId, int labelId)
{
    return {id, label, english, NewTeskEdit, "В", "V", unitId, labelId};
}
StepRow Time() { return {IDC_TIME, "Tв", "Tm", NewTeskList}; }
StepRow R1()
{
    return {IDC_R1, "R1 (Rвых генератора)", "R1 (generator output R)", NewTeskEditCombo, "Ом", "Ohm", IDC_R1_OHM,
            IDC_R1_LABEL};
}
StepRow R2()
{
    return {IDC_R2, "R2 (R нагрузки)", "R2 (load R)", NewTeskEdit, "Ом", "Ohm", IDC_R2_OHM, IDC_R2_LABEL};
}
StepRow Range()
{
    // The null units and IDC_STATIC only fill the places before the label id, which the dialog
    // needs to reach the label.
    return {IDC_RANGE, "полная шкала измерителя", "meter full scale", NewTeskList, nullptr, nullptr, IDC_STATIC,
            IDC_RANGE_LABEL};
}
StepRow Band()
{
    return {IDC_BAND, "полоса пропускания ", "pass band ", NewTeskList, nullptr, nullptr, IDC_STATIC, IDC_BAND_LABEL,
            plat::WS_DISABLED};
}
StepRow Wait() { return {IDC_WAIT, "T ожидания", "T wait", NewTeskEdit, "c", "s"}; }
StepRow Pause() { return {IDC_PAUSE, "T паузы", "T pause", NewTeskEdit, "c", "s"}; }

}  // namespace rows

void AddWizardButtons(std::vector<DialogItem>& items, int cx, int y, const WizardButtons& b)
{
    // Four buttons leave five equal gaps. With cx = 252 the gap is (252 - 192) / 5 = 12 and the
    // buttons start at 12, 72, 132 and 192. The division drops the remainder, which widens the
    // right margin; a cx below 192 leaves no room for the buttons.
    const int gap = (cx - 4 * kButtonWidth) / 5;
    const auto x = [&](int slot) { return gap + slot * (kButtonWidth + gap); };
    items.push_back({DialogControl::button, plat::IDCANCEL, {x(0), y, kButtonWidth, kButtonHeight}, "Отмена", "Cancel"});
    // Without "Назад" its slot stays empty and the other buttons keep their places. When it is
    // merely unseen the item still exists, so the dialog can show it later.
    if (b.back)
        items.push_back({DialogControl::button, IDC_BACK, {x(1), y, kButtonWidth, kButtonHeight}, "Назад", "Back",
                         b.backVisible ? 0u : plat::WS_HIDDEN});
    items.push_back({DialogControl::button, plat::IDOK, {x(2), y, kButtonWidth, kButtonHeight}, "Дальше", "Next",
                     plat::BS_DEFPUSHBUTTON | (b.nextEnabled ? 0u : plat::WS_DISABLED)});
    items.push_back({DialogControl::button, plat::IDHELP, {x(3), y, kButtonWidth, kButtonHeight}, "Помощь", "Help"});
}

QString TemplateText(const char* russian, const char* english)
{
    // The language is read at each call, so a text already set doesn't follow a later change.
    return QString::fromUtf8(plat::ResourceLanguage() == plat::Language::english ? english : russian);
}

QString ResourceText(plat::UINT id) { return QString::fromStdString(tessaprim::LS(id)); }

}  // namespace measurement
