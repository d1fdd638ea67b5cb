// Caldrovin's rows of the tables every check program runs: its protocol files in the test process,
// and its start beside the real host from the host's tree ("Special" entry 5), with a recent
// protocol.
#include "ProgramStartTests.h"
#include "ProtocolFileTests.h"

#include "CaldrovinApp.h"
#include "CaldrovinProfile.h"

namespace caldrovin_table_test {

struct CaldrovinProtocol {
    using App = caldrovin::CCaldrovinApp;
    static constexpr char kNotItsArchive[] = " не архив АКА-32 \"Ridu\" - приемник или поврежден";
    static constexpr char kOpenFilter[] = "Файлы АКА32 ПРМ(*.aka_PRM)|*.aka_PRM|Все файлы (*.*)|*.*||";
    static constexpr char kSaveFilter[] = "Файлы АКА ПРМ(*.aka_PRM)|*.aka_PRM|Все файлы (*.*)|*.*||";
    static constexpr char kInstrumentTitle[] = "Земил ВЧ проверка и настройка (прибор-5, протокол -t.aka_PRM)";
    static constexpr char kDemoTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -t.aka_PRM)";
    static constexpr char kNewTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)";
};

struct CaldrovinStart {
    static const CCheckProfile& Profile() { return caldrovin::CaldrovinProfile(); }
    static constexpr int kSpecialEntry = 5;
    static constexpr const char* kProgram = CALDROVIN_PATH;
    static constexpr char kStartedTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -start.aka_PRM)";
};

}  // namespace caldrovin_table_test

INSTANTIATE_TYPED_TEST_SUITE_P(Caldrovin, ProtocolFile, caldrovin_table_test::CaldrovinProtocol);
INSTANTIATE_TYPED_TEST_SUITE_P(Caldrovin, ProgramStart, caldrovin_table_test::CaldrovinStart);
