// The connection schemes of the twelve check programs, each drawn for its device: every title,
// note, device name and socket or terminal name fits its place at the drawing's font, so that no
// picture shows a cut label.
#include "AkaReceiverSchemes.h"
#include "AkaTransmitterSchemes.h"
#include "BrennikSchemes.h"
#include "DastrelSchemes.h"
#include "FentraspSchemes.h"
#include "GorlimbSchemes.h"
#include "MorvaneSchemes.h"
#include "QuilbrexSchemes.h"
#include "SchemeDrawing.h"
#include "WistropSchemes.h"
#include "YarvendelSchemes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scheme_texts_test {

// A name wider than its place beside the ring, and a note longer than its two lines, are found;
// the title wraps onto its second line and fits.
TEST(SchemeTexts, TheTextsWiderThanTheirPlacesAreFound)
{
    const char* longNote = "Напряжение поднимается до срабатывания реле D1 и снижается до его возврата; "
                           "источник и реле выключаются после каждой команды, при остановке и при закрытии "
                           "страницы, а показания записываются в протокол; затем схему разбирают и переходят "
                           "к следующей команде, которую называет страница, пока не пройдут все четырнадцать";
    const CSchemeDrawing drawing{1, 0, "Проверка электрических характеристик передатчика на всех командах",
                                 {{"НЧ генератор 50 Гц (через ВЧП-10)", "Вход", 0}, {"ВЧ мультиметр", "Выход ЛФ, нагрузка R2 75 Ом", 0}},
                                 longNote};
    EXPECT_EQ(ClippedSchemeTexts(drawing, "И6-DODO-DUVU"),
              (std::vector<std::string>{"НЧ генератор 50 Гц (через ВЧП-10)", "Выход ЛФ, нагрузка R2 75 Ом", longNote}));
}

TEST(SchemeTexts, EveryProgramsSchemeTextsFitTheirPlaces)
{
    const struct {
        const char* device;  // as the program's scheme generator names it
        const std::vector<CSchemeDrawing>& drawings;
    } programs[] = {
        {"ПВЗУ-М", BrennikSchemes()},           {"ПРМ АКА-32", AkaReceiverSchemes()},
        {"ПВЗУ-Е", DastrelSchemes()},           {"И6-DODO-DUVU", FentraspSchemes()},
        {"ПРМ И6-DODO-DUVU", GorlimbSchemes()}, {"ПВЗ-90", MorvaneSchemes()},
        {"ПРМ АКА-16", AkaReceiverSchemes()},   {"ПРМ ROR-O", QuilbrexSchemes()},
        {"ПРД АКА-32", AkaTransmitterSchemes()}, {"ПРД АКА-16", AkaTransmitterSchemes()},
        {"ПВЗЛ", WistropSchemes()},             {"ПРД ROR-O", YarvendelSchemes()},
    };
    for (const auto& program : programs)
        for (const CSchemeDrawing& drawing : program.drawings) {
            SCOPED_TRACE(std::string(program.device) + ", picture " + std::to_string(drawing.nOlder) + "/" +
                         std::to_string(drawing.nNewer) + " " + drawing.title);
            EXPECT_EQ(ClippedSchemeTexts(drawing, program.device), std::vector<std::string>{});
        }
}

}  // namespace scheme_texts_test
