// Bristmere's strings and its help topics.
#include "platform/help.h"
#include "platform/resources.h"

// Registers the Russian tip that the adjustment looks up as 1115, and ties dialogs 1201 to 1203 to
// help anchors, each keyed by 0x20000 plus the dialog id.
ZEMIL_RESOURCES(bristmere, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {1115, "Изменяя коэффициент добейтесь,\nна выходе НЧ генератора необходимой\nчастоты по показаниям образцового прибора"},
    });
}

namespace {

const plat::HelpContextTable kHelp({
    {0x20000 + 1201, "kalibrovka_ZGEN_LO.html#1201"},
    {0x20000 + 1202, "kalibrovka_ZGEN_LO.html#1202"},
    {0x20000 + 1203, "kalibrovka_ZGEN_LO.html#1203"},
}, "bristmere");

}  // namespace
