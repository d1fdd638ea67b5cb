// The connection schemes every АКА program draws alike: the source voltages under the LF
// multimeter's probes, the line filter between the HF generator's R1 and the load R2, and those
// of the checks no tree item offers (the line filter's input resistance under the HF multimeter,
// the three filters between the HF generator and the selective voltmeter, the receive path's
// response, the supply unit's stabilisers, the Ф 3,12 filter and the discriminator).
#pragma once

#include "SchemeDrawing.h"
#include "ZemilMessages.h"

// Builds fixed descriptions of how the instruments are connected for each check: a title, rows
// that pair an instrument with its connection point, a note for the user and the drawing's size.
// The functions hold no state and do not call each other, so one scheme can be edited without
// touching the rest. They are inline because the header may be included in several sources.
inline CSchemeDrawing AkaSourceVoltagesScheme()
{
    return {255, 0, "Напряжения источников", {{"НЧ мультиметр", "Контрольные точки", UM_LFMULT}},
            "Щупы НЧ мультиметра на контрольной точке каждого источника; источник -12 В измеряется с обратной "
            "полярностью щупов",
            500, 275};
}

// The two voltages named here, U2 at the generator's output and U1 across R2, match the selective
// voltmeter and HF multimeter readings that LineFilterAttenuation takes.
inline CSchemeDrawing AkaLineFilterScheme()
{
    return {259, 0, "Проверка линейного фильтра",
            {{"ВЧ генератор", "ЛФ: ВХ1/ВХ2 через R1", UM_HFGEN},
             {"Селективный вольтметр", "Выход ВЧ генератора (U2)", UM_SELV},
             {"ВЧ мультиметр", "ЛФ: нагрузка R2 (U1)", UM_HFMULT}},
            "Переключатель ЛИН-75 фильтра в положение 75, если вместо R2 включен эквивалент Rэкв",
            500, 275};
}

// The HF multimeter has two rows with the same instrument constant, one for each quantity. The
// resistance is their quotient: 7.5 V at 0.1 A is 75 Ohm.
inline CSchemeDrawing AkaInputResistanceRowsScheme()
{
    return {258, 0, "Характеристика Rвх ЛФ",
            {{"ВЧ генератор", "ЛФ: ЛИН через вход I", UM_HFGEN},
             {"ВЧ мультиметр, I", "Цепь генератора", UM_HFMULT},
             {"ВЧ мультиметр, U", "ЛФ: ЛИН - корпус", UM_HFMULT}},
            "Ток генератора через вход I ВЧ мультиметра, напряжение между зажимом ЛИН и корпусом: R = U / I",
            500, 275};
}

// The generator and the voltmeter sit on opposite sides of the filter, at terminals 1, 2 and 3, 4.
inline CSchemeDrawing AkaChannelFilterScheme()
{
    return {267, 0, "Частотная характеристика фильтра Фкан",
            {{"ВЧ генератор (150 Ом)", "Фкан: зажимы 1, 2", UM_HFGEN},
             {"Селективный вольтметр", "Фкан: зажимы 3, 4", UM_SELV}},
            "Генератор выдает 3 В; затухание в шести точках около несущей fнес1", 500, 275};
}

// The 75 Ohm belong to both ends, the generator's row and the voltmeter's. The note's span of ±15
// kHz is 30 kHz in all.
inline CSchemeDrawing AkaInputFilterScheme()
{
    return {268, 0, "Частотная характеристика фильтра Фвх",
            {{"ВЧ генератор (75 Ом)", "Фвх: Ш1, Ш7", UM_HFGEN},
             {"Селективный вольтметр", "Фвх: Ш14 через 75 Ом", UM_SELV}},
            "Генератор выдает 5 В; частота проходит ±15 кГц около середины рабочих частот", 500, 275};
}

// Here the load is on the output, so the voltmeter's row names it along with the contacts.
inline CSchemeDrawing AkaHfFilterScheme()
{
    return {269, 0, "Частотная характеристика фильтра ПФВЧ-1",
            {{"ВЧ генератор (75 Ом)", "ПФВЧ-1: Ш1", UM_HFGEN},
             {"Селективный вольтметр", "ПФВЧ-1: Ш7, Ш14 (75 Ом)", UM_SELV}},
            "Генератор 2 В, выход нагружен на 75 Ом; частота проходит полосу около Fрабн", 500, 275};
}

// The HF multimeter shares the generator's point and shows the level going in, while the LF
// multimeter reads what comes out.
inline CSchemeDrawing AkaReceivePathScheme()
{
    return {270, 0, "Частотная характеристика тракта приема",
            {{"ВЧ генератор", "Вход ВЧ тракта приема", UM_HFGEN},
             {"ВЧ мультиметр", "Вход ВЧ тракта приема", UM_HFMULT},
             {"НЧ мультиметр", "Выход НЧ тракта приема", UM_LFMULT}},
            "Осциллограф на выходе НЧ: уровень генератора повышают стрелками до двустороннего ограничения",
            500, 275};
}

// "Общий" is a wire and not an instrument, so its row carries no instrument constant.
inline CSchemeDrawing AkaStabilisersScheme()
{
    return {271, 0, "Напряжения блока питания и стабилизаторов",
            {{"НЧ мультиметр", "СТАБ 1...4: Гн1 - Гн2", UM_LFMULT}, {"Общий", "БП: общий"}},
            "Напряжение питания БП (220, 176, 242 В) устанавливают по сообщению программы",
            500, 275};
}

// The variant for a single stabiliser: same common wire and supply note as above, but no
// stabiliser numbers in the row.
inline CSchemeDrawing AkaStabiliserScheme()
{
    return {272, 0, "Напряжение стабилизатора",
            {{"НЧ мультиметр", "СТАБ: Гн1 - Гн2", UM_LFMULT}, {"Общий", "БП: общий"}},
            "Напряжение питания БП (220, 176, 242 В) устанавливают по сообщению программы",
            500, 275};
}

// Generator and multimeter share socket Гн1; the multimeter's other probe goes to Гн3, not to the
// generator's Гн2.
inline CSchemeDrawing AkaFilter312Scheme()
{
    return {273, 0, "Частотная характеристика фильтра Ф 3,12",
            {{"НЧ генератор", "Ф 3,12: Гн1 - Гн2", UM_LFGEN}, {"НЧ мультиметр", "Ф 3,12: Гн1 - Гн3", UM_LFMULT}},
            "Генератор выдает 2 В; затухание по показанию НЧ мультиметра (переменное напряжение)", 500, 275};
}

// The multimeter's row gives two positions in order, sockets 1-6 first and then 1-2.
inline CSchemeDrawing AkaDiscriminatorScheme()
{
    return {274, 0, "Частотная характеристика дискриминатора",
            {{"НЧ генератор", "Входы П1/1 - П1/2", UM_LFGEN},
             {"НЧ мультиметр", "Гнезда 1-6, затем 1-2", UM_LFMULT}},
            "Генератор выдает 1,4 В; полярность щупов меняют по сообщению программы", 500, 275};
}
