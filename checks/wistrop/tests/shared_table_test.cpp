// Wistrop's rows of the tables every check program runs: its protocol files in the test process,
// and its start beside the real host from the host's tree ("Special" entry 4), with a recent
// protocol.
#include "ProgramStartTests.h"
#include "ProtocolFileTests.h"

#include "WistropApp.h"
#include "WistropProfile.h"

namespace wistrop_table_test {

struct WistropProtocol {
    using App = wistrop::CWistropApp;
    static constexpr char kNotItsArchive[] = " не архив ПВЗЛ или поврежден";
    static constexpr char kOpenFilter[] = "Файлы ПВЗЛ(*.Wistrop)|*.Wistrop|Все файлы (*.*)|*.*||";
    static constexpr char kSaveFilter[] = "Файлы ПВЗЛ(*.Wistrop)|*.Wistrop|Все файлы (*.*)|*.*||";
    static constexpr char kInstrumentTitle[] = "Земил ВЧ проверка и настройка (прибор-5, протокол -t.Wistrop)";
    static constexpr char kDemoTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -t.Wistrop)";
    static constexpr char kNewTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)";
};

struct WistropStart {
    static const CCheckProfile& Profile() { return wistrop::WistropProfile(); }
    static constexpr int kSpecialEntry = 4;
    static constexpr const char* kProgram = WISTROP_PATH;
    static constexpr char kStartedTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -start.Wistrop)";
};

}  // namespace wistrop_table_test

INSTANTIATE_TYPED_TEST_SUITE_P(Wistrop, ProtocolFile, wistrop_table_test::WistropProtocol);
INSTANTIATE_TYPED_TEST_SUITE_P(Wistrop, ProgramStart, wistrop_table_test::WistropStart);
