// Pelmirast's rows of the tables every check program runs: its protocol files in the test process,
// and its start beside the real host from the host's tree ("Special" entry 11), with a recent
// protocol.
#include "ProgramStartTests.h"
#include "ProtocolFileTests.h"

#include "PelmirastApp.h"
#include "PelmirastProfile.h"

namespace pelmirast_table_test {

struct PelmirastProtocol {
    using App = pelmirast::CPelmirastApp;
    static constexpr char kNotItsArchive[] = " не архив АКА-16 \"Ridu\" - приемник или поврежден";
    static constexpr char kOpenFilter[] = "Файлы Pelmirast(*.aka_PRM)|*.aka_PRM|Все файлы (*.*)|*.*||";
    static constexpr char kSaveFilter[] = "Файлы АКА ПРМ(*.aka_PRM)|*.aka_PRM|Все файлы (*.*)|*.*||";
    static constexpr char kInstrumentTitle[] = "Земил ВЧ проверка и настройка (прибор-5, протокол -t.aka_PRM)";
    static constexpr char kDemoTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -t.aka_PRM)";
    static constexpr char kNewTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)";
};

struct PelmirastStart {
    static const CCheckProfile& Profile() { return pelmirast::PelmirastProfile(); }
    static constexpr int kSpecialEntry = 11;
    static constexpr const char* kProgram = PELMIRAST_PATH;
    static constexpr char kStartedTitle[] = "Земил ВЧ проверка и настройка - Демо режим (протокол -start.aka_PRM)";
};

}  // namespace pelmirast_table_test

INSTANTIATE_TYPED_TEST_SUITE_P(Pelmirast, ProtocolFile, pelmirast_table_test::PelmirastProtocol);
INSTANTIATE_TYPED_TEST_SUITE_P(Pelmirast, ProgramStart, pelmirast_table_test::PelmirastStart);
