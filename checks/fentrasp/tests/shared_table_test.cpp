// Fentrasp's rows of the tables every check program runs: its protocol files in the test process,
// and its start beside the real host from the host's tree ("Special" entry 7), untitled, as it
// starts without a file.
#include "ProgramStartTests.h"
#include "ProtocolFileTests.h"

#include "FentraspApp.h"
#include "FentraspProfile.h"

namespace fentrasp_table_test {

struct FentraspProtocol {
    using App = fentrasp::CFentraspApp;
    static constexpr char kNotItsArchive[] = " не является протоколом Fentrasp или поврежден";
    static constexpr char kOpenFilter[] = "Файлы Fentrasp (*.Fentrasp)|*.Fentrasp||";
    static constexpr char kSaveFilter[] = "Файлы Fentrasp (*.Fentrasp)|*.Fentrasp||";
    static constexpr char kInstrumentTitle[] = "И6-DODO-DUVU - передатчик (прибор-5, протокол - t.Fentrasp)";
    static constexpr char kDemoTitle[] = "И6-DODO-DUVU - передатчик - Демо режим (протокол - t.Fentrasp)";
    static constexpr char kNewTitle[] = "И6-DODO-DUVU - передатчик - Демо режим (протокол - Без названия)";
};

struct FentraspStart {
    static const CCheckProfile& Profile() { return fentrasp::FentraspProfile(); }
    static constexpr int kSpecialEntry = 7;
    static constexpr const char* kProgram = FENTRASP_PATH;
    static constexpr char kStartedTitle[] = "И6-DODO-DUVU - передатчик - Демо режим (протокол - Без названия)";
};

}  // namespace fentrasp_table_test

INSTANTIATE_TYPED_TEST_SUITE_P(Fentrasp, ProtocolFile, fentrasp_table_test::FentraspProtocol);
INSTANTIATE_TYPED_TEST_SUITE_P(Fentrasp, ProgramStart, fentrasp_table_test::FentraspStart);
