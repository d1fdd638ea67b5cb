// CPageProv41: the statements and the table of schemes.
#include "PageProv41.h"

namespace wistrop {

namespace {

// Builds the insulation page: fixed statements, then a table with one row per scheme made in a
// loop. Typed resistances and their check against the lower limit are left to
// CInsulationEntryPage, which gets the limit through the constructor. The cell count drives both
// the loop and the base class, so the table and the stored cells stay equal in number.
constexpr int kPage41Cells = 3;
constexpr double kLeastMegohms = 20.0;

plat::DialogTemplate Page41Dialog()
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    plat::DialogTemplate tmpl{360, 200, {
        {DialogControl::group, 991, {4, 4, 352, 192}},
        {DialogControl::label, IDC_STATIC, {12, 14, 336, 8}, "3.2.1 Испытана электрическая прочность изоляции напряжением 1000 В :"},
        {DialogControl::label, IDC_STATIC, {12, 26, 336, 18},
         "Сх.1 - между цепями ±АБ (объединенные зажимы Х4/1,Х4/3) и цепями сигнализации (объединенные зажимы "
         "Х4/5,Х4/6), соединенными с корпусом (болтом заземления);"},
        {DialogControl::label, IDC_STATIC, {12, 46, 336, 8}, "Сх.2 - между цепями сигнализации и корпусом."},
        {DialogControl::label, IDC_STATIC, {12, 60, 336, 18},
         "3.2.2. Замерено сопротивление изоляции мегаомметром на напряжение 1000 В между цепями Сх.1 и Сх.2, а "
         "также между линейным выходом и корпусом (Сх.3)"},
        {DialogControl::label, IDC_STATIC, {40, 88, 60, 8}, "Цепь"},
        {DialogControl::label, IDC_STATIC, {120, 88, 80, 8}, "Сопротивление"},
        {DialogControl::label, IDC_STATIC, {230, 88, 80, 8}, "Норма"},
    }};
    // Rows are 20 units apart, at y = 104, 124 and 144, and their fields get ids 1000, 1001 and
    // 1002.
    for (int i = 0; i < kPage41Cells; ++i) {
        const int y = 104 + i * 20;
        // One name per cell. A higher kPage41Cells needs another name here, or the loop reads past
        // the end of the array.
        static const char* const kRows[] = {"Сх.1", "Сх.2", "Сх.3"};
        tmpl.items.push_back({DialogControl::label, IDC_STATIC, {40, y + 2, 60, 8}, kRows[i]});
        tmpl.items.push_back({DialogControl::custom, 1000 + i, {120, y, 60, 12}, "", nullptr, 0, CTypedEntryPage::NewTextEdit});
        tmpl.items.push_back({DialogControl::label, IDC_STATIC, {184, y + 2, 24, 8}, "МОм"});
        // The norm is plain text and doesn't follow kLeastMegohms, so a new limit has to be
        // written in both places.
        tmpl.items.push_back({DialogControl::label, IDC_STATIC, {230, y + 2, 80, 8}, "не менее 20 МОм"});
    }
    return tmpl;
}

}  // namespace

CPageProv41::CPageProv41()
    : CInsulationEntryPage(IDD, "Проверка изоляции", kPage41Cells, {CCheckPageIds::SecondLine(), Page41Dialog()},
                           {kLeastMegohms, "T"})
{
}

}  // namespace wistrop
