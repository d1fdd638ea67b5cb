// Both ПВЗУ panels' input impedance rows and grid, receiver current and sensitivity: dialogs
// and rules.
#include "PvzuReceiverRules.h"

#include "PageControls.h"
#include "ZemilMessages.h"

namespace pvzu {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// The rows are laid out from the rule's nRows, nResultCell and nOutputCell, so the caller must
// have these set before it asks for the dialog.
plat::DialogTemplate ImpedanceDialog(const CImpedanceRowsRule& rule)
{
    using P = ImpedanceRowsIds;
    plat::DialogTemplate dialog{342, 236, {
        FrameBox(kDastrelIds, {4, 4, 334, 228}),
        {DialogControl::label, IDC_STATIC, {14, 12, 56, 16}, "F, кГц"},
        {DialogControl::label, IDC_STATIC, {74, 12, 56, 16}, "R, Ом"},
        {DialogControl::label, IDC_STATIC, {134, 12, 56, 16}, "Uвых, В"},
    }};
    for (int row = 0; row < rule.nRows; ++row) {
        // Edits 12 high at a pitch of 15 leave a gap of 3: row 0 is at y 28, row 1 at 43.
        const int y = 28 + 15 * row;
        // Cells are numbered down the columns, not across: row r owns cell r for the frequency,
        // nResultCell + r for the resistance and nOutputCell + r for the output voltage. The three
        // ranges must not overlap, so more rows may mean moving the two offsets.
        dialog.items.push_back(CellEditItem(kDastrelIds, row, {14, y, 56, 12}));
        dialog.items.push_back(PlainCellItem(kDastrelIds, rule.nResultCell + row, {74, y, 56, 12}));
        dialog.items.push_back(PlainCellItem(kDastrelIds, rule.nOutputCell + row, {134, y, 56, 12}, 0));
    }
    // Everything under the table hangs on this, so the buttons move down with the rows while the
    // frame stays 228 high. With 12 rows the run buttons would start at 28 + 180 + 22 = 230, just
    // above the frame's end at 232; more rows need a taller dialog.
    const int bottom = 28 + 15 * rule.nRows;
    // Back, Next and Record are created hidden and disabled, and the busy indicator takes Back's
    // place at x 72. Whoever shows Back on this page has to move the indicator first.
    const std::vector<plat::DialogItem> rest = {
        {DialogControl::button, P::IDC_FILL_OUTPUT, {14, bottom + 2, 176, 14}, "Заполнить столбец Uвых по первому значению"},
        {DialogControl::label, IDC_STATIC, {200, 30, 60, 8}, "Выдаем:"},
        {DialogControl::label, P::IDC_LEVEL, {200, 42, 50, 8}},
        {DialogControl::label, IDC_STATIC, {252, 42, 10, 8}, "B"},
        {DialogControl::label, P::IDC_FREQ_KHZ, {200, 54, 50, 8}},
        {DialogControl::label, IDC_STATIC, {252, 54, 20, 8}, "кГц"},
        {DialogControl::label, IDC_STATIC, {200, 74, 60, 8}, "Измерено:"},
        MeasuredLabel(kDastrelIds, {200, 86, 50, 8}),
        {DialogControl::label, IDC_STATIC, {252, 86, 10, 8}, "B"},
        {DialogControl::label, P::IDC_CURRENT, {200, 98, 50, 8}},
        {DialogControl::label, IDC_STATIC, {252, 98, 14, 8}, "мА"},
        RunButtonItem(kDastrelIds, RunButton::startStop, 14, bottom + 22),
        RunButtonItem(kDastrelIds, RunButton::back, 70, bottom + 22, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(kDastrelIds, RunButton::next, 126, bottom + 22, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(kDastrelIds, RunButton::record, 182, bottom + 22, plat::WS_HIDDEN | plat::WS_DISABLED),
        BusyIndicator(kDastrelIds, 72, bottom + 25),
    };
    dialog.items.insert(dialog.items.end(), rest.begin(), rest.end());
    return dialog;
}

plat::DialogTemplate ReceiverCurrentDialog()
{
    using P = ReceiverCurrentIds;
    // The reading's label has the page's own id instead of the family's, and ReceiverCurrentRule
    // sets ids.nMeasured to match; change the two together. There is a single cell, so Back and
    // Next stay hidden, while Record is visible but disabled at first. The norm of 19-21 mA is
    // only a caption here, nothing in the dialog compares the reading with it.
    return {342, 216, {
        FrameBox(kDastrelIds, {4, 4, 334, 208}),
        {DialogControl::label, IDC_STATIC, {14, 18, 80, 8}, "Ток приемника"},
        PlainCellItem(kDastrelIds, 0, {96, 16, 60, 12}),
        {DialogControl::label, IDC_STATIC, {160, 18, 120, 8}, "мА, норма 19-21 мА"},
        {DialogControl::group, IDC_STATIC, {14, 40, 316, 34}},
        {DialogControl::label, IDC_STATIC, {20, 56, 120, 8}, "Измерено НЧ Мультиметром"},
        {DialogControl::label, P::IDC_MEASURED, {142, 56, 50, 8}, "0"},
        {DialogControl::label, IDC_STATIC, {194, 56, 12, 8}, "мА"},
        {DialogControl::label, IDC_STATIC, {14, 90, 316, 8}, "При работе с НЗ необходимо запустить передатчик"},
        RunButtonItem(kDastrelIds, RunButton::startStop, 14, 188),
        RunButtonItem(kDastrelIds, RunButton::back, 70, 188, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(kDastrelIds, RunButton::next, 126, 188, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(kDastrelIds, RunButton::record, 182, 188, plat::WS_DISABLED),
        BusyIndicator(kDastrelIds, 240, 191),
    }};
}

plat::DialogTemplate SensitivityDialog()
{
    using P = SensitivityIds;
    using C = DialogControl;
    constexpr plat::UINT kHidden = plat::WS_HIDDEN;
    struct Row {
        const char* label;
        const char* unit;
    };
    // A row's place in this table is its cell number, from the receiving frequency in cell 0 to
    // the setting in cell 5. SensitivityRule refers to cells by number, so reordering rows here
    // means changing kSettingCell as well. The ratio stands twice, plain without a unit and in dB.
    constexpr Row kRows[] = {{"Частота приема", "кГц"}, {"Uч осн", "В"}, {"Uч груб", "В"},
                             {"Uч груб / Uч осн", ""}, {"Uч груб / Uч осн", "дБ"}, {"Уставка чувствительности", "В"}};
    plat::DialogTemplate dialog{342, 236, {FrameBox(kDastrelIds, {4, 4, 334, 228})}};
    // The bound 6 has to follow the length of kRows. The last row is at 14 + 15 * 5 = 89 and ends
    // at 101, which leaves 9 units above the hint box at 110; a seventh row would run into it.
    for (int cell = 0; cell < 6; ++cell) {
        const int y = 14 + 15 * cell;
        dialog.items.push_back({C::label, IDC_STATIC, {14, y + 2, 110, 8}, kRows[cell].label});
        dialog.items.push_back(CellEditItem(kDastrelIds, cell, {126, y, 60, 12}));
        dialog.items.push_back({C::label, IDC_STATIC, {190, y + 2, 20, 8}, kRows[cell].unit});
    }
    // D2's label is hidden because the rule checks one input only. The LED's group and its two
    // answer buttons start hidden too, and the rule names the same three in hiddenAtStop.
    const std::vector<plat::DialogItem> rest = {
        {C::label, IDC_STATIC, {220, 16, 80, 8}, "состояние входа D1"},
        {C::label, P::IDC_D1, {220, 28, 24, 14}, "contact"},
        {C::label, P::IDC_D2, {250, 28, 24, 14}, "contact", nullptr, kHidden},
        {C::group, P::IDC_LED_GROUP, {220, 50, 110, 34}, "Светодиод Uгруб зажегся?", nullptr, kHidden},
        {C::button, P::IDC_LED_YES, {226, 64, 46, 14}, "Да", nullptr, kHidden},
        {C::button, P::IDC_LED_NO, {278, 64, 46, 14}, "Нет", nullptr, kHidden},
        HintBox(kDastrelIds, {14, 110, 316, 46}),
        {C::label, IDC_STATIC, {20, 124, 120, 8}, "Измерено ВЧ Мультиметром"},
        MeasuredLabel(kDastrelIds, {142, 124, 40, 8}, "0"),
        {C::label, IDC_STATIC, {184, 124, 10, 8}, "В"},
        {C::label, IDC_STATIC, {20, 140, 120, 8}, "Выдаем ВЧ генератором"},
        {C::label, P::IDC_LEVEL, {142, 140, 40, 8}, "0"},
        {C::label, IDC_STATIC, {184, 140, 10, 8}, "В"},
        RunButtonItem(kDastrelIds, RunButton::startStop, 14, 212),
        RunButtonItem(kDastrelIds, RunButton::back, 70, 212, plat::WS_DISABLED),
        RunButtonItem(kDastrelIds, RunButton::next, 126, 212, plat::WS_DISABLED),
        RunButtonItem(kDastrelIds, RunButton::record, 182, 212, plat::WS_DISABLED),
        BusyIndicator(kDastrelIds, 240, 215),
    };
    dialog.items.insert(dialog.items.end(), rest.begin(), rest.end());
    return dialog;
}

plat::DialogTemplate ImpedanceGridDialog()
{
    using P = ImpedanceGridIds;
    using C = DialogControl;
    plat::DialogTemplate dialog{400, 236, {
        FrameBox(kDastrelIds, {4, 4, 392, 228}),
        {C::label, IDC_STATIC, {14, 12, 44, 8}, "F, кГц"},
        {C::label, IDC_STATIC, {62, 12, 44, 8}, "Rвх, Ом"},
    }};
    // Point i has its frequency in cell i and its resistance in cell kPoints + i. At a pitch of 14
    // the thirteenth row ends at 22 + 14 * 12 + 12 = 202, above the Start button at 212; a
    // fourteenth would overlap it.
    for (int i = 0; i < CImpedanceGridPage::kPoints; ++i) {
        const int y = 22 + 14 * i;
        // The typed fields, these frequencies and the generator's level below, are made by
        // NewCellEdit; ImpedanceGridRule lists the same ones as set-up controls.
        dialog.items.push_back({C::custom, kDastrelIds.Cell(i), {14, y, 44, 12}, "", nullptr, 0, NewCellEdit});
        dialog.items.push_back(PlainCellItem(kDastrelIds, CImpedanceGridPage::kPoints + i, {62, y, 44, 12}));
    }
    // The hidden group holds the graph's id and its area, x 114 to 388 and y 46 to 206, and the
    // rule passes that id to the walk. Next is hidden as well and shares its place with the busy
    // indicator, so the two should not be shown together.
    const std::vector<plat::DialogItem> rest = {
        {C::group, IDC_STATIC, {114, 10, 110, 30}, "ВЧ генератор"},
        {C::label, IDC_STATIC, {120, 24, 8, 8}, "U"},
        {C::custom, P::IDC_LEVEL, {130, 22, 30, 12}, "", nullptr, 0, NewCellEdit},
        {C::label, IDC_STATIC, {162, 24, 10, 8}, "B,"},
        {C::label, IDC_STATIC, {174, 24, 8, 8}, "F"},
        {C::label, P::IDC_GEN_FREQ, {182, 24, 28, 8}},
        {C::label, IDC_STATIC, {211, 24, 12, 8}, "Гц"},
        {C::group, IDC_STATIC, {228, 10, 58, 30}, "ВЧ амперметр"},
        {C::label, IDC_STATIC, {234, 24, 8, 8}, "I"},
        {C::label, P::IDC_CURRENT, {242, 24, 28, 8}},
        {C::label, IDC_STATIC, {272, 24, 12, 8}, "mА"},
        {C::group, IDC_STATIC, {290, 10, 98, 30}, "Селективный вольтметр"},
        {C::label, IDC_STATIC, {296, 24, 8, 8}, "U"},
        {C::label, P::IDC_VOLTAGE, {306, 24, 34, 8}},
        {C::label, IDC_STATIC, {342, 24, 10, 8}, "В"},
        {C::group, P::IDC_GRAPH, {114, 46, 274, 160}, "", nullptr, plat::WS_HIDDEN},
        RunButtonItem(kDastrelIds, RunButton::startStop, 14, 212),
        RunButtonItem(kDastrelIds, RunButton::next, 70, 212, plat::WS_HIDDEN | plat::WS_DISABLED),
        BusyIndicator(kDastrelIds, 70, 215),
    };
    dialog.items.insert(dialog.items.end(), rest.begin(), rest.end());
    return dialog;
}

}  // namespace

// Both HF instruments on the code 11719 (500 ms) whatever the set-up says, a 250 ms timer; the
// waits 0.5 s after the switching on and before a row's readings, 1 s after the current's
// request, 1.67 s after the voltage's and 0.5 s after a row's output.
CImpedanceRowsRule ImpedanceRowsRule()
{
    using P = ImpedanceRowsIds;
    CImpedanceRowsRule rule;
    rule.page.ids = kDastrelIds;
    rule.page.timer = CPageTimerRule::Fixed(250);
    // The page's general start wait is off; the wait after switching on is the rule's own
    // dStartWaitTimes of 1.0 further down. Setting both would risk waiting twice.
    rule.page.dStartWaitTimes = 0.0;
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.page.instruments = {UM_HFMULT, UM_HFGEN};
    rule.page.noValue = {5, CNoValueRule::Then::skip};
    rule.nDialog = P::IDD;
    rule.title = "Проверка";
    rule.nRows = P::kRows;
    rule.nMeasureCode = P::kMeasureCode;
    rule.nLevel = P::IDC_LEVEL;
    rule.nFreqKHz = P::IDC_FREQ_KHZ;
    rule.nCurrent = P::IDC_CURRENT;
    rule.nFillButton = P::IDC_FILL_OUTPUT;
    rule.badRows = "Условия проверки заданы не верно !!!";
    // These factors count measurement times, not seconds: at 500 ms, 2.0 makes 1 s and 10 / 3
    // makes 1.67 s. Another nMeasureCode would therefore stretch or shrink all the waits together.
    rule.dStartWaitTimes = 1.0;
    rule.dTickWaitTimes = 1.0;
    rule.dCurrentWaitTimes = 2.0;
    rule.dVoltageWaitTimes = 10.0 / 3.0;
    rule.dOutputWaitTimes = 1.0;
    // Built last, because ImpedanceDialog reads nRows from this rule; any earlier it would lay out
    // the default number of rows.
    rule.dialog = ImpedanceDialog(rule);
    return rule;
}

// The LF multimeter's ammeter on range 1, read every half measurement time; the start waits
// two measurement times.
CReceiverCurrentRule ReceiverCurrentRule()
{
    using P = ReceiverCurrentIds;
    CReceiverCurrentRule rule;
    rule.nDialog = P::IDD;
    rule.title = "Проверка тока приемника";
    rule.page.ids = kDastrelIds;
    // This has to follow the copy of the family's ids, which would otherwise overwrite it, and it
    // must name the label ReceiverCurrentDialog creates.
    rule.page.ids.nMeasured = P::IDC_MEASURED;
    // With a measurement time of 500 ms this ticks every 250 ms, and the start wait below comes to
    // 1 s.
    rule.page.timer = CPageTimerRule::MeasureTime(1, 0.5);
    rule.page.dStartWaitTimes = 2.0;
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.page.instruments = {UM_LFMULT};
    rule.dialog = ReceiverCurrentDialog();
    return rule;
}

// D1 alone, open at the start; the level from 0 V by 0.02 V, a twentieth of it after the first
// trip; the range by the typed setting; the coarse sensitivity at the LED the user sees.
CLedSensitivityRule SensitivityRule()
{
    using P = SensitivityIds;
    // No timer, start wait or spin wrap is set here, unlike in the other rules, so the page rule's
    // defaults apply.
    CLedSensitivityRule rule;
    rule.page.ids = kDastrelIds;
    rule.page.setupControls = {kDastrelIds.Cell(0), kDastrelIds.Cell(P::kSettingCell)};
    rule.page.instruments = {UM_HFMULT, UM_HFGEN, UM_RELAYS};
    rule.nDialog = P::IDD;
    rule.dialog = SensitivityDialog();
    rule.title = "Проверка и настройка";
    rule.nSettingCell = P::kSettingCell;
    rule.d1 = {P::IDC_D1, 2, 1, 0};
    rule.nLevel = P::IDC_LEVEL;
    // The dialog creates these three hidden, so the page looks the same before the first run and
    // after a stop.
    rule.hiddenAtStop = {P::IDC_LED_GROUP, P::IDC_LED_YES, P::IDC_LED_NO};
    rule.nHint = P::IDS_HINT;
    rule.search = {.bEveryOtherTick = false, .dFineDivisor = 20.0, .dMinStep = 0.0, .nHeldTicks = 5,
                   .bInitialFromFirstTick = false, .nCheckedInputs = 1};
    // The search looks for D1 closing as the level rises from 0 V; a contact closed beforehand
    // would leave no such change to find.
    rule.closedAtStart = "Внимание!!!  \nНевозможно начать проверку, так как контакт D1 находится в замкнутом "
                         "состоянии ! \nПроверьте схему соединения.";
    rule.ledQuestion = "Светодиод Uгруб зажегся?";
    rule.outOfRange = kLevelOutOfRange;
    return rule;
}

// The grid in whole kilohertz around the header's receiving frequency in hertz; the level's own
// edit, 6 V at first; the frequencies and the level typed only while stopped.
CLineFilterSweepRule LineFilterRule(plat::DialogTemplate dialog, int r2Edit)
{
    using P = LineFilterIds;
    CLineFilterSweepRule rule;
    rule.nDialog = P::IDD;
    rule.title = "Измерение ЛФ";
    // The caller's dialog has to contain the controls named by LineFilterIds below and an edit
    // with the id r2Edit, since the rule passes on only their numbers.
    rule.dialog = std::move(dialog);
    rule.page.ids = kDastrelIds;
    rule.page.timer = CPageTimerRule::MeasureTime(2, 1.0, 3);
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    // r2Edit goes in here and into nR2Edit below: the edit the rule names for R2 is also one of
    // the page's set-up controls.
    rule.page.setupControls = {kDastrelIds.Cell(0), r2Edit};
    rule.page.dFrequencyTolerance = 0.01;
    rule.page.nShownCells = 8;
    rule.page.bFrequencyEdit = true;
    rule.page.bClampFrequency = true;
    rule.page.bWorkingMargins = false;
    rule.nLevelText = P::IDC_LEVEL;
    rule.nFrequencyText = P::IDC_FREQ_KHZ;
    rule.nU2Text = P::IDC_U2;
    rule.nR1Text = P::IDC_R1;
    rule.nAttenuationText = P::IDC_ATTEN;
    rule.nR2Edit = r2Edit;
    rule.nGraph = P::IDC_GRAPH;
    rule.nCentreCell = P::kCentreCell;
    return rule;
}

// The page needs three instruments at once: the generator, the HF multimeter for the current and
// the selective voltmeter for the voltage. The walk's part of the rule carries the labels these
// readings go to and the starting level of 6 V.
CImpedanceGridRule ImpedanceGridRule()
{
    using P = ImpedanceGridIds;
    CImpedanceGridRule rule;
    rule.page.ids = kDastrelIds;
    // Half the measurement time at the set-up's index 2: 500 ms there gives a tick every 250 ms.
    rule.page.timer = CPageTimerRule::MeasureTime(2, 0.5);
    rule.page.dStartWaitTimes = 0.0;
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.page.instruments = {UM_HFMULT, UM_HFGEN, UM_SELV};
    rule.page.noValue = {10, CNoValueRule::Then::goOn};
    // Only the frequency cells 0 to kPoints - 1 are listed, then the level's edit; the resistance
    // cells from kPoints on hold results and are left out.
    for (int i = 0; i < CImpedanceGridPage::kPoints; ++i)
        rule.page.setupControls.push_back(kDastrelIds.Cell(i));
    rule.page.setupControls.push_back(P::IDC_LEVEL);
    // The ids are filled in by position and are all plain numbers, so two swapped ones would still
    // compile and put a reading into the wrong label.
    rule.walk.ids = {P::IDC_CURRENT, P::IDC_VOLTAGE, P::IDC_GEN_FREQ, P::IDC_GRAPH, P::IDC_LEVEL};
    rule.walk.dLevel = 6.0;
    rule.walk.selvOn = CResistanceWalkRule::SelVOn::zero;
    rule.walk.bFaceWhileRunning = true;
    rule.nDialog = P::IDD;
    rule.dialog = ImpedanceGridDialog();
    rule.title = "Измерение входного сопротивления";
    // No decimals are kept: 99.6 is written as 100.
    rule.gridFormat = "%0.0f";
    rule.noFrequencies = "Частоты не заданы !!!";
    return rule;
}

}  // namespace pvzu
