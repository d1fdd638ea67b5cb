// The receivers' header dialogs: what each page shows, where, and what it hides; the software
// versions page both families lay out alike.
#include "AkaDialogItems.h"
#include "AkaPageProv21.h"
#include "AkaPageProv22.h"
#include "AkaPageProv23.h"
#include "AkaPageProv24.h"

#include <string>

namespace aka {

namespace {

using plat::DialogControl;

// The group box around each of the receivers' header pages carries this same id.
constexpr int kReceiverFrame = 991;

}  // namespace

CVersionSheetRule ReceiverVersionSheet()
{
    CVersionSheetRule rule;
    // The field ids run from 1000 to 1010 in reading order. The combo is disabled, so the user
    // sees the version but can't choose it here.
    rule.dialog = {306, 82, {
        {DialogControl::group, kReceiverFrame, {4, 2, 298, 78}},
        Label("Версия исполнения:", {10, 12, 74, 8}),
        {DialogControl::combo, 1000, {86, 10, 28, 12}, "16\n32", nullptr, plat::WS_DISABLED},
        Label("команд", {117, 12, 28, 8}),
        Label("Полоса частот:", {148, 12, 56, 8}),
        TextEdit(1001, {205, 10, 30, 12}),
        Label("-", {238, 12, 5, 8}),
        TextEdit(1002, {245, 10, 30, 12}),
        Label("кГц", {279, 12, 18, 8}),
        Label("Заказчик", {10, 28, 40, 8}),
        TextEdit(1003, {52, 26, 244, 12}),
        Label("ВЛ", {10, 42, 40, 8}),
        TextEdit(1004, {52, 40, 150, 12}),
        Label("Зав. №", {210, 42, 30, 8}),
        TextEdit(1005, {242, 40, 54, 12}),
        Label("Питание от батареи:", {10, 56, 78, 8}),
        TextEdit(1006, {90, 54, 44, 12}),
        Label("ПС", {140, 56, 14, 8}),
        TextEdit(1007, {156, 54, 140, 12}),
        TextEdit(1008, {10, 67, 30, 11}),
        Label("кВ, длина", {44, 68, 40, 8}),
        TextEdit(1009, {86, 67, 30, 11}),
        Label("км", {120, 68, 14, 8}),
        Label("пан. №", {210, 68, 30, 8}),
        TextEdit(1010, {242, 67, 54, 11}),
    }};
    return rule;
}

// Rows of boards, the main blocks beside them, the additional blocks in two columns.
CBlocksSheetRule ReceiverBlocksSheet()
{
    // Row r starts at 26 + 15r in all the columns, so the last, row 6, is at 116 and its edits end
    // at 128, inside the frame. Labels sit 2 units lower to line up with the edits' text.
    constexpr int kTop = 26, kRow = 15;
    CBlocksSheetRule rule;
    rule.dialog = {337, 147, {
        {DialogControl::group, kReceiverFrame, {4, 2, 329, 143}},
        Label("Кроссплаты", {10, 12, 80, 8}),
        Label("Осн. блоки", {100, 12, 70, 8}),
        Label("Осн. блоки", {180, 12, 70, 8}),
        Label("Доп. блоки", {260, 12, 70, 8}),
    }};
    auto& items = rule.dialog.items;
    const char* boards[] = {"КП1", "КП2", "КП3", "КП5-1", "КП5-2", "КП5-3", "КП5-4"};
    // Each row takes one id from each of three runs: 1000 to 1006 for the boards, 1018 to 1024 and
    // 1025 to 1031 for the additional blocks. Row 2 has 1002, 1020 and 1027.
    for (int row = 0; row < 7; ++row) {
        const int y = kTop + row * kRow;
        // The last two labels need ids of their own so that hiddenIds can name them; the others
        // share IDC_STATIC and can't be picked out singly.
        items.push_back(Label(boards[row], {10, y + 2, 30, 8}, row == 5 ? 1136 : row == 6 ? 1137 : plat::IDC_STATIC));
        items.push_back(TextEdit(1000 + row, {40, y, 52, 12}));
        items.push_back(TextEdit(1018 + row, {260, y, 34, 12}));
        items.push_back(TextEdit(1025 + row, {297, y, 34, 12}));
    }
    const char* firstBlocks[] = {"ЛФ", "БП"};
    for (int row = 0; row < 2; ++row) {
        items.push_back(Label(firstBlocks[row], {100, kTop + row * kRow + 2, 20, 8}));
        items.push_back(TextEdit(1007 + row, {122, kTop + row * kRow, 52, 12}));
    }
    // Row 2 stays empty in this column, hence the 3 taken off: rows 3 to 6 get ids 1009 to 1012,
    // straight after the two blocks above.
    for (int row = 3; row < 7; ++row) {
        items.push_back(Label("Вых", {100, kTop + row * kRow + 2, 20, 8}, row == 5 ? 1138 : row == 6 ? 1139 : plat::IDC_STATIC));
        items.push_back(TextEdit(1009 + row - 3, {122, kTop + row * kRow, 52, 12}));
    }
    const char* secondBlocks[] = {"КС", "ТЧ", "ВЧ", "ГЕН", "ПРЦ"};
    // Ids 1013 to 1017 fill the gap up to the additional blocks' 1018.
    for (int row = 0; row < 5; ++row) {
        items.push_back(Label(secondBlocks[row], {180, kTop + row * kRow + 2, 22, 8}));
        items.push_back(TextEdit(1013 + row, {204, kTop + row * kRow, 52, 12}));
    }
    // Hides the edits and labels of КП5-3 and КП5-4 and of the last two "Вых" rows. Each edit is
    // listed with its label, or one would be left standing alone. The items are still created, so
    // the numbering of the rest is unaffected; the additional blocks' edits in those rows stay
    // visible.
    rule.hiddenIds = {1005, 1006, 1011, 1012, 1136, 1137, 1138, 1139};
    return rule;
}

// Four columns 56 units apart, at x = 12, 68, 124 and 180, each with a title over an edit (ids
// 1000 to 1003). The last ends at 230, just inside the frame's 236, so a fifth would need a wider
// dialog.
plat::DialogTemplate SoftwareSheet(const std::array<const char*, 4>& blocks)
{
    plat::DialogTemplate dialog = {240, 70, {{DialogControl::group, kReceiverFrame, {4, 2, 232, 66}}}};
    for (int i = 0; i < 4; ++i) {
        dialog.items.push_back(Label(blocks[size_t(i)], {12 + 56 * i, 20, 50, 8}));
        dialog.items.push_back(TextEdit(1000 + i, {12 + 56 * i, 32, 50, 12}));
    }
    return dialog;
}

plat::DialogTemplate ReceiverSoftwareSheet() { return SoftwareSheet({"Блок ПРЦ", "Блок ГЕН", "Блок ТЧ", "Блок БР"}); }

plat::DialogTemplate ReceiverTaskSheet()
{
    constexpr int kTop = 30, kRow = 14;
    plat::DialogTemplate dialog = {330, 240, {
        {DialogControl::group, kReceiverFrame, {4, 2, 322, 236}, "Задание на рабочий режим"},
        Label("Назначение", {30, 16, 150, 8}),
        Label("Задержка на срабатывание , мс", {186, 12, 66, 16}),
        Label("Задержка на возврат , мс", {256, 12, 66, 16}),
    }};
    // Static, so the pointers given to Label stay valid after the template is returned. There are
    // 14 texts, and kRows must not exceed that.
    static const std::string numbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};
    for (int row = 0; row < CPageProv24::kRows; ++row) {
        const int y = kTop + row * kRow;
        // A row's three edits take consecutive ids from here, 1000 to 1002 in row 0, so
        // kCellsPerRow must be at least 3 or neighbouring rows would share ids.
        const int first = 1000 + CPageProv24::kCellsPerRow * row;
        dialog.items.push_back(Label(numbers[row].c_str(), {12, y + 2, 14, 8}));
        dialog.items.push_back(TextEdit(first, {30, y, 150, 12}));
        dialog.items.push_back(DigitsEdit(first + 1, {186, y, 60, 12}));
        dialog.items.push_back(DigitsEdit(first + 2, {256, y, 60, 12}));
    }
    return dialog;
}

}  // namespace aka
