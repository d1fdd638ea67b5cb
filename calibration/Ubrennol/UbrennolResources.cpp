// Ubrennol's strings and its help topics.
#include "SelVCalibrationRun.h"
#include "UbrennolIds.h"
#include "platform/help.h"
#include "platform/resources.h"

// Supplies the Russian texts of the run dialog, keyed by the ids of its grid and repeat controls,
// and ties Ubrennol's dialogs to sections of one help page.
ZEMIL_RESOURCES(ubrennol, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {calibframe::IDC_RUN_GRID, "Выберите нужные пределы для калибровки"},
        {calibframe::IDC_RUN_REPEATS, "Значение должно быть в пределах от 3 до 10"},
    });
}

namespace {

// Keys are 0x20000 plus the dialog id: step 1, 1200, becomes 0x204B0.
const plat::HelpContextTable kHelp({
    {0x20000 + ubrennol::IDD_STEP1, "kalibrovka_SELV.html#step1"},
    {0x20000 + ubrennol::IDD_STEP2, "kalibrovka_SELV.html#step2"},
    {0x20000 + calibframe::IDD_SELV_RUN, "kalibrovka_SELV.html#run"},
    {0x20000 + ubrennol::IDD_OUTPUT, "kalibrovka_SELV.html#reading"},
    {0x20000 + ubrennol::IDD_ATTENTION, "kalibrovka_SELV.html#attention"},
}, "ubrennol");

}  // namespace
