// Morvane's receiver pages as data: ids, dialogs, levels, texts.
#include "MorvaneReceiverRules.h"

#include "PageProv102.h"
#include "PageProv1121.h"
#include "PageProv122.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"

namespace morvane {

namespace {

// Marks the first button of a radio group; the buttons after it belong to the same group until the
// next mark.
constexpr plat::UINT kGroup = plat::WS_GROUP;
using plat::DialogControl;

// Builds the page on the family's ids. Cell 0 is the receive frequency, cells 1 and 2 the two
// sensitivities, cell 3 their ratio and cell 4 the value in dB, so the order of the cells follows
// the calculation and not the position on the screen.
plat::DialogTemplate SensitivityDialog()
{
    using P = CPageProv102;
    const CCheckPageIds& ids = kFirstLineIds;
    // The jumpers and the variants are two radio groups, each opened by kGroup on its first
    // button. Without the second mark, choosing a variant would clear the chosen jumper. The ids
    // inside a group are consecutive, and MorvaneReceiverSensitivity lists its levels and states
    // in the same order, so a button can be moved only together with its row there.
    return {342, 216, {
        FrameBox(ids, {4, 4, 334, 208}),
        {DialogControl::label, plat::IDC_STATIC, {14, 18, 70, 8}, "Частота приема"},
        CellEditItem(ids, 0, {86, 16, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {140, 18, 20, 8}, "кГц"},
        {DialogControl::group, plat::IDC_STATIC, {14, 36, 150, 86}, "Перемычки"},
        {DialogControl::radio, P::IDC_JUMPER, {20, 48, 138, 10}, "1-6(14) (100-150 мВ)", nullptr, kGroup},
        {DialogControl::radio, P::IDC_JUMPER + 1, {20, 60, 138, 10}, "2-6(14) (175-200 мВ)"},
        {DialogControl::radio, P::IDC_JUMPER + 2, {20, 72, 138, 10}, "3-6(14) (315-475 мВ)"},
        {DialogControl::radio, P::IDC_JUMPER + 3, {20, 84, 138, 10}, "4-6(14) (550-850 мВ)"},
        {DialogControl::radio, P::IDC_JUMPER + 4, {20, 96, 138, 10}, "5-6(14) (1000-1500 мВ)"},
        {DialogControl::group, plat::IDC_STATIC, {172, 36, 156, 50}, "Начальное сост. D1 и D2"},
        {DialogControl::radio, P::IDC_VARIANT, {178, 48, 140, 10}, "ПВЗ-90М", nullptr, kGroup},
        {DialogControl::radio, P::IDC_VARIANT + 1, {178, 60, 140, 10}, "ПВЗ-90 ДФЗ"},
        {DialogControl::radio, P::IDC_VARIANT + 2, {178, 72, 140, 10}, "ПВЗ-90 НДЗ"},
        {DialogControl::label, plat::IDC_STATIC, {178, 95, 12, 8}, "D1"},
        {DialogControl::label, P::IDC_D1, {192, 91, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {228, 95, 12, 8}, "D2"},
        {DialogControl::label, P::IDC_D2, {242, 91, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {14, 128, 90, 8}, "Выдаем ВЧ генератором"},
        {DialogControl::label, P::IDC_LEVEL, {106, 128, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {148, 128, 10, 8}, "В"},
        HintBox(ids, {14, 140, 150, 40}),
        {DialogControl::label, plat::IDC_STATIC, {20, 158, 40, 8}, "Измерено"},
        MeasuredLabel(ids, {62, 158, 50, 8}, "0"),
        {DialogControl::label, plat::IDC_STATIC, {114, 158, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {172, 110, 72, 8}, "Uч осн"},
        CellEditItem(ids, 1, {246, 108, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {300, 110, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {172, 126, 72, 8}, "Uч груб"},
        CellEditItem(ids, 2, {246, 124, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {300, 126, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {172, 142, 72, 8}, "Uч груб / Uч осн"},
        CellEditItem(ids, 3, {246, 140, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {172, 158, 72, 8}, "дБ"},
        CellEditItem(ids, 4, {246, 156, 50, 12}),
        RunButtonItem(ids, RunButton::startStop, 14, 188),
        RunButtonItem(ids, RunButton::back, 70, 188),
        RunButtonItem(ids, RunButton::next, 126, 188, plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::record, 182, 188),
        BusyIndicator(ids, 240, 191),
    }};
}

// Takes the rule and not fixed numbers, because the number of rows and the first cells of two
// columns come from it. The caller must have set those before the call.
plat::DialogTemplate ImpedanceRowsDialog(const CImpedanceRowsRule& rule)
{
    using P = CPageProv122;
    const CCheckPageIds& ids = kFirstLineIds;
    plat::DialogTemplate dialog{400, 236, {
        FrameBox(ids, {4, 4, 392, 228}),
        {DialogControl::label, plat::IDC_STATIC, {18, 14, 50, 8}, "F, кГц"},
        {DialogControl::label, plat::IDC_STATIC, {78, 14, 50, 8}, "R, Ом"},
        {DialogControl::label, plat::IDC_STATIC, {138, 14, 50, 8}, "Uвых, В"},
    }};
    for (int row = 0; row < rule.nRows; ++row) {
        // Rows are 15 apart and 12 high. Ten of them end at 26 + 135 + 12 = 173, above the fill
        // button at 180; an eleventh would end at 188 and overlap it.
        const int y = 26 + 15 * row;
        // Each column is a block of cells: row 2 uses cell 2, nResultCell + 2 and nOutputCell + 2.
        // The blocks must lie at least nRows cells apart, or two edits would share a cell.
        dialog.items.push_back(CellEditItem(ids, row, {14, y, 56, 12}));
        dialog.items.push_back(PlainCellItem(ids, rule.nResultCell + row, {74, y, 56, 12}));
        // The explicit 0 replaces the default that the column before it uses, so the output
        // voltage's edit differs from the result's.
        dialog.items.push_back(PlainCellItem(ids, rule.nOutputCell + row, {134, y, 56, 12}, 0));
    }
    // Back, next and record are created hidden and disabled, so their ids exist on this page
    // although the operator sees only the start button. The busy indicator takes the place of the
    // hidden back button at x 70; showing that button again would need another place for the
    // indicator.
    const std::vector<plat::DialogItem> rest = {
        {DialogControl::button, P::IDC_FILL_OUTPUT, {14, 180, 176, 14}, "Заполнить столбец Uвых по первому значению"},
        {DialogControl::label, plat::IDC_STATIC, {210, 30, 120, 8}, "Выдаем ВЧ генератором"},
        {DialogControl::label, P::IDC_LEVEL, {210, 42, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {252, 42, 14, 8}, "В"},
        {DialogControl::label, P::IDC_FREQ_KHZ, {270, 42, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {312, 42, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {210, 66, 120, 8}, "Измерено ВЧ Мультиметром"},
        {DialogControl::label, P::IDC_CURRENT, {210, 78, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {252, 78, 14, 8}, "мА"},
        MeasuredLabel(ids, {270, 78, 40, 8}),
        {DialogControl::label, plat::IDC_STATIC, {312, 78, 20, 8}, "B"},
        RunButtonItem(ids, RunButton::startStop, 14, 212),
        RunButtonItem(ids, RunButton::back, 70, 212, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::next, 126, 212, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::record, 182, 212, plat::WS_HIDDEN | plat::WS_DISABLED),
        BusyIndicator(ids, 70, 215),
    };
    // The fixed controls are appended after the rows, whose number is known only from the rule.
    dialog.items.insert(dialog.items.end(), rest.begin(), rest.end());
    return dialog;
}

// The manipulation page's cells that live in the protocol only, the frequency's among them.
constexpr int kHiddenCells[] = {3, 6, 7, 11, 12, CPageProv1121::kFrequencyCell};

// Builds the graph's area, the measured values and the calculated ones. The cells that are not
// meant for the operator get edits too, only hidden, so every cell used by the page has a control
// behind it.
plat::DialogTemplate ManipulationDialog()
{
    using P = CPageProv1121;
    using C = DialogControl;
    const CCheckPageIds& ids = kFirstLineIds;
    // A plain vector and not the template itself, so that the hidden edits can be appended before
    // the dialog is made. The graph's box and the frequency with its two labels are also created
    // hidden here.
    std::vector<plat::DialogItem> controls = {
        FrameBox(ids, {4, 4, 392, 262}),
        {C::group, P::IDC_GRAPH, {14, 14, 374, 110}, "", nullptr, plat::WS_HIDDEN},
        {C::group, plat::IDC_STATIC, {14, 128, 120, 60}, "Параметры проверки"},
        {C::label, plat::IDC_STATIC, {20, 142, 50, 8}, "U НЧ ген."},
        {C::label, P::IDC_LEVEL, {72, 142, 36, 8}},
        {C::label, plat::IDC_STATIC, {110, 142, 12, 8}, "В"},
        {C::label, plat::IDC_STATIC, {20, 158, 20, 8}, "f0", nullptr, plat::WS_HIDDEN},
        CellEditItem(ids, P::kFrequencyCell, {42, 156, 50, 12}, plat::WS_HIDDEN),
        {C::label, plat::IDC_STATIC, {96, 158, 14, 8}, "Гц", nullptr, plat::WS_HIDDEN},
        {C::group, plat::IDC_STATIC, {140, 128, 248, 26}, "Измерено"},
        {C::label, plat::IDC_STATIC, {148, 140, 20, 8}, "Uм"},
        {C::label, P::IDC_VOLTAGE, {170, 140, 40, 8}},
        {C::label, plat::IDC_STATIC, {212, 140, 40, 8}, "В,  Iпрм "},
        {C::label, P::IDC_CURRENT, {254, 140, 40, 8}},
        {C::label, plat::IDC_STATIC, {296, 140, 14, 8}, "мА"},
        {C::group, plat::IDC_STATIC, {140, 158, 248, 86}, "Расчётные значения"},
        {C::label, plat::IDC_STATIC, {148, 172, 40, 8}, "Iпок"},
        CellEditItem(ids, 0, {190, 170, 50, 12}),
        {C::label, plat::IDC_STATIC, {244, 172, 14, 8}, "мА"},
        CellEditItem(ids, 5, {262, 170, 70, 12}),
        {C::label, plat::IDC_STATIC, {148, 188, 40, 8}, "Uнач.ман."},
        CellEditItem(ids, 2, {190, 186, 50, 12}),
        {C::label, plat::IDC_STATIC, {244, 188, 14, 8}, "В"},
        {C::label, plat::IDC_STATIC, {148, 204, 40, 8}, "Uполн.м."},
        CellEditItem(ids, 4, {190, 202, 50, 12}),
        {C::label, plat::IDC_STATIC, {244, 204, 14, 8}, "В"},
        CellEditItem(ids, 9, {262, 202, 70, 12}),
        {C::group, plat::IDC_STATIC, {144, 214, 240, 28}, "при Uм = 100В"},
        {C::label, plat::IDC_STATIC, {148, 226, 20, 8}, "Iпр"},
        CellEditItem(ids, 1, {170, 224, 44, 12}),
        {C::label, plat::IDC_STATIC, {216, 226, 14, 8}, "мА"},
        {C::label, plat::IDC_STATIC, {234, 226, 8, 8}, "y"},
        CellEditItem(ids, 8, {244, 224, 44, 12}),
        CellEditItem(ids, 10, {292, 224, 70, 12}),
        RunButtonItem(ids, RunButton::startStop, 14, 248),
        RunButtonItem(ids, RunButton::next, 70, 248, plat::WS_DISABLED),
        BusyIndicator(ids, 126, 251),
    };
    // The frequency cell is skipped because the list above already holds its edit, beside its
    // labels; a second one would put the same id into the dialog twice. The other hidden edits are
    // all stacked in the corner, where their position does not matter.
    for (int cell : kHiddenCells)
        if (cell != P::kFrequencyCell)
            controls.push_back(CellEditItem(ids, cell, {0, 0, 10, 12}, plat::WS_HIDDEN));
    // The size leaves room for the frame, which ends at x 396 and y 266.
    return {400, 270, controls};
}

}  // namespace

// Joins the dialog to the values behind its buttons. Buttons and values are matched by position
// alone, so the lists below must keep the order of the radio buttons in SensitivityDialog.
CReceiverSensitivityRule MorvaneReceiverSensitivity()
{
    // Five jumpers and three variants. One loop from IDC_JUMPER covers both groups only because
    // the variants' ids follow directly on the jumpers'; a new button needs this count raised as
    // well.
    constexpr int kRadioCount = 8;  // the jumper and variant radio buttons, 1077..1084
    CReceiverSensitivityRule rule;
    rule.page.headerFrequency = CHeaderField::receive;
    rule.page.refusal.column = "частота приема";
    rule.page.instruments = {UM_HFMULT, UM_HFGEN, UM_RELAYS};
    for (int i = 0; i < kRadioCount; ++i)
        rule.page.setupControls.push_back(CPageProv102::IDC_JUMPER + i);
    rule.nDialog = CPageProv102::IDD;
    rule.dialog = SensitivityDialog();
    rule.title = "Проверка";
    // The button's offset from this id selects the row below. The limits are in volts while the
    // captions are in millivolts: the third button, 315-475 mV, goes with 0.315 and 0.475. The
    // last number of a row is the multimeter's range.
    rule.nJumper = CPageProv102::IDC_JUMPER;
    // The last jumper's levels need the multimeter's range 4.
    rule.jumpers = {{0.1, 0.15, 3}, {0.175, 0.2, 3}, {0.315, 0.475, 3}, {0.55, 0.85, 3}, {1.0, 1.5, 4}};
    rule.nVariant = CPageProv102::IDC_VARIANT;
    // One pair of contact states for each variant button, in button order. The first two variants
    // start with both at 0; only the third has a 1.
    rule.variantStates = {{0, 0}, {0, 0}, {1, 0}};
    rule.nD1 = CPageProv102::IDC_D1;
    rule.nD2 = CPageProv102::IDC_D2;
    rule.nLevel = CPageProv102::IDC_LEVEL;
    rule.nHint = CPageProv102::IDS_HINT;
    rule.wrongInitialState =
        "Начальное состояние контактов D1 и(или) D2 отличаются от заданого\nПроверьте схему подключения";
    // Used as a format with exactly two floating-point values, the lower limit first. The first
    // jumper's limits would read 0.100...0.150. Changing the number or type of the placeholders
    // needs the same change where the text is formatted.
    rule.outOfRange = "Напряжение на выходе вышло за границы рабочего диапазона (%0.3f...%0.3f В), "
                      "\nпроверьте правильность подключения";
    return rule;
}

// Fills the rule first and builds its dialog from it at the end, the reverse of taking the numbers
// from the dialog.
CImpedanceRowsRule MorvaneImpedanceRows()
{
    CImpedanceRowsRule rule;
    rule.page.timer = CPageTimerRule::MeasureTime(2, 0.5);
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.page.instruments = {UM_HFMULT, UM_HFGEN};
    // The relays are not among the instruments above; they appear only in this list and the next,
    // so the page's measuring uses just the HF multimeter and the generator.
    rule.page.closingInstruments = {UM_RELAYS};
    rule.page.switchedOffOnly = {UM_RELAYS};
    rule.page.noValue = {5, CNoValueRule::Then::skip};
    rule.nDialog = CPageProv122::IDD;
    rule.title = "Проверка";
    // The row count comes from the page's class, so the rule, the dialog and the page itself work
    // with one number.
    rule.nRows = CPageProv122::kRows;
    rule.nLevel = CPageProv122::IDC_LEVEL;
    rule.nFreqKHz = CPageProv122::IDC_FREQ_KHZ;
    rule.nCurrent = CPageProv122::IDC_CURRENT;
    rule.nFillButton = CPageProv122::IDC_FILL_OUTPUT;
    rule.badRows = "Условия проверки заданы не верно !!!";
    // Has to stay after nRows is set, because the dialog reads it from the rule to lay out its
    // rows. Moved above that line, it would use the rule's default count.
    rule.dialog = ImpedanceRowsDialog(rule);
    return rule;
}


CManipulationPageRule MorvaneManipulation()
{
    CManipulationPageRule rule;
    rule.page.dStartWaitTimes = 0.0;  // the start waits 1 s of its own
    // The number of cell edits in ManipulationDialog: eight visible ones, five hidden in its
    // corner and the frequency's. A cell added to that dialog changes this number too.
    rule.page.nShownCells = 14;
    rule.page.extraInstruments = {UM_LFMULT, UM_LFGEN, UM_RELAYS};
    rule.nDialog = CPageProv1121::IDD;
    rule.dialog = ManipulationDialog();
    rule.title = "Проверка";
    // Far more cells than the dialog has edits for; the cells beyond those have no control on this
    // page.
    rule.nCells = 100;
    rule.nFrequencyCell = CPageProv1121::kFrequencyCell;
    rule.nLevel = CPageProv1121::IDC_LEVEL;
    rule.nVoltage = CPageProv1121::IDC_VOLTAGE;
    rule.nCurrent = CPageProv1121::IDC_CURRENT;
    rule.nGraph = CPageProv1121::IDC_GRAPH;
    rule.nQuiescentRelay = 1;
    rule.dGeneratorHz = 50.0;
    // Both limits are the page class's own constants, so the rule cannot drift away from the page.
    rule.dLevelMax = CPageProv1121::kLevelMax;
    rule.dVoltageMax = CPageProv1121::kVoltageMax;
    rule.dStep = 0.01;
    rule.nDiscardedRequest = -9999;
    return rule;
}

}  // namespace morvane
