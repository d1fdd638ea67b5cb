// Sabrintel's rows of the tables every check program runs: its protocol files in the test process,
// and its start beside the real host from the host's tree ("Special" entry 12), with a recent
// protocol.
#include "ProgramStartTests.h"
#include "ProtocolFileTests.h"

#include "SabrintelApp.h"
#include "SabrintelProfile.h"

namespace sabrintel_table_test {

struct SabrintelProtocol {
    using App = sabrintel::CSabrintelApp;
    static constexpr char kNotItsArchive[] = " не архив АКА-32 \"Ridu\" - передатчик или поврежден";
    static constexpr char kOpenFilter[] = "Файлы АКА_ПРД(*.AKA_PRD)|*.AKA_PRD|Все файлы (*.*)|*.*||";
    static constexpr char kSaveFilter[] = "Файлы АКА_ПРД(*.AKA_PRD)|*.AKA_PRD|Все файлы (*.*)|*.*||";
    static constexpr char kInstrumentTitle[] = "Земил ВЧ проверка и настройка (прибор-5, протокол -t.AKA_PRD)";
    static constexpr char kDemoTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -t.AKA_PRD)";
    static constexpr char kNewTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)";
};

struct SabrintelStart {
    static const CCheckProfile& Profile() { return sabrintel::SabrintelProfile(); }
    static constexpr int kSpecialEntry = 12;
    static constexpr const char* kProgram = SABRINTEL_PATH;
    static constexpr char kStartedTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -start.AKA_PRD)";
};

}  // namespace sabrintel_table_test

INSTANTIATE_TYPED_TEST_SUITE_P(Sabrintel, ProtocolFile, sabrintel_table_test::SabrintelProtocol);
INSTANTIATE_TYPED_TEST_SUITE_P(Sabrintel, ProgramStart, sabrintel_table_test::SabrintelStart);
