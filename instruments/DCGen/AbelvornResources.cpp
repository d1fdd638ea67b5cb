// Abelvorn's string table and menu, Russian and English.
#include "platform/resources.h"

// Registers the module's texts and its one-command menu in two languages under the same ids, so
// that code can ask by id alone; an id added to one language belongs in the other too.
ZEMIL_RESOURCES(abelvorn, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {108, "ЗЕМИЛ-ВЧ - Источник опертока"},
        {1033, "Напряжение (0 - %0.0f В)"},
        {32771, "Активизация и деактивизация генератора"},
        {32772, "Изменение шрифта для виртуальных приборов"},
        {61715, "Значение должно быть между %1 и %2."},
    });
    resources.Strings(plat::Language::english, {
        {108, "ZEMIL-HF - DC voltage source"},
        {1033, "Voltage (0 - %0.0f V)"},
        {32771, "Generator on and off"},
        {32772, "Font of the virtual instruments"},
        {61715, "The value must lie between %1 and %2."},
    });
    // Given without a language, unlike the English menu of the same id below.
    resources.Menu(1032, {{0, "", {{32771, "Генератор вкл/выкл "}}}});
    resources.Menu(1032, {{0, "", {{32771, "Generator on/off "}}}}, plat::Language::english);
}
