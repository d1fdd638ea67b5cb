// Plinmore's strings, its scheme pictures and its help topics.
#include "PlinmoreIds.h"
#include "platform/help.h"
#include "platform/resources.h"

// Registers the module's Russian strings and the table that leads from a dialog to its help topic.
// In the failure text %1 and %2 each stand twice, and whoever loads it must fill both.
ZEMIL_RESOURCES(plinmore, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {plinmore::IDS_RANGE_TIP, "Выберите предел(ы), которые необходимо калибровать"},
        {plinmore::IDS_CHECK_FAILED,
         "Калибровка по %1 %2 прошла неудачно.\nЕсли Вы сохраните полученные коэффициенты, то показания НЧ "
         "Мультиметра по %1 %2 будут не верны!!!\nЗаписать?"},
    });
}

namespace {

// The key is the dialog id plus 0x20000, so step 1 with id 1204 is looked up as 132276.
const plat::HelpContextTable kHelp({
    {0x20000 + plinmore::IDD_STEP1, "kalibrovka_LMULT.html#step1"},
    {0x20000 + plinmore::IDD_STEP2, "kalibrovka_LMULT.html#step2"},
    {0x20000 + plinmore::IDD_STEP3, "kalibrovka_LMULT.html#run"},
    {0x20000 + plinmore::IDD_OUTPUT, "kalibrovka_LMULT.html#reading"},
}, "plinmore");

}  // namespace
