// Kestrubal's strings and its help topics.
#include "KestrubalIds.h"
#include "SelVCalibrationRun.h"
#include "platform/help.h"
#include "platform/resources.h"

// Supplies the plug-in's Russian tooltip strings and the table that ties its dialogs to sections
// of one help page.
ZEMIL_RESOURCES(kestrubal, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {kestrubal::IDS_GRID_TIP, "Выберите нужные пределы для калибровки"},
        {kestrubal::IDS_REPEATS_TIP, "Значение должно быть в пределах от 3 до 10"},
    });
}

namespace {

// Each key is 0x20000 plus a dialog id, so step 0 is 131072 + 1208 = 132280. A dialog given a new
// id keeps its topic only if its entry uses the same constant.
const plat::HelpContextTable kHelp({
    {0x20000 + kestrubal::IDD_STEP0, "kalibrovka_SELV_H5_3.html#step0"},
    {0x20000 + kestrubal::IDD_STEP1, "kalibrovka_SELV_H5_3.html#step1"},
    {0x20000 + kestrubal::IDD_STEP5, "kalibrovka_SELV_H5_3.html#step5"},
    {0x20000 + kestrubal::IDD_STEP5_2, "kalibrovka_SELV_H5_3.html#step5_2"},
    {0x20000 + calibframe::IDD_SELV_RUN, "kalibrovka_SELV_H5_3.html#run"},
    {0x20000 + 1207, "kalibrovka_SELV_H5_3.html#attention"},
});

}  // namespace
