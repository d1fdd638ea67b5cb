// Embrathil's string table and menu, Russian and English.
#include "platform/resources.h"

// Registers the texts of the plugin in two languages under shared numeric ids, so a lookup by id
// works the same in either. Several texts are printf formats filled in by the generator window:
// 1042 takes a name, two limits, a unit, a resistance and a closing note, in that order.
ZEMIL_RESOURCES(embrathil, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {101, "ЗЕМИЛ-ВЧ - ВЧ генератор"},
        {1042, "%s  (%0.0f ... %0.0f%s), Rвн=%0.0f Ом %s "},
        {1047, " В"},
        {1048, " дБн"},
        {1049, " дБм"},
        {1050, "Частота %s (%0.0f - %0.0f кГц)"},
        {1051, "Частота 2 (%0.0f - %0.0f кГц)"},
        {1079, "(Для каждой из частот)"},
        {32771, "Активизация и деактивизация генератора"},
        {32775, "Изменение шрифта для виртуальных приборов"},
        {61715, "Значение должно быть между %1 и %2."},
    });
    // The ids and the order of the placeholders must match the Russian list, because the window
    // passes the same arguments in both languages.
    resources.Strings(plat::Language::english, {
        {101, "ZEMIL-HF - HF generator"},
        {1042, "%s  (%0.0f ... %0.0f%s), Ri=%0.0f Ohm %s "},
        {1047, " V"},
        {1048, " dBn"},
        {1049, " dBm"},
        {1050, "Frequency %s (%0.0f - %0.0f kHz)"},
        {1051, "Frequency 2 (%0.0f - %0.0f kHz)"},
        {1079, "(for each frequency)"},
        {32771, "Generator on and off"},
        {32775, "Font of the virtual instruments"},
        {61715, "The value must lie between %1 and %2."},
    });
    resources.Menu(1032, {{0, "", {{32771, "Генератор вкл/выкл "}}}});
    resources.Menu(1032, {{0, "", {{32771, "Generator on/off "}}}}, plat::Language::english);
}
