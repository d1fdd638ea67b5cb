// Gorlimb's rows of the tables every check program runs: its protocol files in the test process,
// and its start beside the real host from the host's tree ("Special" entry 8), untitled, as it
// starts without a file.
#include "ProgramStartTests.h"
#include "ProtocolFileTests.h"

#include "ANKAApp.h"
#include "GorlimbProfile.h"

namespace gorlimb_table_test {

struct GorlimbProtocol {
    using App = gorlimb::CANKAApp;
    static constexpr char kNotItsArchive[] = " не является протоколом Gorlimb или поврежден";
    static constexpr char kOpenFilter[] = "Файлы Gorlimb (*.Gorlimb)|*.Gorlimb|Все файлы (*.*)|*.*||";
    static constexpr char kSaveFilter[] = "Файлы Gorlimb (*.Gorlimb)|*.Gorlimb|Все файлы (*.*)|*.*||";
    static constexpr char kInstrumentTitle[] = "И6-DODO-DUVU - приёмник (прибор-5, протокол - t.Gorlimb)";
    static constexpr char kDemoTitle[] = "И6-DODO-DUVU - приёмник - Демо режим (протокол - t.Gorlimb)";
    static constexpr char kNewTitle[] = "И6-DODO-DUVU - приёмник - Демо режим (протокол - Без названия)";
};

struct GorlimbStart {
    static const CCheckProfile& Profile() { return gorlimb::GorlimbProfile(); }
    static constexpr int kSpecialEntry = 8;
    static constexpr const char* kProgram = GORLIMB_PATH;
    static constexpr char kStartedTitle[] = "И6-DODO-DUVU - приёмник - Демо режим (протокол - Без названия)";
};

}  // namespace gorlimb_table_test

INSTANTIATE_TYPED_TEST_SUITE_P(Gorlimb, ProtocolFile, gorlimb_table_test::GorlimbProtocol);
INSTANTIATE_TYPED_TEST_SUITE_P(Gorlimb, ProgramStart, gorlimb_table_test::GorlimbStart);
