// Brennik's rows of the tables every check program runs: its protocol files in the test process,
// and its start beside the real host from the host's tree ("Special" entry 10), with a recent
// protocol.
#include "ProgramStartTests.h"
#include "ProtocolFileTests.h"

#include "BrennikApp.h"
#include "BrennikProfile.h"

namespace brennik_table_test {

struct BrennikProtocol {
    using App = brennik::CBrennikApp;
    static constexpr char kNotItsArchive[] = " на архив ПВЗУ или поврежден";
    static constexpr char kOpenFilter[] = "Файлы ПВЗУ(*.Brennik)|*.Brennik|Все файлы (*.*)|*.*||";
    static constexpr char kSaveFilter[] = "Файлы ПВЗУ(*.Brennik)|*.Brennik|Все файлы (*.*)|*.*||";
    static constexpr char kInstrumentTitle[] = "Земил ВЧ проверка и настройка (прибор-5, протокол -t.Brennik)";
    static constexpr char kDemoTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -t.Brennik)";
    static constexpr char kNewTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)";
};

struct BrennikStart {
    static const CCheckProfile& Profile() { return brennik::BrennikProfile(); }
    static constexpr int kSpecialEntry = 10;
    static constexpr const char* kProgram = BRENNIK_PATH;
    static constexpr char kStartedTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -start.Brennik)";
};

}  // namespace brennik_table_test

INSTANTIATE_TYPED_TEST_SUITE_P(Brennik, ProtocolFile, brennik_table_test::BrennikProtocol);
INSTANTIATE_TYPED_TEST_SUITE_P(Brennik, ProgramStart, brennik_table_test::BrennikStart);
