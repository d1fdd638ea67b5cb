// Tornwiske's rows of the tables every check program runs: its protocol files in the test process,
// and its start beside the real host from the host's tree ("Special" entry 9), with a recent
// protocol.
#include "ProgramStartTests.h"
#include "ProtocolFileTests.h"

#include "TornwiskeApp.h"
#include "TornwiskeProfile.h"

namespace tornwiske_table_test {

struct TornwiskeProtocol {
    using App = tornwiske::CTornwiskeApp;
    static constexpr char kNotItsArchive[] = " не архив АКА-16 \"Ridu\" - передатчик или поврежден";
    static constexpr char kOpenFilter[] = "Файлы АКА_ПРД(*.AKA_PRD)|*.AKA_PRD|Все файлы (*.*)|*.*||";
    static constexpr char kSaveFilter[] = "Файлы АКА_ПРД(*.AKA_PRD)|*.AKA_PRD|Все файлы (*.*)|*.*||";
    static constexpr char kInstrumentTitle[] = "Земил ВЧ проверка и настройка (прибор-5, протокол -t.AKA_PRD)";
    static constexpr char kDemoTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -t.AKA_PRD)";
    static constexpr char kNewTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)";
};

struct TornwiskeStart {
    static const CCheckProfile& Profile() { return tornwiske::TornwiskeProfile(); }
    static constexpr int kSpecialEntry = 9;
    static constexpr const char* kProgram = TORNWISKE_PATH;
    static constexpr char kStartedTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -start.AKA_PRD)";
};

}  // namespace tornwiske_table_test

INSTANTIATE_TYPED_TEST_SUITE_P(Tornwiske, ProtocolFile, tornwiske_table_test::TornwiskeProtocol);
INSTANTIATE_TYPED_TEST_SUITE_P(Tornwiske, ProgramStart, tornwiske_table_test::TornwiskeStart);
