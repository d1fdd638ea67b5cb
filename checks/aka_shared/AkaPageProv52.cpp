// CPageProv52: the four supplies' norms and the page's dialog.
#include "AkaPageProv52.h"

#include "SupplyVoltageTemplate.h"

#include "platform/dialogtemplate.h"


namespace aka {

namespace {

// Describes four internal supplies to the shared voltage page, one reading apiece, and builds the
// dialog to match. The column number ties the parts together: norms, captions, check boxes and
// cells follow the same order, so column 2 is the -12 V supply in all of them, and reordering one
// list means reordering the others.
CSupplyVoltageRule SupplyRule()
{
    CSupplyVoltageRule rule;
    rule.nPointsPerColumn = 1;
    rule.nColumns = 4;
    // Lower limit first, also for the negative supply. The pairs restate the captions' tolerances,
    // for example 5 ± 0.15 as 4.85 .. 5.15, so a change belongs in both places.
    rule.columnNorms = {{4.85, 5.15}, {11.4, 12.6}, {-12.6, -11.4}, {22.8, 25.2}};
    rule.bColumnPrompts = false;
    rule.bReadAtOnce = true;
    // Counted from 0. A meter reading of 12.1 is stored as -12.1 and so falls within -12.6 ..
    // -11.4.
    rule.reversedColumns = {2};
    rule.nPolarityWarning = CPageProv52::IDC_POLARITY;
    return rule;
}

}  // namespace

CPageProv52::CPageProv52(CHostConnection* host) : CSupplyVoltagePage(IDD, SupplyRule(), SecondLineSupplyPageRule(), host)
{
    setWindowTitle(QStringLiteral("Напряжения источников"));
}

void CPageProv52::BuildTemplate()
{
    using plat::DialogControl;
    constexpr int kFirstColumn = 70, kColumnWidth = 62;
    const char* boxes[] = {"+ (5В±0,15)", "+ (12В±0,6)", "- (12В±0,6)", "+ (24В±1,2)"};
    plat::DialogTemplate tmpl{330, 130, {
        {DialogControl::group, IDC_FRAME, {4, 4, 322, 122}},
        {DialogControl::label, plat::IDC_STATIC, {12, 38, 56, 16}, "Напряжения источников"},
        {DialogControl::group, plat::IDC_STATIC, {12, 60, 120, 28}, "НЧ вольтметр"},
        {DialogControl::edit, IDC_READING, {20, 72, 60, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {84, 74, 12, 8}, "В"},
        {DialogControl::label, IDC_SPIN, {140, 74, 16, 8}, ""},
        {DialogControl::button, IDC_START_STOP, {12, 104, 50, 14}, "Старт"},
        {DialogControl::button, IDC_NEXT, {68, 104, 50, 14}, "Дальше", nullptr, plat::WS_DISABLED},
        {DialogControl::label, IDC_POLARITY, {12, 92, 306, 8}, "Измените полярность сигнала на входе НЧ мультиметра",
         nullptr, plat::SS_CENTER | plat::WS_HIDDEN},
    }};
    // The boxes start at 70, 132, 194 and 256, and the last ends at 316, inside the frame's 326.
    for (int source = 0; source < 4; ++source) {
        const int x = kFirstColumn + source * kColumnWidth;
        tmpl.items.push_back({DialogControl::check, IDC_FIRST_SUPPLY + source, {x, 20, 60, 10}, boxes[source]});
        tmpl.items.push_back({DialogControl::edit, IDC_FIRST_CELL + source, {x, 38, 56, 12}, "", nullptr, plat::ES_READONLY});
    }
    plat::BuildDialogTemplate(*this, tmpl);
}

}  // namespace aka
