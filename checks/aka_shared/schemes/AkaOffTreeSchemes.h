// The connection schemes of the АКА checks no tree offers, drawn alike in every program that has
// them: the line filter's input resistance under the HF multimeter, the carrier board's sockets
// (the transmitters'), and the three filters between the HF generator and the selective
// voltmeter.
#pragma once

#include "SchemeDrawing.h"
#include "ZemilMessages.h"

inline CSchemeDrawing AkaInputResistanceRowsScheme()
{
    return {258, 0, "Характеристика Rвх ЛФ",
            {{"ВЧ генератор", "ЛФ: ЛИН через вход I", UM_HFGEN},
             {"ВЧ мультиметр, I", "Цепь генератора", UM_HFMULT},
             {"ВЧ мультиметр, U", "ЛФ: ЛИН - корпус", UM_HFMULT}},
            "Ток генератора через вход I ВЧ мультиметра, напряжение между зажимом ЛИН и корпусом: R = U / I",
            500, 275};
}

inline CSchemeDrawing AkaCarrierScheme()
{
    return {266, 0, "Проверка несущих частот", {{"ВЧ мультиметр", "Плата НЕС: гнезда 3-4, 6-7", UM_HFMULT}},
            "Мультиметр переключают на гнезда, которые называет проверка; время прогрева термостата 10 минут",
            500, 275};
}

inline CSchemeDrawing AkaChannelFilterScheme()
{
    return {267, 0, "Частотная характеристика фильтра Фкан",
            {{"ВЧ генератор (150 Ом)", "Фкан: зажимы 1, 2", UM_HFGEN},
             {"Селективный вольтметр", "Фкан: зажимы 3, 4", UM_SELV}},
            "Генератор выдает 3 В; затухание в шести точках около несущей fнес1", 500, 275};
}

inline CSchemeDrawing AkaInputFilterScheme()
{
    return {268, 0, "Частотная характеристика фильтра Фвх",
            {{"ВЧ генератор (75 Ом)", "Фвх: Ш1, Ш7", UM_HFGEN},
             {"Селективный вольтметр", "Фвх: Ш14 через 75 Ом", UM_SELV}},
            "Генератор выдает 5 В; частота проходит ±15 кГц около середины рабочих частот", 500, 275};
}

inline CSchemeDrawing AkaHfFilterScheme()
{
    return {269, 0, "Частотная характеристика фильтра ПФВЧ-1",
            {{"ВЧ генератор (75 Ом)", "ПФВЧ-1: Ш1", UM_HFGEN},
             {"Селективный вольтметр", "ПФВЧ-1: Ш7, Ш14 (75 Ом)", UM_SELV}},
            "Генератор выдает 2 В; выход нагружен на 75 Ом; частота проходит полосу около Fрабн", 500, 275};
}
