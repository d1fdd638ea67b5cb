// Rastigon's strings and its help topics.
#include "RastigonIds.h"
#include "platform/help.h"
#include "platform/resources.h"

// Registers the plug-in's Russian strings and the help topics of its four dialogs under the module
// name "rastigon", the one RunWizard makes current.
ZEMIL_RESOURCES(rastigon, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {rastigon::IDS_RANGE_TIP, "Выберите предел(ы), которые необходимо калибровать"},
        {rastigon::IDS_CHECK_FAILED,
         "Калибровка по %1 прошла неудачно.\nЕсли Вы сохраните полученные коэффициенты, то показания ВЧ "
         "Мультиметра по %1 будут не верны!!!\nЗаписать?"},
    });
}

namespace {

// Each key is 0x20000 plus the dialog id: IDD_STEP1, 1200 or 0x4B0, gives 0x204B0. A new dialog
// needs its own row here.
const plat::HelpContextTable kHelp({
    {0x20000 + rastigon::IDD_STEP1, "kalibrovka_HMULT.html#step1"},
    {0x20000 + rastigon::IDD_STEP2, "kalibrovka_HMULT.html#step2"},
    {0x20000 + rastigon::IDD_STEP3, "kalibrovka_HMULT.html#run"},
    {0x20000 + rastigon::IDD_OUTPUT, "kalibrovka_HMULT.html#reading"},
}, "rastigon");

}  // namespace
