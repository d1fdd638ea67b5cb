// Ostravane's string table and menu, Russian and English.
#include "platform/resources.h"

// Registers the LF generator's texts and context menu in two languages, under ids that the window
// uses to look them up.
ZEMIL_RESOURCES(ostravane, plat::ModuleKind::plugin)
{
    // The % formats are filled by position, so both languages need the same placeholders in the
    // same order: 1042 takes a title, two bounds, a unit and two resistances.
    resources.Strings(plat::Language::russian, {
        {103, "ЗЕМИЛ-ВЧ - НЧ генератор"},
        {1042, "%s  (%0.0f ... %0.0f%s), Rвн=%0.0f Ом, Rн=%0.0f Ом"},
        {1045, "Частота (%s)"},
        {1047, " В"},
        {1048, " дБн"},
        {1049, " дБм"},
        {32771, "Активизация и деактивизация генератора"},
        {32773, "Изменение шрифта для виртуальных приборов"},
        {61715, "Значение должно быть между %1 и %2."},
    });
    resources.Strings(plat::Language::english, {
        {103, "ZEMIL-HF - LF generator"},
        {1042, "%s  (%0.0f ... %0.0f%s), Ri=%0.0f Ohm, Rl=%0.0f Ohm"},
        {1045, "Frequency (%s)"},
        {1047, " V"},
        {1048, " dBn"},
        {1049, " dBm"},
        {32771, "Generator on and off"},
        {32773, "Font of the virtual instruments"},
        {61715, "The value must lie between %1 and %2."},
    });
    // The command number must equal ID_ONOFF, or the item switches nothing.
    resources.Menu(1034, {{0, "", {{32771, "Генератор вкл/выкл "}}}});
    resources.Menu(1034, {{0, "", {{32771, "Generator on/off "}}}}, plat::Language::english);
}
