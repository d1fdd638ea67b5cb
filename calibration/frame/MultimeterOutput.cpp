// The multimeters' reading output template and variant.
#include "MultimeterOutput.h"

#include "platform/ui.h"

namespace calibframe {

using plat::DialogControl;
using plat::IDC_STATIC;

// Builds the reading dialog of the multimeters from a set of control ids: first the layout, then
// the variant that refers to it. Both functions must be given the same ids, because the variant
// finds its controls by the numbers the layout used. Optional parts depend on the ids and flags: a
// polarity id of 0 leaves that row out, and directSignals adds the list of frequency controls.
plat::DialogTemplate MultimeterOutputTemplate(const MultimeterOutputControls& c)
{
    // Room for the optional row: with it the height is 166, the reading stands at 128 and the
    // buttons at 146; without it they are 150, 112 and 130.
    const int shift = c.polarity ? 16 : 0;
    plat::DialogTemplate layout = {305, 150 + shift, {
        {DialogControl::label, IDC_STATIC, {10, 8, 170, 10}, "Подайте на вход ЗЕМИЛа-ВЧ сигнал:"},
        {DialogControl::label, c.frequencyLabel, {20, 22, 50, 10}, "частота: "},
        {DialogControl::label, c.frequency, {75, 22, 100, 10}, c.frequencyText},
        {DialogControl::label, c.quantity, {20, 34, 50, 10}, ""},
        {DialogControl::label, c.value, {75, 34, 150, 10}, ""},
        {DialogControl::label, c.attention, {10, 50, 60, 10}, "ВНИМАНИЕ!"},
        {DialogControl::label, IDC_STATIC, {10, 62, 290, 10}, "Класс образцового прибора должен быть не хуже 1.0,"},
        {DialogControl::label, IDC_STATIC, {10, 72, 290, 10},
         "кроме того, он должен иметь штамп очередной поверки не старше 1 года."},
        {DialogControl::label, IDC_STATIC, {10, 82, 290, 10}, "В противном случае Вы рискуете раскалибровать Земил-ВЧ"},
        {DialogControl::label, IDC_STATIC, {10, 96, 290, 10}, "Как будете готовы нажмите кнопку \"Готово\""},
    }};
    // The row is created hidden, so it takes up its place in the layout before there is anything
    // to warn about. It covers 110 to 122 and so ends above the shifted reading at 128.
    if (c.polarity)
        layout.items.push_back({DialogControl::label, c.polarity, {10, 110, 285, 12},
                                "Измените полярность сигнала на входе НЧ мультиметра !!!", nullptr,
                                plat::SS_CENTER | plat::WS_HIDDEN});
    const int readingRow = 112 + shift, buttonRow = 130 + shift;
    layout.items.insert(layout.items.end(), {
        {DialogControl::label, c.reading, {10, readingRow, 120, 10}, "--------------------", nullptr, plat::SS_SUNKEN},
        {DialogControl::label, c.spinner, {135, readingRow, 15, 10}, ""},
        {DialogControl::button, plat::IDOK, {10, buttonRow, 55, 14}, "Готово", nullptr, plat::BS_DEFPUSHBUTTON},
        {DialogControl::button, c.skip, {70, buttonRow, 55, 14}, "Пропустить"},
        {DialogControl::button, plat::IDCANCEL, {130, buttonRow, 55, 14}, "Отмена"},
        {DialogControl::button, plat::IDHELP, {240, buttonRow, 55, 14}, "Помощь"},
    });
    return layout;
}

OutputDialogVariant MultimeterOutputVariant(plat::UINT templateId, plat::UINT meter,
                                            const MultimeterOutputControls& c, const plat::DialogTemplate& layout)
{
    // Only the address of the layout is stored, so a temporary must not be passed here. The fields
    // are filled by position, and their order has to follow the structure's declaration.
    OutputDialogVariant variant = {templateId, "Предел калибровки %s", &layout, c.skip, meter, c.value, c.frequency,
                                   c.spinner, c.reading, {c.attention, c.value, c.frequency}, c.polarity, c.quantity};
    // This needs a frequencyLabel id of its own: IDC_STATIC is shared with the fixed texts of the
    // layout and would not single out the label.
    if (c.directSignals)
        variant.frequencyIds = {c.frequencyLabel, c.frequency};
    return variant;
}

}  // namespace calibframe
