// The dialog of an insulation entry page: one row per circuit under the columns' headings (the
// circuit, its terminals in a column of their own or under its name, the megohmmeter's voltage,
// the edit of the resistance typed in MΩ and, where the dialog states it on every row, the
// norm), the norm below the table, and where the dialog has them the warning to take the boards
// out (above the table or below the norm) and an instruction at the foot. A dialog passes its
// texts and its columns' places.
#pragma once

#include "CheckPageIds.h"
#include "platform/dialogtemplate.h"

#include <vector>

struct CInsulationCircuit {
    const char* circuit = "";
    const char* terminals = nullptr;  // null: none shown
    const char* volts = "";
};

struct CInsulationColumn {
    enum class Kind { circuit, terminals, volts, resistance, norm };
    Kind kind;
    const char* heading;
    int x, cx;        // dialog units
    int cxField = 0;  // the resistance's edit (0: the column's width)
};

struct CInsulationDialogRule {
    CCheckPageIds ids;  // the frame and the cells' edits
    // Left to right; the terminals of a dialog without their column stand under the circuit.
    std::vector<CInsulationColumn> columns;
    int nHeadingHeight = 8;  // two lines: 16
    std::vector<CInsulationCircuit> circuits;
    const char* rowNorm = "";  // the norm column's text on every row
    const char* norm = nullptr;  // below the table (null: none)
    int nWarning = 0;            // the warning's static (0: none)
    bool bWarningAbove = false;  // above the table, else below the norm
    const char* instruction = nullptr;
};

inline constexpr const char* kBoardsOutWarning = "Внимание! На время измерения платы вынуть из разъемов";

plat::DialogTemplate InsulationDialog(const CInsulationDialogRule& rule);
