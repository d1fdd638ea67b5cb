// Ulvashire's strings and its help topics.
#include "UlvashireIds.h"
#include "platform/help.h"
#include "platform/resources.h"

// Registers the Russian tooltip texts under their string ids and ties the help context of each
// dialog to its section of one help page.
ZEMIL_RESOURCES(ulvashire, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {ulvashire::IDS_RANGE_TIP, "Выберите предел(ы), которые необходимо калибровать"},
        {ulvashire::IDS_COEF_TIP,
         "Изменяя напряжение смещения,\nдобейтесь на выходе генератора\nнеобходимого напряжения по\nпоказаниямобразцового прибора"},
    });
}

namespace {

// A context is 0x20000 plus the dialog id, so dialog 1202 opens section #1202.
const plat::HelpContextTable kHelp({
    {0x20000 + ulvashire::IDD_STEP1, "kalibrovka_OPERTOK.html#1200"},
    {0x20000 + ulvashire::IDD_STEP2, "kalibrovka_OPERTOK.html#1201"},
    {0x20000 + ulvashire::IDD_STEP3, "kalibrovka_OPERTOK.html#1202"},
    {0x20000 + ulvashire::IDD_ADJUSTMENT, "kalibrovka_OPERTOK.html#1203"},
}, "ulvashire");

}  // namespace
