// CPageProv51: the inverter's grid with Gorlimb's prompts and walk, and its dialog.
#include "PageProv51.h"

#include "DodoDuvuInverter.h"
#include "PageProv.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"

namespace gorlimb {

namespace {

// Sets up the shared characteristic grid page for the inverter check. GridRule gives the prompts,
// the order of the walk and the places for the readings, Page51PageRule the timing and the
// buttons, and the constructor hands both to CCharacteristicGridPage. Page51Dialog lays out the
// controls and BuildTemplate creates them. Rules and layout meet only through the ids of
// CPageProv51, so a control named in a rule must also stand in the dialog.
CCharacteristicGridRule GridRule()
{
    CCharacteristicGridRule rule = InverterGridRule({"Подключите НЧ вольтметр к \"~220 B\"",
                                                     "Подключите НЧ вольтметр к гнездам \"ВЫХ ЗГ\"",
                                                     "Подключите НЧ вольтметр к гнездам \"ВЫХ\"", 1});
    // The blocks are pushed in the order they are walked. Each is tied to its own box: supply 2
    // goes with 1254 + 2 = 1256.
    for (int supply = 0; supply < 3; ++supply)
        rule.walk.push_back(InverterSupplyBlock(supply, CPageProv51::IDC_FIRST_SUPPLY + supply));
    for (int subStep = 0; subStep < 4; ++subStep)
        rule.subStepBoxes.push_back(CPageProv51::IDC_FIRST_PARAMETER + subStep);
    rule.bBackward = false;
    rule.bBlockPrompt = true;
    rule.nVoltageReadout = CPageProv51::IDC_VOLTAGE;
    rule.nCurrentReadout = CPageProv51::IDC_CURRENT;
    rule.nFrequencyReadout = CPageProv51::IDC_FREQUENCY;
    rule.nReadoutGroup = CPageProv51::IDC_READOUTS;
    return rule;
}

// Puts this page's own Next and Record ids into the second-line rule; they must be the ones
// Page51Dialog gives its buttons.
CCheckPageRule Page51PageRule()
{
    CCheckPageRule rule = SecondLinePageRule({.timer = CPageTimerRule::Fixed(100)});
    rule.ids.nNext = CPageProv51::IDC_NEXT;
    rule.ids.nRecord = CPageProv51::IDC_RECORD;
    rule.closingInstruments = {UM_LFMULT};
    return rule;
}

// Shared by the grid and the supply boxes above it, so both move together. Each supply spans three
// columns: the second box stands at 62 + 3 * 36 = 170.
constexpr int kLeft = 62, kColumnWidth = 36, kPage51FirstRow = 50, kPage51RowHeight = 14;

void AddGrid(plat::DialogTemplate& d)
{
    // A sub-step's box stands beside its first row.
    static const int parameterRows[] = {0, 2, 4, 6};
    // Box 2 belongs to row 4, so its top is 50 + 4 * 14 + 1 = 107, one unit below the row's own
    // top.
    for (int box = 0; box < 4; ++box)
        d.items.push_back({plat::DialogControl::check, CPageProv51::IDC_FIRST_PARAMETER + box,
                           {8, kPage51FirstRow + parameterRows[box] * kPage51RowHeight + 1, 10, 10}, ""});
    CGridDialogLayout grid = InverterGridLayout("50±3 Гц ");
    grid.ids = CCheckPageIds::SecondLine();
    grid.nLeft = kLeft;
    grid.nColumnWidth = kColumnWidth;
    grid.nFirstRow = kPage51FirstRow;
    grid.nRowHeight = kPage51RowHeight;
    grid.nRowLabelX = 20;
    grid.nRowLabelWidth = 42;
    grid.nNormWidth = 40;
    // The typed rows move the focus on with Enter; the measured ones are read-only.
    grid.nTypedRows = 2;
    grid.measuredStyle = plat::ES_READONLY | plat::WS_DISABLED;
    AddCharacteristicGrid(d, grid);
}

plat::DialogTemplate Page51Dialog()
{
    using plat::DialogControl;
    constexpr CCheckPageIds ids = CCheckPageIds::SecondLine();
    // Back and Next share one rectangle, so Back has to stay hidden or it would cover Next.
    plat::DialogTemplate d{432, 230, {
        {DialogControl::group, ids.nFrame, {4, 4, 424, 222}, "Проверка электрических характеристик"},
        {DialogControl::check, CPageProv51::IDC_FIRST_SUPPLY, {kLeft, 16, 100, 10}, "0.8Uн = 176 В"},
        {DialogControl::check, CPageProv51::IDC_FIRST_SUPPLY + 1, {kLeft + 3 * kColumnWidth, 16, 100, 10},
         "Uн = 220 В"},
        {DialogControl::check, CPageProv51::IDC_FIRST_SUPPLY + 2, {kLeft + 6 * kColumnWidth, 16, 100, 10},
         "1,1Uн = 242 В"},
        {DialogControl::group, CPageProv51::IDC_READOUTS, {12, 156, 306, 30}, ""},
        {DialogControl::label, plat::IDC_STATIC, {18, 170, 120, 8}, "Измерено НЧ Мультиметром"},
        {DialogControl::edit, CPageProv51::IDC_VOLTAGE, {140, 168, 40, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {182, 170, 8, 8}, "В"},
        {DialogControl::edit, CPageProv51::IDC_CURRENT, {194, 168, 40, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {236, 170, 8, 8}, "А"},
        {DialogControl::edit, CPageProv51::IDC_FREQUENCY, {248, 168, 40, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {290, 170, 14, 8}, "Гц"},
        {DialogControl::button, ids.nStartStop, {12, 204, 50, 14}, "Старт"},
        {DialogControl::button, CPageProv51::IDC_BACK, {70, 204, 50, 14}, "Назад", nullptr,
         plat::WS_HIDDEN | plat::WS_DISABLED},
        {DialogControl::button, CPageProv51::IDC_NEXT, {70, 204, 50, 14}, "Дальше", nullptr, plat::WS_DISABLED},
        {DialogControl::button, CPageProv51::IDC_RECORD, {126, 204, 50, 14}, "Записать", nullptr, plat::WS_DISABLED},
        {DialogControl::label, ids.nSpin, {184, 207, 16, 8}, ""},
    }};
    AddGrid(d);
    return d;
}

}  // namespace

CPageProv51::CPageProv51(CHostConnection* host) : CCharacteristicGridPage(IDD, GridRule(), Page51PageRule(), host)
{
    setWindowTitle(QStringLiteral("Проверка электрических характеристик"));
}

void CPageProv51::BuildTemplate()
{
    // Built on the first call and reused by later pages, so it must hold nothing that differs from
    // one page to another.
    static const plat::DialogTemplate dialog = Page51Dialog();
    plat::BuildDialogTemplate(*this, dialog);
}

}  // namespace gorlimb
