// The eight virtual instruments a check program's main frame hosts: the plug-in of each, its
// command, the instrument message the check pages send, the update message its window takes
// and the command codes the frame relays to the host for it.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

enum class InstrumentKind {
    LfMultimeter,
    HfMultimeter,
    LfGenerator,
    HfGenerator,
    DcSource,
    BinaryIo,
    Stopwatch,
    SelectiveVoltmeter,
};

struct CInstrumentInfo {
    InstrumentKind kind;
    const char* file;        // "Jovastrel.dll": the plug-in and its resource module
    unsigned command;        // tool-bar command and its string
    unsigned message;        // instrument message of the check pages
    unsigned updateMessage;  // 0: the window takes none
    std::vector<int> forwarded;  // codes of `message` that go on to the host
};

inline constexpr int kInstrumentCount = 8;

// The kinds in slot order.
const std::array<CInstrumentInfo, kInstrumentCount>& InstrumentTable();
const CInstrumentInfo& InstrumentInfo(InstrumentKind kind);
// The order in which the frame closes them all.
const std::array<InstrumentKind, kInstrumentCount>& ClosingOrder();
// The kind whose command or instrument message this is; nullptr for another number.
const CInstrumentInfo* InstrumentOfCommand(unsigned command);
const CInstrumentInfo* InstrumentOfMessage(unsigned message);
