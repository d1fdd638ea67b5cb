// Olvendra's string table: the procedure step's tooltips and the range prompt of its steps,
// Russian and the English copy.
#include "platform/resources.h"

ZEMIL_RESOURCES(olvendra, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {1230, "Проверка в режиме авто"},
        {1232, "обычная проверка от min до max с опред. шагом"},
        {1233, "Проверка в окрестостях заданой частоты"},
        {1235, "Необходимо будет набить таблицу"},
        {61715, "Значение должно быть между %1 и %2."},
    });
    resources.Strings(plat::Language::english, {
        {1230, "Automatic check"},
        {1232, "Ordinary check from min to max with a fixed step"},
        {1233, "Check around the given frequency"},
        {1235, "A table of frequencies is to be typed in"},
        {61715, "The value must lie between %1 and %2."},
    });
}
