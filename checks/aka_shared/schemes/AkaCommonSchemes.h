// The connection schemes every АКА program draws alike: the source voltages under the LF
// multimeter's probes, and the line filter between the HF generator's R1 and the load R2.
#pragma once

#include "SchemeDrawing.h"
#include "ZemilMessages.h"

inline CSchemeDrawing AkaSourceVoltagesScheme()
{
    return {255, 0, "Напряжения источников", {{"НЧ мультиметр", "Контрольные точки", UM_LFMULT}},
            "Щупы НЧ мультиметра на контрольной точке каждого источника; источник -12 В измеряется с обратной "
            "полярностью щупов",
            500, 275};
}

inline CSchemeDrawing AkaLineFilterScheme()
{
    return {259, 0, "Проверка линейного фильтра",
            {{"ВЧ генератор", "ЛФ: ВХ1/ВХ2 через R1", UM_HFGEN},
             {"Селективный вольтметр", "Выход ВЧ генератора (U2)", UM_SELV},
             {"ВЧ мультиметр", "ЛФ: нагрузка R2 (U1)", UM_HFMULT}},
            "Переключатель ЛИН-75 фильтра в положение 75, если вместо R2 включен эквивалент Rэкв",
            500, 275};
}
