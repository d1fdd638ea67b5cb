// The utility library's own string table.
#include "platform/resources.h"

ZEMIL_RESOURCES(tessaprim, plat::ModuleKind::library)
{
    resources.Strings(plat::Language::russian,
                      {{61715, "Пожалуйста, введите число между %1 и %2."}});
}
