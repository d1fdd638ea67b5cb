// Caldrovin's connection schemes: what the instrument is wired to for each check, the same for
// both instrument models.
#include "CaldrovinSchemes.h"

#include "ZemilMessages.h"

const std::vector<CSchemeDrawing>& CaldrovinSchemes()
{
    static const std::vector<CSchemeDrawing> schemes = {
        {255, 0, "Напряжения источников", {{"НЧ мультиметр", "Контрольные точки", UM_LFMULT}},
         "Щупы НЧ мультиметра на контрольной точке каждого источника; источник -12 В измеряется с обратной "
         "полярностью щупов",
         500, 275},
    };
    return schemes;
}
