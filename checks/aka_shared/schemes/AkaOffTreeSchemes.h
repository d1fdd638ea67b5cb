// The connection schemes of the checks every АКА program opens off its tree alike: the receive
// path's response, the supply unit's stabilisers, the Ф 3,12 filter and the discriminator.
#pragma once

#include "SchemeDrawing.h"
#include "ZemilMessages.h"

inline CSchemeDrawing AkaReceivePathScheme()
{
    return {270, 0, "Частотная характеристика тракта приема",
            {{"ВЧ генератор", "Вход ВЧ тракта приема", UM_HFGEN},
             {"ВЧ мультиметр", "Вход ВЧ тракта приема", UM_HFMULT},
             {"НЧ мультиметр", "Выход НЧ тракта приема", UM_LFMULT}},
            "Осциллограф на выходе НЧ: уровень генератора повышают стрелками до двустороннего ограничения",
            500, 275};
}

inline CSchemeDrawing AkaStabilisersScheme()
{
    return {271, 0, "Напряжения блока питания и стабилизаторов",
            {{"НЧ мультиметр", "СТАБ 1...4: Гн1 - Гн2", UM_LFMULT}, {"Общий", "БП: общий"}},
            "Напряжение питания БП (220, 176, 242 В) устанавливают по сообщению программы",
            500, 275};
}

inline CSchemeDrawing AkaStabiliserScheme()
{
    return {272, 0, "Напряжение стабилизатора",
            {{"НЧ мультиметр", "СТАБ: Гн1 - Гн2", UM_LFMULT}, {"Общий", "БП: общий"}},
            "Напряжение питания БП (220, 176, 242 В) устанавливают по сообщению программы",
            500, 275};
}

inline CSchemeDrawing AkaFilter312Scheme()
{
    return {273, 0, "Частотная характеристика фильтра Ф 3,12",
            {{"НЧ генератор", "Ф 3,12: Гн1 - Гн2", UM_LFGEN}, {"НЧ мультиметр", "Ф 3,12: Гн1 - Гн3", UM_LFMULT}},
            "Генератор выдает 2 В; затухание по показанию НЧ мультиметра (переменное напряжение)", 500, 275};
}

inline CSchemeDrawing AkaDiscriminatorScheme()
{
    return {274, 0, "Частотная характеристика дискриминатора",
            {{"НЧ генератор", "Входы П1/1 - П1/2", UM_LFGEN},
             {"НЧ мультиметр", "Гнезда 1-6, затем 1-2", UM_LFMULT}},
            "Генератор выдает 1,4 В; полярность щупов меняют по сообщению программы", 500, 275};
}
