// The АКА receivers' connection schemes: what the instrument is wired to for each check; the
// input resistance's differs between the instrument's two models.
#include "AkaReceiverSchemes.h"

#include "AkaCommonSchemes.h"
#include "ZemilMessages.h"

namespace {

// Shared by the five pictures whose HF generator feeds the receiver's line input, so a change here
// alters all of them; 252 spells out its own link because there the generator goes to the ЛФ
// through 75 Ом.
constexpr CSchemeLink kGeneratorIn = {"ВЧ генератор", "Вход ПРМ (линия)", UM_HFGEN};
constexpr CSchemeLink kInputVoltage = {"ВЧ мультиметр", "Вход ПРМ (линия)", UM_HFMULT};

// Fills in what the plain entries have in common: no second picture number (0) and the size 500 by
// 275. The links come by value, so the shared constants are copied into each list and the list is
// then moved into the drawing.
CSchemeDrawing Scheme(unsigned id, const char* title, std::vector<CSchemeLink> links, const char* note)
{
    return {id, 0, title, std::move(links), note, 500, 275};
}

}  // namespace

const std::vector<CSchemeDrawing>& AkaReceiverSchemes()
{
    // Built once, on the first call, and kept until the program ends, so callers can hold the
    // returned reference. Numbers need to be distinct only within this table: 263 is also a
    // transmitter scheme, with other wiring. The entry 275, 276 is written out in full because
    // Scheme() would set its second number to 0.
    static const std::vector<CSchemeDrawing> schemes = {
        AkaSourceVoltagesScheme(),
        Scheme(250, "Проверка напряжений чувствительности и предупреждения",
               {kGeneratorIn, kInputVoltage, {"Дискретный вход D1 (D2)", "Контакт предупреждения", UM_RELAYS}},
               "Uч: уровень генератора повышается вручную до срабатывания ПРМ; Uпр: уровень понижается до "
               "возврата контакта предупреждения"),
        Scheme(252, "Граничные частоты команд",
               {{"ВЧ генератор", "ЛФ через 75 Ом", UM_HFGEN}, {"Дискретные входы D1, D2", "Контакты ПА блока Вых", UM_RELAYS}},
               "Частота генератора изменяется до возврата каждой команды вниз и вверх от номинала"),
        Scheme(254, "Проверка избирательности приемника", {kGeneratorIn},
               "Частота генератора подстраивается вручную до наступления ограничения в ПРМ"),
        AkaLineFilterScheme(),
        Scheme(262, "Амплитудная характеристика",
               {kGeneratorIn, {"ВЧ мультиметр, Uвх", "Вход ПРМ (линия)", UM_HFMULT},
                {"Сел. вольтметр, Uлф", "Выход ЛФ", UM_SELV}, {"НЧ мультиметр, Uвч", "Выход усилителя", UM_LFMULT}},
               "Uлф и Uвч при каждом входном уровне Uвх"),
        Scheme(263, "Параметры команд",
               {kGeneratorIn, {"Дискретные входы D1...D16", "Выходы команд", UM_RELAYS},
                {"Миллисекундомер", "Выход команды", UM_STOPWATCH}},
               "Время от подачи частоты команды до срабатывания ее выхода"),
        {275, 276, "Характеристика Rвх ЛФ",
         {kGeneratorIn, {"Селективный вольтметр, U", "Вход ЛФ", UM_SELV}, {"ВЧ мультиметр, I", "Вход ЛФ", UM_HFMULT}},
         "Rвх = U / I на каждой частоте", 500, 275},
        AkaInputResistanceRowsScheme(),
        AkaChannelFilterScheme(),
        AkaInputFilterScheme(),
        AkaHfFilterScheme(),
        AkaReceivePathScheme(),
        AkaStabilisersScheme(),
        AkaStabiliserScheme(),
        AkaFilter312Scheme(),
        AkaDiscriminatorScheme(),
    };
    return schemes;
}
