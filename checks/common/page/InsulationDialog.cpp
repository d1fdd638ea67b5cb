// InsulationDialog: the table of circuits and the texts around it, row by row.
#include "InsulationDialog.h"

namespace {

using plat::DialogControl;
using plat::DialogItem;
using plat::IDC_STATIC;

// Builds an insulation page's template from its rule by carrying a vertical position down the
// sheet. Each optional text moves the position on only if it is present, so a missing one leaves
// no gap, while the table reserves the same height however many circuits there are. The index of a
// circuit picks both its row and the id of its edit, so reordering the circuits also changes which
// cell each one fills.
constexpr int kTop = 20;
constexpr int kRowPitch = 22;
constexpr int kTableRows = 4;  // the table keeps the room of four rows
constexpr int kTextWidth = 320;

// Appends one row's items in column order; `cell` must be a valid index into the rule's circuits.
void AddRow(std::vector<DialogItem>& items, const CInsulationDialogRule& rule, int cell, int y)
{
    using Kind = CInsulationColumn::Kind;
    const CInsulationCircuit& row = rule.circuits[size_t(cell)];
    // All columns are scanned before any item is made, because the circuit's layout depends on a
    // terminals column wherever it stands in the list.
    bool terminalsColumn = false;
    for (const CInsulationColumn& column : rule.columns)
        terminalsColumn = terminalsColumn || column.kind == Kind::terminals;
    for (const CInsulationColumn& column : rule.columns) {
        switch (column.kind) {
        case Kind::circuit: {
            // A long name takes a second line where no terminals stand under it.
            const bool under = row.terminals && !terminalsColumn;
            // With terminals below, the name gets 8 units and they start at y + 9, one unit clear
            // of it.
            items.push_back({DialogControl::label, IDC_STATIC, {column.x, y, column.cx, under ? 8 : 16}, row.circuit});
            if (under)
                items.push_back({DialogControl::label, IDC_STATIC, {column.x, y + 9, column.cx, 8}, row.terminals});
            break;
        }
        case Kind::terminals:
            // The label is made even for a circuit without terminals, with an empty text in place
            // of null.
            items.push_back(
                {DialogControl::label, IDC_STATIC, {column.x, y + 2, column.cx, 16}, row.terminals ? row.terminals : ""});
            break;
        case Kind::volts:
            items.push_back({DialogControl::label, IDC_STATIC, {column.x, y + 2, column.cx, 8}, row.volts});
            break;
        case Kind::resistance:
            items.push_back(
                {DialogControl::edit, rule.ids.Cell(cell), {column.x, y, column.cxField ? column.cxField : column.cx, 12}});
            break;
        case Kind::norm:
            items.push_back({DialogControl::label, IDC_STATIC, {column.x, y + 2, column.cx, 8}, rule.rowNorm});
            break;
        }
    }
}

}  // namespace

plat::DialogTemplate InsulationDialog(const CInsulationDialogRule& rule)
{
    plat::DialogTemplate dialog{350, 230, {{DialogControl::group, rule.ids.nFrame, {4, 7, 342, 216}}}};
    int y = kTop;
    if (rule.nWarning && rule.bWarningAbove) {
        dialog.items.push_back({DialogControl::label, rule.nWarning, {14, y, kTextWidth, 8}, kBoardsOutWarning});
        y += 14;
    }
    for (const CInsulationColumn& column : rule.columns)
        dialog.items.push_back(
            {DialogControl::label, IDC_STATIC, {column.x, y, column.cx, rule.nHeadingHeight}, column.heading});
    const int firstRow = y + rule.nHeadingHeight + 8;
    for (int cell = 0; cell < int(rule.circuits.size()); ++cell)
        AddRow(dialog.items, rule, cell, firstRow + kRowPitch * cell);
    // With no upper warning and headings 8 high, rows start at 36, 58, 80 and 102, and this gives
    // 36 + 88 + 16 = 140. A sixth row would start at 146, over the texts below.
    y = firstRow + kRowPitch * kTableRows + 16;
    if (rule.norm) {
        dialog.items.push_back({DialogControl::label, IDC_STATIC, {14, y, kTextWidth, 8}, rule.norm});
        y += 16;
    }
    if (rule.nWarning && !rule.bWarningAbove) {
        dialog.items.push_back({DialogControl::label, rule.nWarning, {14, y, kTextWidth, 8}, kBoardsOutWarning});
        y += 16;
    }
    // The instruction is the last block, so the position is not moved on after it.
    if (rule.instruction)
        dialog.items.push_back({DialogControl::label, IDC_STATIC, {14, y, kTextWidth, 32}, rule.instruction});
    return dialog;
}
