// The frame's order of its eight instrument windows, by which the handlers name a window.
#pragma once

enum InstrumentIndex : int {
    WND_DC_SOURCE = 0,
    WND_HF_GEN = 1,
    WND_HF_MULT = 2,
    WND_LF_GEN = 3,
    WND_LF_MULT = 4,
    WND_DIG_IN_OUT = 5,
    WND_STOPWATCH = 6,
    WND_SELV = 7,
};
