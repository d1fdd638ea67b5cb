// Varquent's strings and its help topics.
#include "VarquentIds.h"
#include "platform/help.h"
#include "platform/resources.h"

// Registers the grid's Russian tip under the varquent module and ties the dialogs to their help
// topics.
ZEMIL_RESOURCES(varquent, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {varquent::IDS_GRID_TIP, "Выберите нужные пределы для калибровки"},
    });
}

namespace {

// 0x20000 is the base MFC adds to a dialog id to form its help context, so dialog 1203 is looked
// up as 0x204B3.
const plat::HelpContextTable kHelp({
    {0x20000 + varquent::IDD_OUTPUT_CHOICE, "kalibrovka_HGEN.html#1200"},
    {0x20000 + varquent::IDD_SCHEME, "kalibrovka_HGEN.html#1201"},
    {0x20000 + varquent::IDD_RUN, "kalibrovka_HGEN.html#1203"},
    {0x20000 + varquent::IDD_ADJUSTMENT, "kalibrovka_HGEN.html#1206"},
});

}  // namespace
