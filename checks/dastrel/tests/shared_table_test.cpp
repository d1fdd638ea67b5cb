// Dastrel's rows of the tables every check program runs: its protocol files in the test process,
// and its start beside the real host from the host's tree ("Special" entry 3), with a recent
// protocol.
#include "ProgramStartTests.h"
#include "ProtocolFileTests.h"

#include "DastrelApp.h"
#include "DastrelProfile.h"

namespace dastrel_table_test {

struct DastrelProtocol {
    using App = dastrel::CDastrelApp;
    static constexpr char kNotItsArchive[] = " не архив ПВЗУ или поврежден";
    static constexpr char kOpenFilter[] = "Файлы ПВЗУ(*.dastrel)|*.dastrel|Все файлы (*.*)|*.*||";
    static constexpr char kSaveFilter[] = "Файлы ПВЗУ(*.dastrel)|*.dastrel|Все файлы (*.*)|*.*||";
    static constexpr char kInstrumentTitle[] = "Земил ВЧ проверка и настройка (прибор-5, протокол -t.dastrel)";
    static constexpr char kDemoTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -t.dastrel)";
    static constexpr char kNewTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)";
};

struct DastrelStart {
    static const CCheckProfile& Profile() { return dastrel::DastrelProfile(); }
    static constexpr int kSpecialEntry = 3;
    static constexpr const char* kProgram = DASTREL_PATH;
    static constexpr char kStartedTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -start.dastrel)";
};

}  // namespace dastrel_table_test

INSTANTIATE_TYPED_TEST_SUITE_P(Dastrel, ProtocolFile, dastrel_table_test::DastrelProtocol);
INSTANTIATE_TYPED_TEST_SUITE_P(Dastrel, ProgramStart, dastrel_table_test::DastrelStart);
