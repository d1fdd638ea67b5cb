// Glassvorn's string table and menu, Russian and English.
#include "platform/resources.h"

// Registers the selective voltmeter's texts and context menu in two languages. The window fetches
// them by id: its own title, captions, messages, and tooltips that are stored under the number of
// the control they belong to.
ZEMIL_RESOURCES(glassvorn, plat::ModuleKind::plugin)
{
    // The frequency caption 32772 takes the two limits in kilohertz, the lower with one decimal
    // and the upper with none, so both languages must keep that order.
    resources.Strings(plat::Language::russian, {
        {105, "ЗЕМИЛ-ВЧ - Селективный вольтметр"},
        {32771, "Активизация и деактивизация вольтметра"},
        {32772, "Частота (%0.1f - %0.0f кГц)"},
        {32773, "Активизация и деактивизация генератора"},
        {32774, "Изменение шрифта для виртуальных приборов"},
        {32775, "Копировать  %s"},
        {32776, "Буфер обмена занят. Немогу скопировать в буфер обмена."},
        {1052, "Уровень на широкополосном входе"},
        {1131, "Частота на нижнюю границу полосы"},
        {1136, "Отладочное значение"},
    });
    resources.Strings(plat::Language::english, {
        {105, "ZEMIL-HF - Selective Voltmeter"},
        {32771, "Voltmeter on and off"},
        {32772, "Frequency (%0.1f - %0.0f kHz)"},
        {32773, "Generator on and off"},
        {32774, "Font of the virtual instruments"},
        {32775, "Copy  %s"},
        {32776, "The clipboard is busy. Cannot copy to the clipboard."},
        {1052, "Level at the wide-band input"},
        {1131, "Frequency to the lower band limit"},
        {1136, "Debug value"},
    });
    // The two commands are separate items, but the window switches both parts together for either.
    resources.Menu(1000, {{0, "", {{32773, "Генератор вкл/выкл "}, {32771, "Вольтметр вкл/выкл "}}}});
    resources.Menu(1000, {{0, "", {{32773, "Generator on/off "}, {32771, "Voltmeter on/off "}}}},
                   plat::Language::english);
}
