// Jovastrel's string table and menu, Russian and English.
#include "platform/resources.h"

ZEMIL_RESOURCES(jovastrel, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {104, "ЗЕМИЛ-ВЧ - НЧ мультиметр"},
        {32771, "Активизация и деактивизация вольтметра"},
        {32772, "Активизация и деактивизация амперметра"},
        {32773, "Активизация и деактивизация частотометра"},
        {32774, "Изменение шрифта для виртуальных приборов"},
        {32775, "Копировать  %s"},
        {32776, "Буфер обмена занят. Немогу скопировать в буфер обмена."},
    });
    resources.Strings(plat::Language::english, {
        {104, "ZEMIL-HF - LF multimeter"},
        {32771, "Voltmeter on and off"},
        {32772, "Ammeter on and off"},
        {32773, "Frequency meter on and off"},
        {32774, "Font of the virtual instruments"},
        {32775, "Copy  %s"},
        {32776, "The clipboard is busy. Cannot copy to the clipboard."},
    });
    resources.Menu(1108, {{0, "", {{32771, "Вольтметр вкл/выкл "},
                                    {32772, "Амперметр вкл/выкл "},
                                    {32773, "Частотомер вкл/выкл "}}}});
    resources.Menu(1108, {{0, "", {{32771, "Voltmeter on/off "},
                                    {32772, "Ammeter on/off "},
                                    {32773, "Frequency meter on/off "}}}},
                   plat::Language::english);
}
