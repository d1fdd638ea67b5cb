// Olvendra's string table (the procedure step's tooltips and the range prompt of its steps,
// Russian and the English copy) and the page its help context opens.
#include "RZFiIds.h"
#include "platform/help.h"
#include "platform/resources.h"

static const plat::HelpContextTable kOlvendraHelp({{olvendra::IDH_RZFI, "rzfi.html#settings"}});

ZEMIL_RESOURCES(olvendra, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {olvendra::IDC_PROCEDURE_AUTO, "Проверка в режиме авто"},
        {olvendra::IDC_PROCEDURE_ORDINARY, "обычная проверка от min до max с опред. шагом"},
        {olvendra::IDC_PROCEDURE_NEIGHBOURHOOD, "Проверка в окрестостях заданой частоты"},
        {olvendra::IDC_PROCEDURE_TABLE, "Необходимо будет набить таблицу"},
        {measurement::IDS_BETWEEN, "Значение должно быть между %1 и %2."},
    });
    resources.Strings(plat::Language::english, {
        {olvendra::IDC_PROCEDURE_AUTO, "Automatic check"},
        {olvendra::IDC_PROCEDURE_ORDINARY, "Ordinary check from min to max with a fixed step"},
        {olvendra::IDC_PROCEDURE_NEIGHBOURHOOD, "Check around the given frequency"},
        {olvendra::IDC_PROCEDURE_TABLE, "A table of frequencies is to be typed in"},
        {measurement::IDS_BETWEEN, "The value must lie between %1 and %2."},
    });
}
