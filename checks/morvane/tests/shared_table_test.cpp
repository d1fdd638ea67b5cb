// Morvane's rows of the tables every check program runs: its protocol files in the test process,
// and its start beside the real host from the host's tree ("Special" entry 1), with a recent
// protocol.
#include "ProgramStartTests.h"
#include "ProtocolFileTests.h"

#include "MorvaneApp.h"
#include "MorvaneProfile.h"

namespace morvane_table_test {

struct MorvaneProtocol {
    using App = morvane::CMorvaneApp;
    static constexpr char kNotItsArchive[] = " на архив ПВЗ 90 или поврежден";
    static constexpr char kOpenFilter[] = "Файлы ПВЗ 90(*.pvz)|*.pvz|Все файлы (*.*)|*.*||";
    static constexpr char kSaveFilter[] = "Файлы ПВЗ 90(*.pvz)|*.pvz|Все файлы (*.*)|*.*||";
    static constexpr char kInstrumentTitle[] = "Земил ВЧ проверка и настройка (прибор-5, протокол -t.pvz)";
    static constexpr char kDemoTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -t.pvz)";
    static constexpr char kNewTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)";
};

struct MorvaneStart {
    static const CCheckProfile& Profile() { return morvane::MorvaneProfile(); }
    static constexpr int kSpecialEntry = 1;
    static constexpr const char* kProgram = MORVANE_PATH;
    static constexpr char kStartedTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -start.pvz)";
};

}  // namespace morvane_table_test

INSTANTIATE_TYPED_TEST_SUITE_P(Morvane, ProtocolFile, morvane_table_test::MorvaneProtocol);
INSTANTIATE_TYPED_TEST_SUITE_P(Morvane, ProgramStart, morvane_table_test::MorvaneStart);
