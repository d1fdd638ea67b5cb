// Yarvendel's connection schemes: what the instrument is wired to for each check, the same for
// both instrument models.
#include "YarvendelSchemes.h"

#include "ZemilMessages.h"

const std::vector<CSchemeDrawing>& YarvendelSchemes()
{
    static const std::vector<CSchemeDrawing> schemes = {
        {250, 0, "Проверка частоты контрольного сигнала передатчика",
         {{"ВЧ мультиметр", "ВЧ-ВЫХОД (75 Ом)", UM_HFMULT}},
         "Перемычка \"ВН.НАГРУЗКА - ВЧ-ВЫХОД\" установлена, тестовый сигнал отключен (Хупр.2); ВЧ мультиметр "
         "измеряет частоту контрольного сигнала",
         500, 275},
    };
    return schemes;
}
