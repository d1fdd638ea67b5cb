// Wistrop's connection schemes: what the instrument is wired to for each check of the ПВЗЛ,
// the older model's picture first, the newer one's second.
#include "WistropSchemes.h"

#include "ZemilMessages.h"

namespace {

// The links to the transmitter's output and the receiver's input, kept here so that the schemes
// using them word them alike. The scheme of check 144 spells out its transmitter link in place, so
// a new wording here has to be repeated there.
constexpr CSchemeLink kTransmitterOut = {"ВЧ мультиметр", "Выход ПРД (линия)", UM_HFMULT};
constexpr CSchemeLink kGeneratorIn = {"ВЧ генератор", "Вход ПРМ (линия)", UM_HFGEN};
// Check 140 joins this link with kGeneratorIn and a selective voltmeter, so three instruments meet
// at the one receiver input.
constexpr CSchemeLink kInputVoltage = {"ВЧ мультиметр", "Вход ПРМ (линия)", UM_HFMULT};

// The older model's number comes first here, while Sheet() in WistropChecks.cpp takes the newer
// one first: check 135 is 284, 255 here and 255, 284 there. Both are plain unsigned numbers, so
// the compiler accepts a swapped pair, and each model would then get the other's picture.
CSchemeDrawing Scheme(unsigned older, unsigned newer, const char* title, std::vector<CSchemeLink> links,
                      const char* note)
{
    return {older, newer, title, std::move(links), note, 500, 300};
}

}  // namespace

// One scheme for each check from 135 to 144, in the order of the checks; the sheets of 132 to 134
// pass 0 for both pictures and have none. The list is built at the first call and lives until the
// program ends, so a caller may keep the reference.
const std::vector<CSchemeDrawing>& WistropSchemes()
{
    // A link with only two texts, such as the common wire to the case or the cable to its filter,
    // names no instrument message and leaves that field at its default.
    static const std::vector<CSchemeDrawing> schemes = {
        Scheme(284, 255, "Проверка частоты настройки ЛФ",
               {{"ВЧ генератор", "Вход ЛФ", UM_HFGEN}, {"ВЧ мультиметр", "Выход ЛФ", UM_HFMULT}},
               "Частота генератора подстраивается до наибольшего напряжения на выходе ЛФ"),
        Scheme(278, 256, "Проверка выходных напряжений блоков питания ПП и ПК",
               {{"НЧ мультиметр", "Гнезда БП ПП и ПК", UM_LFMULT},
                {"Реле К1", "Цепь пуска ПРД", UM_RELAYS},
                {"Общий провод", "Корпус"}},
               "Напряжения блоков питания по очереди, по подсказке страницы"),
        Scheme(285, 258, "Проверка частоты передатчика", {kTransmitterOut},
               "Передатчик пущен; частота и напряжение на выходе ПРД"),
        Scheme(277, 259, "Проверка выходной мощности передатчика",
               {kTransmitterOut, {"ВЧ мультиметр, I", "Нагрузка 75 Ом", UM_HFMULT}},
               "Ток и напряжение на нагрузке по цепям УПР1, УПР2, УПР3"),
        Scheme(282, 263, "Проверка хар-ки фильтра приемника",
               {kGeneratorIn, {"ВЧ мультиметр", "Выход фильтра приемника", UM_HFMULT}},
               "Частота генератора проходит полосу фильтра; мультиметр на его выходе"),
        Scheme(283, 250, "Проверка хар-ки чувствительности и вх. сопротивления приемника",
               {kGeneratorIn, kInputVoltage, {"Селективный вольтметр", "Вход ПРМ (линия)", UM_SELV},
                {"НЧ мультиметр", "Выход ПРМ", UM_LFMULT}},
               "Уровень генератора повышается до срабатывания приемника"),
        Scheme(281, 252, "Проверка характеристики манипуляции",
               {{"НЧ генератор", "Вход манипуляции", UM_LFGEN}, {"НЧ мультиметр", "Выход ПРМ", UM_LFMULT},
                {"Дискретный вход D1", "Реле манипуляции", UM_RELAYS}},
               "Ток манипуляции по ступеням"),
        Scheme(279, 254, "Проверка затухания ВЧ кабеля и фильтра присоединения",
               {{"ВЧ мультиметр", "Начало ВЧ кабеля", UM_HFMULT}, {"Кабель", "Фильтр присоединения"}},
               "Напряжения в начале и в конце кабеля"),
        Scheme(276, 257, "Проверка Zвх ВЧ кабеля",
               {{"ВЧ мультиметр", "Вход ВЧ кабеля", UM_HFMULT}, {"Кабель", "Фильтр присоединения"}},
               "Напряжение и ток на входе кабеля"),
        Scheme(280, 262, "Проверка затухания ВЧ канала",
               {{"ВЧ мультиметр", "Выход ПРД (линия)", UM_HFMULT},
                {"Селективный вольтметр", "Вход ПРМ (линия)", UM_SELV}},
               "Уровень своего передатчика или передатчика другого конца линии"),
    };
    return schemes;
}
