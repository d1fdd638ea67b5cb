// CPageProv111: Wistrop's manipulation rule and dialog.
#include "PageProv111.h"

#include "PageProv.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"

#include <limits>

namespace wistrop {

namespace {

// Describes the manipulation page as data. Three functions each build one part, the dialog, the
// curve and the page rule, and the constructor hands the finished rule to CManipulationPage, which
// does the measuring. The dialog and the rule are tied by control ids and cell numbers alone, so
// an id or cell changed in one has to change in the other.
plat::DialogTemplate Page111Dialog()
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    constexpr plat::UINT hidden = plat::WS_HIDDEN;
    // Turns a cell number into the id of its field, so cell(13), the f0 field, is the cell that
    // nFrequencyCell names.
    const auto cell = [](int i) { return CPageProv::IDC_FIRST_CELL + i; };
    plat::DialogTemplate tmpl{433, 322, {
        {DialogControl::group, CPageProv::IDC_FRAME, {4, 4, 425, 314}},
        {DialogControl::frame, CPageProv111::IDC_GRAPH, {12, 12, 409, 180}},
        {DialogControl::group, IDC_STATIC, {12, 198, 112, 52}, "Параметры проверки"},
        {DialogControl::label, IDC_STATIC, {18, 214, 40, 8}, "f0"},
        {DialogControl::edit, cell(13), {60, 212, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {106, 214, 14, 8}, "Гц"},
        {DialogControl::label, IDC_STATIC, {18, 232, 40, 8}, "U НЧ ген."},
        {DialogControl::edit, CPageProv111::IDC_LEVEL, {60, 230, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {106, 232, 14, 8}, "В"},
        {DialogControl::group, IDC_STATIC, {12, 254, 112, 52}, "Измерено"},
        {DialogControl::label, IDC_STATIC, {18, 270, 40, 8}, "Uм"},
        {DialogControl::edit, CPageProv111::IDC_VOLTAGE, {60, 268, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {106, 270, 14, 8}, "В"},
        {DialogControl::label, IDC_STATIC, {18, 288, 40, 8}, "Iпрм"},
        {DialogControl::edit, CPageProv111::IDC_CURRENT, {60, 286, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {106, 288, 14, 8}, "мА"},
        {DialogControl::group, IDC_STATIC, {130, 198, 291, 90}, "Расчётные значения"},
        {DialogControl::label, IDC_STATIC, {136, 214, 40, 8}, "Iпок"},
        {DialogControl::edit, cell(0), {178, 212, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {220, 214, 14, 8}, "мА"},
        {DialogControl::edit, cell(5), {236, 212, 70, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {136, 232, 40, 8}, "Uнач.ман."},
        {DialogControl::edit, cell(2), {178, 230, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {220, 232, 14, 8}, "В"},
        {DialogControl::label, IDC_STATIC, {136, 250, 40, 8}, "Uполн.м."},
        {DialogControl::edit, cell(4), {178, 248, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {220, 250, 14, 8}, "В"},
        {DialogControl::edit, cell(9), {236, 248, 70, 12}, "", nullptr, readOnly},
        {DialogControl::group, IDC_STATIC, {312, 206, 104, 76}, "при Uм = 100В"},
        {DialogControl::label, IDC_STATIC, {318, 222, 20, 8}, "Iпр"},
        {DialogControl::edit, cell(1), {340, 220, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {384, 222, 14, 8}, "мА"},
        {DialogControl::label, IDC_STATIC, {318, 240, 20, 8}, "y"},
        {DialogControl::edit, cell(8), {340, 238, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {384, 240, 14, 8}, "°"},
        {DialogControl::edit, cell(10), {318, 258, 92, 12}, "", nullptr, readOnly},
        {DialogControl::button, CPageProv111::IDC_START_STOP, {136, 294, 60, 16}, "Старт"},
        {DialogControl::label, CPageProv::IDC_SPIN, {202, 298, 20, 8}, "|"},
    }};
    // These cells have no place in the layout but still need a field. With the nine visible ones
    // (0, 1, 2, 4, 5, 8, 9, 10, 13) they make up cells 0 to 13, the 14 of nShownCells.
    for (int i : {3, 6, 7, 11, 12})
        tmpl.items.push_back({DialogControl::edit, cell(i), {0, 0, 10, 10}, "", nullptr, hidden});
    for (int id : {1051, 1052})
        tmpl.items.push_back({DialogControl::edit, id, {0, 0, 10, 10}, "", nullptr, hidden});
    // Hidden and disabled from the start, so the user can neither see nor press it.
    tmpl.items.push_back({DialogControl::button, 1176, {0, 0, 10, 10}, "Дальше", nullptr, hidden | plat::WS_DISABLED});
    return tmpl;
}

CManipulationRule Curve()
{
    // 61 pairs from cell 14 take 122 cells, 14 to 135, which fits in the page's 150.
    CManipulationRule curve;
    // A fresh protocol's texts read as 0 and draw nothing.
    curve.curve = {14, 61, "-999999", "%0.2f", true, false, std::numeric_limits<double>::min()};
    // Rows stand in rising order of their upper voltage, each with the step used up to it: at 50 V
    // the 15 V row is passed and the 93 V row gives 0.5 V. The fine last row covers the approach
    // to 100 V, where y is judged.
    curve.voltageSteps = {{15.0, false, 0.025}, {93.0, false, 0.5}, {101.0, true, 0.025}};
    // In amperes, while the norm is given in milliamperes: 0.009 to 0.011 is 9 to 11 mA.
    curve.dQuiescentLow = 0.009;
    curve.dQuiescentHigh = 0.011;
    curve.dY100Low = 140.0;
    curve.dY100High = 175.0;
    curve.dFullLow = 10.0;
    curve.dFullHigh = 12.0;
    // Equal to the limit of the last row of voltageSteps; move the two together.
    curve.dOvershootAbove = 101.0;
    curve.dFullNearest = 1.0;
    return curve;
}

CManipulationPageRule Page111Rule()
{
    CPageProvRule page;
    page.timer = CPageTimerRule::MeasureTime(2, 0.5);
    // The page switches its instruments off itself, relay output 1 with them.
    page.extraInstruments = {UM_LFMULT, UM_LFGEN, UM_RELAYS};
    // Cells 0 to 13 are shown as fields and the curve's pairs start right after them, at cell 14.
    // A new shown cell would run into the curve unless its first cell moves too.
    page.nShownCells = 14;
    CManipulationPageRule rule;
    // The page rule is passed on as an argument here, so its timer, instruments and cell count
    // have to be filled in before this line.
    rule.page = SecondLinePageRule(page);
    rule.nDialog = CPageProv111::IDD;
    rule.dialog = Page111Dialog();
    rule.title = "Проверка";
    rule.nCells = CPageProv111::kCells;
    rule.nFrequencyCell = 13;
    rule.nLevel = CPageProv111::IDC_LEVEL;
    rule.nVoltage = CPageProv111::IDC_VOLTAGE;
    rule.nCurrent = CPageProv111::IDC_CURRENT;
    rule.nGraph = CPageProv111::IDC_GRAPH;
    rule.nQuiescentRelay = 1;
    rule.dGeneratorHz = 50.0;
    rule.dLevelMax = 5.0;
    // Lies above the 101 V end of the fine steps, so the sweep can pass 100 V and still stay
    // within the limit.
    rule.dVoltageMax = 105.0;
    rule.dStep = 0.01;
    rule.dSwitchSettle = 1.1;
    rule.dReadWait = 1.0;
    rule.dLevelSettle = 2.0;
    rule.curve = Curve();
    return rule;
}

}  // namespace

// The rule is complete before the base class is constructed. Page111Rule is a free function and
// touches no member, so this order holds.
CPageProv111::CPageProv111(CHostConnection* host) : CManipulationPage(Page111Rule(), host) {}

}  // namespace wistrop
