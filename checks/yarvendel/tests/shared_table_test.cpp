// Yarvendel's rows of the tables every check program runs: its protocol files in the test process,
// and its start beside the real host from the host's tree ("Special" entry 6), with a recent
// protocol.
#include "ProgramStartTests.h"
#include "ProtocolFileTests.h"

#include "YarvendelApp.h"
#include "YarvendelProfile.h"

namespace yarvendel_table_test {

struct YarvendelProtocol {
    using App = yarvendel::CYarvendelApp;
    static constexpr char kNotItsArchive[] = " не архив ROR-O - передатчик или поврежден";
    static constexpr char kOpenFilter[] = "Файлы RORO ПРД(*.Yarvendel)|*.Yarvendel|Все файлы (*.*)|*.*||";
    static constexpr char kSaveFilter[] = "Файлы RORO ПРД(*.Yarvendel)|*.Yarvendel|Все файлы (*.*)|*.*||";
    static constexpr char kInstrumentTitle[] = "Земил ВЧ проверка и настройка (прибор-5, протокол -t.Yarvendel)";
    static constexpr char kDemoTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -t.Yarvendel)";
    static constexpr char kNewTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)";
};

struct YarvendelStart {
    static const CCheckProfile& Profile() { return yarvendel::YarvendelProfile(); }
    static constexpr int kSpecialEntry = 6;
    static constexpr const char* kProgram = YARVENDEL_PATH;
    static constexpr char kStartedTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -start.Yarvendel)";
};

}  // namespace yarvendel_table_test

INSTANTIATE_TYPED_TEST_SUITE_P(Yarvendel, ProtocolFile, yarvendel_table_test::YarvendelProtocol);
INSTANTIATE_TYPED_TEST_SUITE_P(Yarvendel, ProgramStart, yarvendel_table_test::YarvendelStart);
