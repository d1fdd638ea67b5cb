// Dolvarest's string table, Russian and English.
#include "platform/resources.h"

// Registers one string in both languages under id 107, the same number as IDD_DIGINOUT.
ZEMIL_RESOURCES(dolvarest, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {107, "ЗЕМИЛ-ВЧ - Цифровые входы\\выходы"},
    });
    resources.Strings(plat::Language::english, {
        {107, "ZEMIL-HF - Binary inputs/outputs"},
    });
}
