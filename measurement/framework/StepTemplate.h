// The pieces the step templates are made of: rows of a label, a field and a unit label at the
// columns of one template, the parameter block's rows named once, and the wizard's button row.
// Each plug-in's template lists its rows with its own columns and places.
#pragma once

#include "platform/dialogtemplate.h"

#include <QString>

#include <initializer_list>
#include <vector>

namespace measurement {

// One row: the label (with its id when the dialog shows or hides it), the field and the unit.
struct StepRow {
    int id;
    const char* label;
    const char* english;
    QWidget* (*make)(QWidget*);
    const char* unit = nullptr;
    const char* unitEnglish = nullptr;
    int unitId = plat::IDC_STATIC;
    int labelId = plat::IDC_STATIC;
    plat::UINT fieldStyle = 0;
};

// The columns and the first line of a template's rows, in dialog units.
struct RowColumns {
    int labelX, labelWidth, fieldX, fieldWidth, unitX, unitWidth;
};

// Appends the rows from `top` down, `pitch` apart; `style` (WS_HIDDEN) applies to whole rows.
void AddRows(std::vector<plat::DialogItem>& items, const RowColumns& columns, int top, int pitch,
             std::initializer_list<StepRow> rows, plat::UINT style = 0);

// The rows of the sweep fields and of the parameter block; `freqUnit` is the frequency
// fields' unit label (UTF-8, the same in the English copy when it reads "Гц").
namespace rows {
StepRow FreqStart(const char* freqUnit);
StepRow FreqStop(const char* freqUnit);
StepRow Centre(const char* freqUnit);
StepRow Width(const char* freqUnit);
StepRow FreqStep(const char* freqUnit);
StepRow RefineStep(const char* freqUnit);
StepRow CoarseSteps();
StepRow InfoType();
StepRow Level();
// A level field of a template's own, in volts, with its own unit and label ids.
StepRow VoltsLevel(int id, const char* label, const char* english, int unitId, int labelId);
StepRow Time();
StepRow R1();
StepRow R2();
StepRow Range();
StepRow Band();  // disabled
StepRow Wait();
StepRow Pause();
}  // namespace rows

// The wizard's buttons, left to right at `y`: "Отмена", "Назад", "Дальше", "Помощь" (each a
// button id to place; "Назад" may be present without the visible style).
struct WizardButtons {
    bool back;
    bool backVisible;
    bool nextEnabled;
};
inline constexpr WizardButtons kAllButtons{true, true, true};
inline constexpr WizardButtons kNoBackButton{false, false, true};
inline constexpr WizardButtons kUnseenBackButton{true, false, true};
inline constexpr WizardButtons kNextDisabled{true, true, false};
void AddWizardButtons(std::vector<plat::DialogItem>& items, int cx, int y, const WizardButtons& buttons);

// A caption or text of a template in the resource language.
QString TemplateText(const char* russian, const char* english);
// The string resource with that id.
QString ResourceText(plat::UINT id);

}  // namespace measurement
