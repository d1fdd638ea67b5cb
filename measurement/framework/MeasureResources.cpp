// The strings the wizards' shared checks and lists show, Russian and the English copy.
#include "platform/resources.h"

ZEMIL_RESOURCES(measureframe, plat::ModuleKind::library)
{
    resources.Strings(plat::Language::russian, {
        {1236, "Значение должно быть больше %1"},
        {1238, "Верхняя граница окрестности должна быть меньше %1."},
        {1239, "Нижняя граница окрестности должна быть больше %1."},
        {1286, "Авто"},
    });
    resources.Strings(plat::Language::english, {
        {1236, "The value must be greater than %1"},
        {1238, "The upper edge of the neighbourhood must be below %1."},
        {1239, "The lower edge of the neighbourhood must be above %1."},
        {1286, "Auto"},
    });
}
