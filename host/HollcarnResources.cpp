// The host's string table.
#include "platform/resources.h"

ZEMIL_RESOURCES(hollcarn, plat::ModuleKind::program)
{
    resources.Strings(plat::Language::russian, {
        {214, "Гормедин  "},
    });
}
