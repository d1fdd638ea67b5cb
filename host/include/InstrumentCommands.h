// The eight instrument windows of the frame in their order: the menu command that toggles each
// and the command message whose CMD_OPEN_WINDOW toggles it too.
#pragma once

#include "ZemilMessages.h"

struct InstrumentCommand {
    unsigned command;
    unsigned message;
};

enum : int {
    WND_DCGEN,
    WND_FACGEN,
    WND_MULTIMETR,
    WND_NGEN,
    WND_MULTIMETRN,
    WND_DIGINOUT,
    WND_MSEC,
    WND_SELECTV,
    WND_COUNT
};

inline constexpr InstrumentCommand kInstrumentCommands[WND_COUNT] = {
    {32780, UM_DCSOURCE}, {32785, UM_HFGEN},     {32783, UM_HFMULT},    {32788, UM_LFGEN},
    {32789, UM_LFMULT},   {32790, UM_RELAYS},    {32791, UM_STOPWATCH}, {32792, UM_SELV},
};
