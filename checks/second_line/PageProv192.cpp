// CPageProv192: the dialog and the offsets of the receive path's response.
#include "PageProv192.h"

#include "platform/dialogtemplate.h"

#include <string>
#include <utility>

namespace second_line {

namespace {

// Defines the receive path's response page by its thirteen frequency offsets in Hz and the dialog
// that shows a result for each. The same list goes into the rule for the base page and into the
// table's headings, so order and number have to agree in both. As a global vector it is filled at
// program start, so Rule must not be called from the initialiser of a global in another source
// file.
const std::vector<double> kPage192Offsets = {24, 300, 400, 800, 1000, 1400, 1600, 2000, 2400, 3000, 3200, 3400, 3700};

}  // namespace

CReceivePathRule CPageProv192::Rule()
{
    CReceivePathRule rule;
    rule.offsets = kPage192Offsets;
    return rule;
}

CPageProv192::CPageProv192(CHostConnection* host) : CPageProv192(Rule(), host) {}

// The rule is taken by value and moved on, so the caller's copy of the offsets stays untouched.
CPageProv192::CPageProv192(CReceivePathRule rule, CHostConnection* host)
    : CReceivePathPage(IDD, 17, std::move(rule), host)
{
    setWindowTitle(QStringLiteral("Частотная характеристика тракта приема"));
}

void CPageProv192::BuildTemplate()
{
    using plat::DialogControl;
    std::vector<plat::DialogItem> items = {
        {DialogControl::group, IDC_FRAME, {4, 4, 412, 262}},
        {DialogControl::label, plat::IDC_STATIC, {14, 18, 84, 8}, "Частоты канала: Fкан.н"},
        {DialogControl::edit, 1015, {100, 16, 36, 12}},
        {DialogControl::label, plat::IDC_STATIC, {140, 18, 30, 8}, "и Fкан.в"},
        {DialogControl::edit, 1016, {172, 16, 36, 12}},
        {DialogControl::label, plat::IDC_STATIC, {212, 18, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 36, 170, 8}, "Магазин затухания в блоке Фвх введен на"},
        {DialogControl::edit, 1001, {186, 34, 30, 12}},
        {DialogControl::label, plat::IDC_STATIC, {220, 36, 12, 8}, "дБ"},
        {DialogControl::label, plat::IDC_STATIC, {14, 54, 40, 8}, "Uчувств"},
        {DialogControl::edit, 1000, {56, 52, 40, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {100, 54, 10, 8}, "В"},
        {DialogControl::group, plat::IDC_STATIC, {250, 12, 156, 40}, "Выдаем ВЧ генератором"},
        {DialogControl::edit, 1017, {258, 28, 40, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {300, 30, 10, 8}, "В"},
        {DialogControl::upDown, UpDownId(), {312, 27, 10, 14}, "", nullptr, plat::WS_DISABLED},
        {DialogControl::edit, 1018, {328, 28, 46, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {376, 30, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 74, 60, 8}, "Fнч, Гц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 100, 60, 8}, "Uвых.прм,мВ"},
        {DialogControl::frame, IDC_GRAPH, {14, 118, 392, 124}},
        {DialogControl::button, IDC_START_STOP, {14, 248, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {70, 251, 12, 8}, "|"},
    };
    // The items keep only pointers to these characters. The vector must be complete before the
    // first c_str() is taken, since a later push_back could move the strings, and it must live
    // until BuildDialogTemplate returns.
    std::vector<std::string> heads;  // the template's texts, alive until it is built
    for (double offset : kPage192Offsets)
        heads.push_back(std::to_string(int(offset)));
    for (int i = 0; i < int(kPage192Offsets.size()); ++i) {
        // Columns are 26 units apart: the thirteenth starts at 70 + 26 * 12 = 382 and ends at 406,
        // just inside the frame.
        const int x = 70 + 26 * i;
        items.push_back({DialogControl::label, plat::IDC_STATIC, {x, 86, 24, 8}, heads[size_t(i)].c_str(), nullptr,
                         plat::SS_CENTER});
        // The results take the edits 1002 to 1014, between 1000 and 1001 above and the channel's
        // limits at 1015 and 1016, seventeen cells in all. A fourteenth offset would collide with
        // 1015 and pass the frame's edge.
        items.push_back({DialogControl::edit, 1002 + i, {x, 98, 24, 12}, "", nullptr, plat::ES_READONLY});
    }
    plat::BuildDialogTemplate(*this, {420, 270, items});
}

}  // namespace second_line
