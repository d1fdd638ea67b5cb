// The transmitters' header dialogs, their insulation table and their line filter's rule.
#include "AkaTransmitterPages.h"

#include "AkaDialogItems.h"

namespace aka {

namespace {

using plat::DialogControl;
using plat::DialogItem;

constexpr int kTransmitterFrame = 991;
// Labels that no code needs to address share this id. A label that has to be hidden together with
// its edit gets an id of its own instead.
constexpr int kNoLabel = plat::IDC_STATIC;

// One labelled edit of a column of the blocks page.
struct CBlockField {
    const char* label;
    int nEdit;
    int nLabelId = kNoLabel;
};

// Each field adds its label and then its edit, 15 units below the previous field. For the column
// at 180 with labels 20 wide, the edits start at 202 and end at 254, clear of the additional
// blocks at 260.
void AddColumn(std::vector<DialogItem>& items, int x, int labelWidth, const std::vector<CBlockField>& fields)
{
    constexpr int kTop = 26, kRow = 15;
    for (int row = 0; row < int(fields.size()); ++row) {
        const int y = kTop + row * kRow;
        items.push_back(Label(fields[size_t(row)].label, {x, y + 2, labelWidth, 8}, fields[size_t(row)].nLabelId));
        items.push_back(TextEdit(fields[size_t(row)].nEdit, {x + labelWidth + 2, y, 52, 12}));
    }
}

}  // namespace

// Rows of boards, the main blocks in two columns beside them, the additional blocks in two more.
CBlocksSheetRule TransmitterBlocksSheet()
{
    CBlocksSheetRule rule;
    rule.dialog = {337, 147, {
        {DialogControl::group, kTransmitterFrame, {4, 2, 329, 143}},
        Label("Кроссплаты", {10, 12, 80, 8}),
        Label("Осн. блоки", {100, 12, 70, 8}),
        Label("Осн. блоки", {180, 12, 70, 8}),
        Label("Доп. блоки", {260, 12, 70, 8}),
    }};
    auto& items = rule.dialog.items;
    AddColumn(items, 10, 28, {{"КП1", 1000}, {"КП2", 1001}, {"КП3", 1002}, {"КП4-1", 1003}, {"КП4-2", 1004},
                              {"КП4-3", 1005, 1136}, {"КП4-4", 1006, 1137}});
    AddColumn(items, 100, 20, {{"ЛФ", 1007}, {"УМ", 1008}, {"ПН", 1009}, {"БП", 1010}});
    AddColumn(items, 180, 20, {{"Вх", 1011}, {"Вх", 1012}, {"Вх", 1013, 1138}, {"Вх", 1014, 1139}, {"КС", 1015},
                               {"ГЕН", 1016}, {"ПРЦ", 1017}});
    // The ids run down each column: 1018 to 1024 on the left and 1025 to 1031 on the right. The 26
    // and 15 repeat kTop and kRow of AddColumn, so the rows line up only while both places agree.
    for (int row = 0; row < 7; ++row) {
        const int y = 26 + row * 15;
        items.push_back(TextEdit(1018 + row, {260, y, 34, 12}));
        items.push_back(TextEdit(1025 + row, {297, y, 34, 12}));
    }
    // The list pairs four edits with their labels: 1005 and 1006 with 1136 and 1137, 1013 and 1014
    // with 1138 and 1139. Leaving a label out would leave it standing beside a hidden edit.
    rule.hiddenIds = {1005, 1006, 1013, 1014, 1136, 1137, 1138, 1139};
    return rule;
}

plat::DialogTemplate TransmitterSoftwareSheet() { return SoftwareSheet({"Блок ПРЦ", "Блок ГЕН", "Блок УМ", "Блок БР"}); }

CAkaInsulationRule TransmitterInsulation()
{
    // The final list holds indices into the places above it, so a place added or moved must be
    // reflected there.
    return InsulationOfPlaces({
        {"Цепи питания:", "КП2:Х2.1, 2 \"+Бат\"\nКП2:Х2.3, 4 \"-Бат\""},
        {"Линейный вход:", "КП2:Х3.1 \"Линия 2\"\nКП2:Х3.2 \"Линия 1\""},
        {"Входные цепи:", "КП4:Х1,Х4.1..4  \"Общ ПА\"\nКП4:Х3,Х6.1..4 \"+24 ПА\"\nКП4:Х2,Х5.1..4 \"ПА1..ПА8\""},
        {"Цепи сигнализации:", "КП2:Х1.1, 2 \"Неиспр\"\nКП2:Х4.1, 2 \"Предупр\"\nКП2:Х4.3, 4 \"ПА\""},
    }, {0, 1, 2, 3});
}

CLineFilterRule TransmitterLineFilter()
{
    // Only these two members differ from the rule's defaults. The refusal is held as a string's
    // number, not as text, so that string has to be among the program's resources.
    CLineFilterRule rule;
    rule.dLeastHfReading = 0.00001;
    rule.nBandRefusal = 32858;
    return rule;
}

}  // namespace aka
