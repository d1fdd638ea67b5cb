// The dialogs of Morvane's entry pages: the protocol header's three sheets on the transceivers'
// shared dialogs, the inspection's two pages and the insulation page, each control where the
// resource script puts it.
#include "EntryDialogs.h"

#include "TransceiverEntryDialogs.h"

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::SS_CENTER;
using plat::WS_HIDDEN;

// The protocol's file lies hidden under the date; the panel's own words for frequency unit, the
// HF path, its branches and its shared use.
constexpr CHeaderSheetsRule kHeaderSheets{
    .ids = kFirstLineIds,
    .protectionLabel = "Наладки ВЧ приемопередатчика ПВЗ-90(м) при работе с защитой типа",
    .bFileShown = false,
    .frequencyGroup = "Рабочая частота, кГц",
    .channelGroup = "ВЧ тракт",
    .branchesLabel = "наличие ответвлений",
    .sharedUseGroup = "Совместное использование тракта",
};

}  // namespace

// Hands out the first header sheet by reference to a function-local static, as do the other
// functions here: the template is built on the first call and lives until the program ends, so a
// caller may keep the reference.
const plat::DialogTemplate& EntryDialog21()
{
    // The shared builder gets the same kHeaderSheets as sheets 2 and 3, so a change of an id or a
    // label there reaches whichever of the three sheets uses it.
    static const plat::DialogTemplate dialog = HeaderSheet1Dialog(kHeaderSheets);
    return dialog;
}

const plat::DialogTemplate& EntryDialog22()
{
    static const plat::DialogTemplate dialog = HeaderSheet2Dialog(kHeaderSheets);
    return dialog;
}

const plat::DialogTemplate& EntryDialog23()
{
    static const plat::DialogTemplate dialog = HeaderSheet3Dialog(kHeaderSheets);
    return dialog;
}

// Seven rows, one for each unit, its jumpers typed into the edit beside its name. The cell index
// is what ties a value to its unit: reordering the rows without moving the indices with them would
// put stored values under the wrong name.
const plat::DialogTemplate& EntryDialog31()
{
    // Rows step by 18 units: the edit of cell n stands at y = 32 + 18n and its label 2 lower, so
    // cell 6 is at 140 and its label at 142. The frame leaves a margin of 4 on every side of the
    // 342 by 216 dialog.
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, kFirstLineIds.nFrame, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 18, 60, 8}, "Блок"},
        {DialogControl::label, IDC_STATIC, {80, 18, 120, 8}, "Перемычки"},
        {DialogControl::label, IDC_STATIC, {14, 34, 60, 8}, "УПР"},
        {DialogControl::edit, kFirstLineIds.Cell(0), {80, 32, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 52, 60, 8}, "ПРМ-2"},
        {DialogControl::edit, kFirstLineIds.Cell(1), {80, 50, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 70, 60, 8}, "БП"},
        {DialogControl::edit, kFirstLineIds.Cell(2), {80, 68, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 88, 60, 8}, "МУС"},
        {DialogControl::edit, kFirstLineIds.Cell(3), {80, 86, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 106, 60, 8}, "ГСЧ"},
        {DialogControl::edit, kFirstLineIds.Cell(4), {80, 104, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 124, 60, 8}, "ПРМ-1"},
        {DialogControl::edit, kFirstLineIds.Cell(5), {80, 122, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 142, 60, 8}, "ЛФ"},
        {DialogControl::edit, kFirstLineIds.Cell(6), {80, 140, 250, 12}},
    }};
    return dialog;
}

// The cell numbers start at 0 again, so these edits carry the same ids as those of EntryDialog31;
// an id names a cell only together with its page.
const plat::DialogTemplate& EntryDialog32()
{
    // Cell 0 takes the number of line ends, and cells 1 to 3 the jumpers of the transceiver with
    // that number, at y = 54, 72 and 90. Cell 4 holds the state of the mechanical part. Cell 5 and
    // its label are in the template but hidden, so its id stays taken though the user sees no
    // field.
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, kFirstLineIds.nFrame, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 20, 100, 8}, "Число концов линии"},
        {DialogControl::edit, kFirstLineIds.Cell(0), {116, 18, 60, 12}},
        {DialogControl::label, IDC_STATIC, {14, 40, 40, 8}, "№ прмпрд"},
        {DialogControl::label, IDC_STATIC, {60, 40, 120, 8}, "Перемычки"},
        {DialogControl::label, IDC_STATIC, {14, 56, 40, 8}, "1", nullptr, SS_CENTER},
        {DialogControl::edit, kFirstLineIds.Cell(1), {60, 54, 270, 12}},
        {DialogControl::label, IDC_STATIC, {14, 74, 40, 8}, "2", nullptr, SS_CENTER},
        {DialogControl::edit, kFirstLineIds.Cell(2), {60, 72, 270, 12}},
        {DialogControl::label, IDC_STATIC, {14, 92, 40, 8}, "3", nullptr, SS_CENTER},
        {DialogControl::edit, kFirstLineIds.Cell(3), {60, 90, 270, 12}},
        {DialogControl::label, IDC_STATIC, {14, 116, 316, 8}, "2.2. Состояние механической части приемопередатчика"},
        {DialogControl::edit, kFirstLineIds.Cell(4), {14, 128, 316, 12}},
        {DialogControl::label, IDC_STATIC, {14, 150, 60, 8}, "в норме", nullptr, WS_HIDDEN},
        {DialogControl::edit, kFirstLineIds.Cell(5), {80, 148, 100, 12}, "", nullptr, WS_HIDDEN},
    }};
    return dialog;
}

// The norm of 20 MΩ is only label text here; the template itself puts no limit on what is typed.
const plat::DialogTemplate& EntryDialog41()
{
    // The second circuit's block repeats the first one 54 units lower: heading 46 and 100,
    // terminals 64 and 118, edit 76 and 130. The headings are 16 high, twice the other labels, to
    // give their long text room for a second line.
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, kFirstLineIds.nFrame, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 16, 316, 8}, "Включить переключатель БАТ. Измерение проводить 500В мегаомметром между"},
        {DialogControl::label, IDC_STATIC, {14, 26, 316, 8}, "указанными временно объединенными клеммами и клеммой ХТ1:4 (КОРПУС)"},
        {DialogControl::label, IDC_STATIC, {14, 46, 316, 16}, "Изоляция цепей питания, сигнализации неисправности и предупредительной сигнализации"},
        {DialogControl::label, IDC_STATIC, {14, 64, 316, 8}, "(XT1:7, XT1:9, XT2:3-6, XT2:8-11 )"},
        {DialogControl::edit, kFirstLineIds.Cell(0), {14, 76, 70, 12}},
        {DialogControl::label, IDC_STATIC, {90, 78, 240, 8}, "МОм, (норма не менее 20 МОм)"},
        {DialogControl::label, IDC_STATIC, {14, 100, 316, 16}, "Изоляция цепей, питающихся от релейной части защиты, а также цепей вывода защиты"},
        {DialogControl::label, IDC_STATIC, {14, 118, 316, 8}, "(XT3:1-7, XT3:9-12, XT4:1,2,4-7, XT4:9,10)"},
        {DialogControl::edit, kFirstLineIds.Cell(1), {14, 130, 70, 12}},
        {DialogControl::label, IDC_STATIC, {90, 132, 240, 8}, "МОм, (норма не менее 20 МОм)"},
    }};
    return dialog;
}

}  // namespace morvane
