// Quilbrex's rows of the tables every check program runs: its protocol files in the test process,
// and its start beside the real host from the host's tree ("Special" entry 2), with a recent
// protocol.
#include "ProgramStartTests.h"
#include "ProtocolFileTests.h"

#include "QuilbrexApp.h"
#include "QuilbrexProfile.h"

namespace quilbrex_table_test {

struct QuilbrexProtocol {
    using App = quilbrex::CQuilbrexApp;
    static constexpr char kNotItsArchive[] = " не архив ROR-O - приемник или поврежден";
    static constexpr char kOpenFilter[] = "Файлы RORO ПРМ(*.Quilbrex)|*.Quilbrex|Все файлы (*.*)|*.*||";
    static constexpr char kSaveFilter[] = "Файлы RORO ПРМ(*.Quilbrex)|*.Quilbrex|Все файлы (*.*)|*.*||";
    static constexpr char kInstrumentTitle[] = "Земил ВЧ проверка и настройка (прибор-5, протокол -t.Quilbrex)";
    static constexpr char kDemoTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -t.Quilbrex)";
    static constexpr char kNewTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)";
};

struct QuilbrexStart {
    static const CCheckProfile& Profile() { return quilbrex::QuilbrexProfile(); }
    static constexpr int kSpecialEntry = 2;
    static constexpr const char* kProgram = QUILBREX_PATH;
    static constexpr char kStartedTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -start.Quilbrex)";
};

}  // namespace quilbrex_table_test

INSTANTIATE_TYPED_TEST_SUITE_P(Quilbrex, ProtocolFile, quilbrex_table_test::QuilbrexProtocol);
INSTANTIATE_TYPED_TEST_SUITE_P(Quilbrex, ProgramStart, quilbrex_table_test::QuilbrexStart);
