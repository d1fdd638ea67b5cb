// Irsellane's string table and menu, Russian and English.
#include "platform/resources.h"

ZEMIL_RESOURCES(irsellane, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {32771, "Активизация и деактивизация вольтметра"},
        {32772, "Активизация и деактивизация амперметра"},
        {32773, "Активизация и деактивизация частотометра"},
        {32774, "Изменение шрифта для виртуальных приборов"},
        {32775, "Копировать  %s"},
        {32776, "Буфер обмена занят. Немогу скопировать в буфер обмена."},
        {102, "ЗЕМИЛ ВЧ-ВЧ мультиметр"},
    });
    resources.Strings(plat::Language::english, {
        {32771, "Voltmeter on and off"},
        {32772, "Ammeter on and off"},
        {32773, "Frequency meter on and off"},
        {32774, "Font of the virtual instruments"},
        {32775, "Copy  %s"},
        {32776, "The clipboard is busy. Cannot copy to the clipboard."},
        {102, "ZEMIL-HF - HF Multimeter"},
    });
    resources.Menu(1119, {{0, "", {{32771, "Вольтметр вкл/выкл "},
                                    {32772, "Амперметр вкл/выкл "},
                                    {32773, "Частотомер вкл/выкл "}}}});
    resources.Menu(1119, {{0, "", {{32771, "Voltmeter on/off "},
                                    {32772, "Ammeter on/off "},
                                    {32773, "Frequency meter on/off "}}}},
                   plat::Language::english);
}
