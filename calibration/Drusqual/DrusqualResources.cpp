// Drusqual's strings and its help topics.
#include "DrusqualIds.h"
#include "platform/help.h"
#include "platform/resources.h"

// Registers the grid's tip and ties the five dialogs to their help anchors. The keys are 0x20000
// plus the ids from DrusqualIds.h, so renumbering a dialog there moves its help key with it.
ZEMIL_RESOURCES(drusqual, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {drusqual::IDS_GRID_TIP, "Выберите нужные пределы для калибровки"},
    });
}

namespace {

const plat::HelpContextTable kHelp({
    {0x20000 + drusqual::IDD_RANGE_CHOICE, "kalibrovka_LGEN.html#1200"},
    {0x20000 + drusqual::IDD_SCHEME, "kalibrovka_LGEN.html#1201"},
    {0x20000 + drusqual::IDD_RUN_5V, "kalibrovka_LGEN.html#1203"},
    {0x20000 + drusqual::IDD_ADJUSTMENT, "kalibrovka_LGEN.html#1206"},
    {0x20000 + drusqual::IDD_RUN_75V, "kalibrovka_LGEN.html#1209"},
});

}  // namespace
