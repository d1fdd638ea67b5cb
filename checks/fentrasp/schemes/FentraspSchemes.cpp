// Fentrasp's connection schemes: what the instrument is wired to for each check of the
// И6-DODO-DUVU transmitter. Where the two instrument models' pictures differ in size, each model
// has a drawing of its own (the other's picture 0).
#include "FentraspSchemes.h"

#include "ZemilMessages.h"

namespace {

// The command input energised through relay K1 from the source the instrument's DC source allows.
constexpr CSchemeLink kCommandRelay = {"Реле К1", "Вход управления (команда)", UM_RELAYS};
// This link and the DC source's end at relay K1's circuit, and kCommandRelay carries the voltage
// on to the command input, so a sheet that uses them lists all three.
constexpr CSchemeLink kLfSource = {"НЧ генератор, ВЧП-10", "Цепь реле К1", UM_LFGEN};
constexpr CSchemeLink kDcSource = {"Источник опертока", "Цепь реле К1", UM_DCSOURCE};
constexpr CSchemeLink kOutputLoad = {"НЧ мультиметр", "Выход ПРД, 600 Ом", UM_LFMULT};
// A plain wire: the instrument field is left at its default, as no device of the instrument is
// involved.
constexpr CSchemeLink kCommon = {"Общий провод", "Корпус"};
constexpr CSchemeLink kStabiliser = {"НЧ мультиметр", "Гнезда стабилизаторов", UM_LFMULT};
constexpr CSchemeLink kLineOutput = {"ВЧ мультиметр", "Выход ПРД (линия), 75 Ом", UM_HFMULT};
// The relays' search feeds the command's control input directly, the amplifier's or the DC
// source's voltage ramped, and watches the relay on D1.
constexpr const char* kControlInput = "УПР.ОБЩ - УПР.1...14";

// Shared by the two sheets that energise commands through relay K1, the frequency one and the
// duration one.
constexpr const char* kCommandNote = "Источник и реле К1 выключаются после каждой команды и при остановке";

// One drawing per model, each at its own size.
void AddPair(std::vector<CSchemeDrawing>& schemes, unsigned older, std::pair<int, int> olderSize, unsigned newer,
             std::pair<int, int> newerSize, const char* title, const std::vector<CSchemeLink>& links, const char* note)
{
    // Both width and height must match for one drawing to serve both pictures: 285 and 255 are
    // each 562 x 318 and share one, while 284 and 267 are both 500 wide but 275 and 333 high, so
    // they are split.
    if (olderSize == newerSize) {
        schemes.push_back({older, newer, title, links, note, olderSize.first, olderSize.second});
        return;
    }
    // Title, links and note are the same in both halves; only the picture number and the size
    // differ. Pictures 278 and 263 become {278, 0} at 500 x 300 and {0, 263} at 516 x 316.
    schemes.push_back({older, 0, title, links, note, olderSize.first, olderSize.second});
    schemes.push_back({0, newer, title, links, note, newerSize.first, newerSize.second});
}

// The eleven calls give seventeen drawings: five pairs of equal size take one each, the other six
// take two. In each call the older model's picture and size come first, then the newer one's;
// swapping only the numbers would draw a picture at the other model's size.
std::vector<CSchemeDrawing> MakeSchemes()
{
    std::vector<CSchemeDrawing> schemes;
    // The LF multimeter appears twice because its voltage and current inputs go to different
    // points of the inverter.
    AddPair(schemes, 285, {562, 318}, 255, {562, 318}, "Проверка электрических характеристик",
            {{"НЧ мультиметр, U", "~220 В, ВЫХ ЗГ, ВЫХ", UM_LFMULT},
             {"НЧ мультиметр, I", "Цепь нагрузки инвертора", UM_LFMULT},
             kCommon},
            "Напряжение питания 176, 220 и 242 В и состояние DODO, DUVU - по подсказке страницы");
    // The links are written out here since the shared source links lead to relay K1's circuit,
    // which this sheet bypasses. Both sources and the multimeter meet at the same control input,
    // so the meter reads the voltage the relay actually gets.
    AddPair(schemes, 278, {500, 300}, 263, {516, 316}, "Напряжение срабатывания и возврата реле",
            {{"НЧ генератор, ВЧП-10", kControlInput, UM_LFGEN},
             {"Источник опертока", kControlInput, UM_DCSOURCE},
             {"НЧ мультиметр", kControlInput, UM_LFMULT},
             {"Вход D1", "Контакт реле команды", UM_RELAYS}},
            "Напряжение поднимается до срабатывания реле (D1) и снижается до его возврата");
    AddPair(schemes, 277, {500, 300}, 264, {516, 316}, "Измерение частот и выходных напряжений",
            {kLfSource, kDcSource, kCommandRelay, kOutputLoad}, kCommandNote);
    // The same feed as the frequency sheet, with the stop-watch on the relays in place of the
    // multimeter on the output.
    AddPair(schemes, 276, {527, 325}, 265, {516, 316}, "Длительность посылки команд",
            {kLfSource, kDcSource, kCommandRelay, {"Секундомер, входы", "Реле УПР", UM_STOPWATCH}}, kCommandNote);
    AddPair(schemes, 282, {500, 275}, 266, {500, 275}, "Проверка несущих частот",
            {{"ВЧ мультиметр", "Гнезда 3-4 и 6-7 платы НЕС", UM_HFMULT}, kCommon},
            "Уровень и частота генераторов несущей; время прогрева термостата 10 минут");
    AddPair(schemes, 284, {500, 275}, 267, {500, 333}, "Частотная характеристика фильтра Фкан",
            {{"ВЧ генератор", "Вход фильтра Фкан", UM_HFGEN},
             {"Селективный вольтметр", "Выход фильтра Фкан", UM_SELV}},
            "Частота генератора проходит полосу фильтра");
    AddPair(schemes, 281, {501, 373}, 273, {500, 331}, "Проверка избирательности ЛФ",
            {{"ВЧ генератор", "Вход ЛФ (R1)", UM_HFGEN}, {"ВЧ мультиметр", "Выход ЛФ (нагрузка R2)", UM_HFMULT}},
            "Затухание фильтра на семи частотах вокруг середины полосы передачи");
    AddPair(schemes, 283, {502, 398}, 269, {500, 308}, "Частотная характеристика фильтра ПФВЧ-1",
            {{"ВЧ генератор", "Вход фильтра ПФВЧ-1", UM_HFGEN},
             {"Селективный вольтметр", "Выход фильтра ПФВЧ-1", UM_SELV}},
            "Частота генератора проходит полосу фильтра");
    AddPair(schemes, 280, {500, 275}, 270, {500, 275}, "Проверка выходной мощности передатчика",
            {{"НЧ генератор", "Вход модулятора", UM_LFGEN}, kLineOutput},
            "Напряжение на нагрузке 75 Ом");
    // This sheet and the next have the same wiring and note; only the picture numbers and the unit
    // named in the title tell them apart, so the numbers must stay with their title.
    AddPair(schemes, 275, {500, 275}, 274, {500, 275}, "Проверка напряжений блока питания и стабилизаторов (DODO)",
            {kStabiliser, kCommon}, "Напряжение питания 220, 176 и 242 В - по подсказке страницы");
    AddPair(schemes, 279, {500, 275}, 271, {500, 275}, "Проверка напряжений блока питания и стабилизаторов (DUVU)",
            {kStabiliser, kCommon}, "Напряжение питания 220, 176 и 242 В - по подсказке страницы");
    return schemes;
}

}  // namespace

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid and later calls give the same drawings. Initialisation of a local static is also
// safe when two threads make the first call together.
const std::vector<CSchemeDrawing>& FentraspSchemes()
{
    static const std::vector<CSchemeDrawing> schemes = MakeSchemes();
    return schemes;
}
