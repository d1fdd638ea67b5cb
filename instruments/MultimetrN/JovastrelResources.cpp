// Jovastrel's string table and menu, Russian and English.
#include "MultimeterWnd.h"
#include "platform/resources.h"

ZEMIL_RESOURCES(jovastrel, plat::ModuleKind::plugin)
{
    instr::CMultimeterWnd::AddPartResources(resources, 1108);
    resources.Strings(plat::Language::russian, {{104, "ЗЕМИЛ-ВЧ - НЧ мультиметр"}});
    resources.Strings(plat::Language::english, {{104, "ZEMIL-HF - LF multimeter"}});
}
