// CPageProv72: the rows' dialog and the two families' rules.
#include "AkaPageProv72.h"

#include "MeasurementHelpers.h"
#include "PageControls.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"

namespace aka {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using P = CPageProv72;
// Builds a single rule, dialog included, for a table of frequencies, resistances and output
// levels, and varies it for the two families by a row count and a flag. Cells run column by
// column, so the starts of the second and third columns follow from the number of rows. The dialog
// is laid out from the same rule, which is why it is made last; the shared rows page then carries
// out the run with what it was given.
constexpr CCheckPageIds kIds = P::kIds;

constexpr int kMeasureLimit = 1;   // the HF instruments' measurement time: GetkoefMetrLimit(1)
constexpr int kTypedEdits = 10;    // the frequency edits that move the focus on
constexpr int kFirstRowY = 28;
constexpr int kRowPitch = 15;

const char* const kNorm =
    "Номинальное значение входного сопротивления должно составлять (75±15) Ом в полосе пропускания 4% от "
    "частоты настройки (но не менее 5,5  кГц)";

// The rows, the generator's and the multimeter's readouts, and under the rows the receivers'
// fill button and norm before the run's buttons.
plat::DialogTemplate RowsDialog(const CImpedanceRowsRule& rule, bool receivers)
{
    std::vector<plat::DialogItem> items = {
        {DialogControl::label, IDC_STATIC, {14, 14, 56, 8}, "F, кГц"},
        {DialogControl::label, IDC_STATIC, {74, 14, 56, 8}, "R, Ом"},
        {DialogControl::label, IDC_STATIC, {134, 14, 56, 8}, "Uвых, В"},
    };
    // One pass makes a row's three edits, whose cell numbers lie nRows apart. In the receivers'
    // table row 2 holds cells 2, 13 and 24.
    for (int row = 0; row < rule.nRows; ++row) {
        const int y = kFirstRowY + kRowPitch * row;
        // All ten transmitter rows get the edit that moves the focus on; the receivers' eleventh,
        // row 10, gets a plain one.
        items.push_back(row < kTypedEdits ? CellEditItem(kIds, row, {14, y, 56, 12})
                                          : PlainCellItem(kIds, row, {14, y, 56, 12}, 0));
        // Disabled because the resistance is a result of the run and not something to type.
        items.push_back(PlainCellItem(kIds, rule.nResultCell + row, {74, y, 56, 12}, plat::WS_DISABLED));
        items.push_back(PlainCellItem(kIds, rule.nOutputCell + row, {134, y, 56, 12}, 0));
    }
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    const std::vector<plat::DialogItem> readouts = {
        {DialogControl::group, 1200, {200, 22, 134, 104}},
        {DialogControl::label, IDC_STATIC, {208, 32, 120, 8}, "Выдаем ВЧ генератором:"},
        {DialogControl::edit, P::IDC_LEVEL, {208, 44, 56, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {268, 46, 20, 8}, "В"},
        {DialogControl::edit, P::IDC_FREQ_KHZ, {208, 60, 56, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {268, 62, 20, 8}, "кГц"},
        {DialogControl::label, IDC_STATIC, {208, 80, 120, 8}, "Измерено ВЧ Мультиметром:"},
        {DialogControl::edit, P::IDC_VOLTAGE, {208, 92, 56, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {268, 94, 20, 8}, "В"},
        {DialogControl::edit, P::IDC_CURRENT, {208, 108, 56, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {268, 110, 20, 8}, "мА"},
    };
    items.insert(items.end(), readouts.begin(), readouts.end());
    // Everything below the table hangs on y. Ten rows put the buttons at 182; eleven give 197, and
    // the fill button and norm push the run's buttons down to 239.
    int y = kFirstRowY + kRowPitch * rule.nRows + 4;
    if (receivers) {
        items.push_back({DialogControl::button, P::IDC_FILL_OUTPUT, {14, y, 196, 14},
                         "Заполнить столбец Uвых по первому значению"});
        items.push_back({DialogControl::label, IDC_STATIC, {14, y + 20, 320, 16}, kNorm});
        y += 42;
    }
    // Back, next and record are created under the ids in kIds but kept out of sight and out of
    // use.
    constexpr plat::UINT hidden = plat::WS_HIDDEN | plat::WS_DISABLED;
    const std::vector<plat::DialogItem> run = {
        RunButtonItem(kIds, RunButton::startStop, 14, y),
        BusyIndicator(kIds, 70, y + 3),
        RunButtonItem(kIds, RunButton::back, 86, y, hidden),
        RunButtonItem(kIds, RunButton::next, 142, y, hidden),
        RunButtonItem(kIds, RunButton::record, 198, y, hidden),
    };
    items.insert(items.end(), run.begin(), run.end());
    // The frame's height depends on the final y, so it is made after the other items and then put
    // at the head of the list.
    items.insert(items.begin(), FrameBox(kIds, {4, 4, 334, y + 20}));
    return {342, y + 28, items};
}

CImpedanceRowsRule InputResistanceRows(int nRows, bool receivers)
{
    const long code = halvorsk::GetkoefMetrLimit(kMeasureLimit);
    CImpedanceRowsRule rule;
    rule.page.ids = kIds;
    // The tick is half the metering time, cut to a whole number: a time of 301 would give 150.
    rule.page.timer = CPageTimerRule::Fixed(unsigned(halvorsk::GetTime(code) * 0.5));
    rule.page.dStartWaitTimes = 0.0;
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.page.instruments = {UM_HFMULT, UM_HFGEN};
    // The relays are switched off at the close as a precaution; the page never works them.
    rule.page.closingInstruments = {UM_RELAYS};
    rule.page.switchedOffOnly = {UM_RELAYS};
    rule.page.noValue = {5, CNoValueRule::Then::skip};
    rule.nDialog = P::IDD;
    rule.title = "Проверка";
    rule.nRows = nRows;
    // Ten rows put the resistances at cell 10 and the levels at 20; eleven put them at 11 and 22.
    // RowsDialog numbers its edits from these same fields.
    rule.nResultCell = nRows;
    rule.nOutputCell = 2 * nRows;
    // The code the timer was derived from, so the pace and the measurement time change together.
    rule.nMeasureCode = code;
    rule.nLevel = P::IDC_LEVEL;
    rule.nFreqKHz = P::IDC_FREQ_KHZ;
    rule.nCurrent = P::IDC_CURRENT;
    rule.noResistance = "не изм.";
    rule.dStartWaitTimes = 1.0;
    rule.dTickWaitTimes = 1.0;
    rule.dCurrentWaitTimes = 2.0;
    // Written with decimals on purpose: whole numbers would divide to 3 instead of 3.33.
    rule.dVoltageWaitTimes = 10.0 / 3.0;
    rule.dOutputWaitTimes = 1.0;
    // Refusing the start needs a text to show, and the fill button's id needs the button that
    // RowsDialog makes under the same flag. For the transmitters both fields keep their defaults.
    if (receivers) {
        rule.badRow = CImpedanceRowsRule::BadRow::refuseStart;
        rule.badRows = "Условия проверки заданы не верно !!!";
        rule.nFillButton = P::IDC_FILL_OUTPUT;
    } else {
        rule.badRow = CImpedanceRowsRule::BadRow::passOver;
    }
    // Must follow the row count and the column starts, which the layout reads from the rule.
    rule.dialog = RowsDialog(rule, receivers);
    return rule;
}

}  // namespace

CImpedanceRowsRule TransmitterInputResistanceRows() { return InputResistanceRows(10, false); }

CImpedanceRowsRule ReceiverInputResistanceRows() { return InputResistanceRows(11, true); }

}  // namespace aka
