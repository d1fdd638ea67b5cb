// What one source-against-meter self-test is, as data: the grid of cells (cell (i, j) is
// control 1110 + stride·i + j; i runs inside, j outside, both on the screen and in the order
// of the run), each cell's nominal level, frequency and band, the tolerance by i, the commands
// of the start, of a cell, of a change of j, of the finish and of a stop with their waits in
// the meter's time T, the reading's field and rule, the cells' texts and the protocol's form.
#pragma once

#include "MainFrameBase.h"
#include "Protocol.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace calibframe {

// Where the value sent with a command comes from.
enum class SelfTestValue {
    fixed,        // the command's own number
    timeCode,     // tagSetup.m_nTizm of the variant's slot
    frequency,    // the cell's frequency in hundredths of a hertz
    level,        // the cell's level in millivolts
    column,       // the new j (a band index)
    selvRequest,  // the host's selective-voltmeter request record, filled for the first cell
};

struct SelfTestCommand {
    plat::UINT message;
    int code;
    SelfTestValue value = SelfTestValue::fixed;
    int fixed = 0;
    double waitT = 0.0;        // after the command, in T
    double waitSeconds = 0.0;  // after the command (and after waitT)
};

// The labels of a grid's rows or columns: each value in the format given.
std::vector<std::string> SelfTestLabels(std::span<const double> values, const char* format);

struct SelfTestVariant {
    const char* runCaption;
    int timeSlot;          // the tagSetup.m_nTizm entry whose GetTime is T
    double periodT = 1.0;  // the run timer's period in T

    int rows, columns, cellStride;
    std::vector<std::string> rowLabels, columnLabels;  // empty: none
    int firstRowLabelId = 1135, firstColumnLabelId = 1148;
    int percentRadioId = 1140, protocolButtonId = 1142;

    std::function<double(int i, int j)> level;      // V
    std::function<double(int i, int j)> frequency;  // in the protocol's unit
    double hundredthsPerFrequency = 100.0;          // the protocol's unit to the value sent
    std::function<int(int j)> band;                 // Hz, for the protocol
    std::vector<double> tolerance;                  // per cent, by i

    std::vector<SelfTestCommand> start, cell, nextColumn, finish, stop;
    double CMainFrameBase::*reading;  // the field the cell's read fills
    bool negativeIsZero = true;

    const char* percentFormat = "%4.2f %%";
    const char* absoluteFormat = "%10.3f B";
    bool keepBlanks = false;

    ProtocolForm protocol;
    int* retry;  // readings taken at the current cell, one counter per plug-in library
};

}  // namespace calibframe
