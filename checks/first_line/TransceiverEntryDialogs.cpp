// The protection transceivers' shared entry dialogs.
#include "TransceiverEntryDialogs.h"

#include <iterator>

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::WS_GROUP;
using plat::WS_HIDDEN;

// Builds the templates of four entry dialogs, all 342 by 216 with one frame group around the
// controls. The three header sheets take their ids and variable texts from the CHeaderSheetsRule,
// whereas the inspection dialog is tied to kDastrelIds. Optional controls that may be hidden get
// WS_HIDDEN, and only the КОМП group can be left out altogether. Each function just returns a
// template, so they can be called in any order.
constexpr int IDC_FRAME = kDastrelIds.nFrame;
// The pair "есть" / "отсутствуют" of the output КОМП, hidden with its group.
constexpr int IDC_KOMP_PRESENT = 123;
constexpr int IDC_KOMP_ABSENT = 124;
// The row "БС" of the inspection: its edit is that of cell 10.
constexpr int kBlockBsCell = 10;
// The protocol's file on "Лист 1".
constexpr int kFileCell = 3;

}  // namespace

// Places the captions by a running row that is kept apart from the cell number, so that hiding the
// file's row closes the gap while each cell keeps its edit id.
plat::DialogTemplate HeaderSheet1Dialog(const CHeaderSheetsRule& rule)
{
    const CCheckPageIds& ids = rule.ids;
    plat::DialogTemplate dialog{342, 216, {{DialogControl::group, ids.nFrame, {4, 4, 334, 208}}}};
    const char* captions[] = {"Предприятие", "Объект", "Присоединение", "Файл", "Дата", "Протокол N"};
    int row = 0;
    for (int cell = 0; cell < int(std::size(captions)); ++cell) {
        // The file's controls are created even when hidden, so the edit of cell 3 exists on each
        // panel.
        const bool hidden = cell == kFileCell && !rule.bFileShown;
        const plat::UINT style = hidden ? WS_HIDDEN : 0;
        // Cells 0 to 3 hold long texts and get wide edits; the date and the number, cells 4 and 5,
        // get narrow ones.
        const int width = cell < 4 ? 222 : 100;
        dialog.items.push_back({DialogControl::label, IDC_STATIC, {14, 20 + 18 * row, 90, 8}, captions[cell], nullptr, style});
        dialog.items.push_back({DialogControl::edit, ids.Cell(cell), {108, 18 + 18 * row, width, 12}, "", nullptr, style});
        // A hidden row does not advance, so the next caption takes its place: without the file,
        // the date moves from row 4 to row 3, its label from y = 92 to y = 74.
        if (!hidden)
            ++row;
    }
    // Follows the last visible row: with the file shown, row is 6 and y is 132; with it hidden,
    // row is 5 and y is 114.
    const int y = 24 + 18 * row;
    // The captions used cells 0 to 5, so the protection's edit is cell 6, on a line of its own
    // below its label.
    dialog.items.insert(dialog.items.end(), {
        {DialogControl::label, IDC_STATIC, {14, y, 316, 8}, rule.protectionLabel},
        {DialogControl::edit, ids.Cell(6), {14, y + 12, 316, 12}},
    });
    return dialog;
}

// A fixed layout of cells 0 to 6 in which only three captions vary. Group boxes and the controls
// inside them are siblings in one list, so moving a group means moving its labels and edits by the
// same amount.
plat::DialogTemplate HeaderSheet2Dialog(const CHeaderSheetsRule& rule)
{
    const CCheckPageIds& ids = rule.ids;
    return {342, 216, {
        {DialogControl::group, ids.nFrame, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 20, 140, 8}, "Используется для работы с защитой"},
        {DialogControl::edit, ids.Cell(0), {156, 18, 174, 12}},
        {DialogControl::group, IDC_STATIC, {14, 38, 316, 34}, rule.frequencyGroup},
        {DialogControl::label, IDC_STATIC, {22, 54, 40, 8}, "передачи"},
        {DialogControl::edit, ids.Cell(1), {64, 52, 70, 12}},
        {DialogControl::label, IDC_STATIC, {160, 54, 34, 8}, "приема"},
        {DialogControl::edit, ids.Cell(2), {196, 52, 70, 12}},
        {DialogControl::group, IDC_STATIC, {14, 78, 316, 70}, rule.channelGroup},
        {DialogControl::label, IDC_STATIC, {22, 94, 100, 8}, "длина линии, км"},
        {DialogControl::edit, ids.Cell(3), {124, 92, 100, 12}},
        {DialogControl::label, IDC_STATIC, {22, 112, 100, 8}, rule.branchesLabel},
        {DialogControl::edit, ids.Cell(4), {124, 110, 198, 12}},
        {DialogControl::label, IDC_STATIC, {22, 130, 100, 8}, "фаза"},
        {DialogControl::edit, ids.Cell(5), {124, 128, 100, 12}},
        {DialogControl::label, IDC_STATIC, {14, 160, 100, 8}, "Отбор напряжения"},
        {DialogControl::edit, ids.Cell(6), {124, 158, 206, 12}},
    }};
}

// Cells 0 to 6 lie at fixed places; the lowest edit ends at y = 166, which leaves room inside the
// frame for the КОМП group.
plat::DialogTemplate HeaderSheet3Dialog(const CHeaderSheetsRule& rule)
{
    const CCheckPageIds& ids = rule.ids;
    plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, ids.nFrame, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 20, 120, 8}, "U ном. пост. тока, В"},
        {DialogControl::edit, ids.Cell(0), {136, 18, 100, 12}},
        {DialogControl::label, IDC_STATIC, {14, 38, 120, 8}, "Установлен на панели"},
        {DialogControl::edit, ids.Cell(1), {136, 36, 194, 12}},
        {DialogControl::group, IDC_STATIC, {14, 56, 316, 70}, rule.sharedUseGroup},
        {DialogControl::label, IDC_STATIC, {22, 72, 100, 8}, "назначение"},
        {DialogControl::edit, ids.Cell(2), {136, 70, 186, 12}},
        {DialogControl::label, IDC_STATIC, {22, 90, 100, 8}, "частота"},
        {DialogControl::edit, ids.Cell(3), {136, 88, 100, 12}},
        {DialogControl::label, IDC_STATIC, {22, 108, 100, 8}, "разд. фильтр"},
        {DialogControl::edit, ids.Cell(4), {136, 106, 186, 12}},
        {DialogControl::label, IDC_STATIC, {14, 138, 120, 8}, "Заводской номер / год выпуска"},
        {DialogControl::edit, ids.Cell(5), {136, 136, 194, 12}},
        {DialogControl::label, IDC_STATIC, {14, 156, 120, 8}, "Номер при АК"},
        {DialogControl::edit, ids.Cell(6), {136, 154, 100, 12}},
    }};
    // The group spans y = 174 to 202, inside the frame's end at 212. WS_GROUP on the first radio
    // starts a new group, so the two buttons exclude each other and no earlier control joins them.
    // All three controls start hidden, so something else has to show them.
    if (rule.bOutputKomp)
        dialog.items.insert(dialog.items.end(), {
            {DialogControl::group, IDC_STATIC, {14, 174, 316, 28}, "Выход КОМП", nullptr, WS_HIDDEN},
            {DialogControl::radio, IDC_KOMP_PRESENT, {22, 186, 80, 10}, "есть", nullptr, WS_HIDDEN | WS_GROUP},
            {DialogControl::radio, IDC_KOMP_ABSENT, {110, 186, 80, 10}, "отсутствуют", nullptr, WS_HIDDEN},
        });
    return dialog;
}

// Takes exactly eight block names, one per row, since the rows below the list have fixed positions
// and would not move for a ninth.
plat::DialogTemplate InspectionDialog(const std::array<const char*, 8>& blocks, bool blockBsShown)
{
    plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 14, 60, 8}, "Блок"},
        {DialogControl::label, IDC_STATIC, {80, 14, 120, 8}, "Перемычки"},
    }};
    // The last block, i = 7, has its edit at y = 131 to 143, just above the row "БС" at 146, which
    // keeps the same step of 15.
    for (int i = 0; i < int(blocks.size()); ++i) {
        dialog.items.push_back({DialogControl::label, IDC_STATIC, {14, 28 + 15 * i, 60, 8}, blocks[size_t(i)]});
        dialog.items.push_back({DialogControl::edit, kDastrelIds.Cell(i), {80, 26 + 15 * i, 250, 12}});
    }
    // Hiding instead of leaving out keeps the control in the dialog and the rows below it in
    // place.
    const plat::UINT bsStyle = blockBsShown ? 0 : WS_HIDDEN;
    // The row "БС" stands ninth but uses cell 10, because cells 8 and 9 belong to the mechanical
    // state below it.
    dialog.items.insert(dialog.items.end(), {
        {DialogControl::label, IDC_STATIC, {14, 148, 60, 8}, "БС", nullptr, bsStyle},
        {DialogControl::edit, kDastrelIds.Cell(kBlockBsCell), {80, 146, 250, 12}, "", nullptr, bsStyle},
        {DialogControl::label, IDC_STATIC, {14, 166, 180, 8}, "2.2. Состояние механической части"},
        {DialogControl::label, IDC_STATIC, {14, 182, 30, 8}, "поста"},
        {DialogControl::edit, kDastrelIds.Cell(8), {46, 180, 150, 12}},
        {DialogControl::label, IDC_STATIC, {204, 182, 34, 8}, "в норме"},
        {DialogControl::edit, kDastrelIds.Cell(9), {240, 180, 90, 12}},
    });
    return dialog;
}
