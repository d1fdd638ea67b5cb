// The transmitters' connection schemes: what the instrument is wired to for each check, the same
// for both instrument models unless a check has a picture for each. The alarm's meter and input
// are read by the user, no page drives them.
#include "AkaTransmitterSchemes.h"

#include "AkaCommonSchemes.h"
#include "ZemilMessages.h"

const std::vector<CSchemeDrawing>& AkaTransmitterSchemes()
{
    static const std::vector<CSchemeLink> kAlarmLinks = {{"НЧ мультиметр", "Выход усилителя (КЧ, КОМ)"},
                                                         {"Вход D1", "Сигнализация (предупр.)"}};
    static const char* const kAlarmNote =
        "Уровень выхода снижают регуляторами КЧ и КОМ до срабатывания сигнализации и записывают вручную";
    static const std::vector<CSchemeDrawing> schemes = {
        AkaSourceVoltagesScheme(),
        AkaLineFilterScheme(),
        {263, 0, "Напряжения включения команд",
         {{"НЧ генератор, повыш.", "Вход команды (50 Гц)", UM_LFGEN},
          {"НЧ мультиметр", "Вход команды", UM_LFMULT},
          {"Вход D1 / D2", "Контакт передатчика", UM_RELAYS}},
         "НЧ генератор подает на вход команды 50 Гц через повышающий трансформатор прибора",
         500, 275},
        {276, 0, "Уровни внеполосных излучений",
         {{"Селективный вольтметр", "Выход ВЧ (75 Ом)", UM_SELV}},
         "Передатчик в режиме теста выдает сигнал закладки (КЧ1 или ПА1); выход нагружен на 75 Ом",
         500, 275},
        {250, 0, "Параметры передачи команд",
         {{"ВЧ мультиметр", "Выход ВЧ (частота)", UM_HFMULT},
          {"Селективный вольтметр", "Выход ВЧ (уровень)", UM_SELV}},
         "Выход передатчика нагружен на 75 Ом; передатчик в режиме теста выдает сигнал выбранной строки",
         500, 275},
        {277, 252, "Проверка сигнализации", kAlarmLinks, kAlarmNote, 500, 275},
        // The 32-channel transmitter's alarm scheme for the older model (277 is its newer one).
        {278, 0, "Проверка сигнализации", kAlarmLinks, kAlarmNote, 500, 275},
        {254, 275, "Выходная мощность",
         {{"ВЧ мультиметр", "Линия 75 Ом: U и I", UM_HFMULT}},
         "Ток линии через вход I ВЧ мультиметра, напряжение между выходом передатчика и корпусом",
         500, 275},
        AkaInputResistanceRowsScheme(),
        {266, 0, "Проверка несущих частот", {{"ВЧ мультиметр", "Плата НЕС: гнезда 3-4, 6-7", UM_HFMULT}},
         "Мультиметр переключают на гнезда, которые называет проверка; время прогрева термостата 10 минут",
         500, 275},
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
