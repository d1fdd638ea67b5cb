// Irsellane's string table and menu, Russian and English.
#include "MultimeterWnd.h"
#include "platform/resources.h"

ZEMIL_RESOURCES(irsellane, plat::ModuleKind::plugin)
{
    instr::CMultimeterWnd::AddPartResources(resources, 1119);
    resources.Strings(plat::Language::russian, {{102, "ЗЕМИЛ ВЧ-ВЧ мультиметр"}});
    resources.Strings(plat::Language::english, {{102, "ZEMIL-HF - HF Multimeter"}});
}
