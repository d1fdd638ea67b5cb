// The dialogs of Fentrasp's command signal pages: a row a command with its box (the nominal
// frequency), its cells, the source's group ("Выдаем через %s") with its level and the
// generator's frequency, the readings, the relay's indicator, the red warning of the voltage on
// the command inputs, the caption of what is measured, the erase box and Start/Stop.
#pragma once

#include "platform/dialogtemplate.h"

namespace fentrasp {

inline constexpr int kFirstCommandBox = 1262;
inline constexpr int kEraseBox = 1288;
inline constexpr int kStepCaption = 1190;
inline constexpr int kRelayIndicator = 1120;
inline constexpr int kMeasuredVoltage = 1171;
inline constexpr int kMeasuredFrequency = 1282;

// The nominal frequency of command k (1 .. 14; 15: the control frequency), Hz.
double CommandFrequency(int command);

// Dialog 175: 15 rows (the 14 commands and the control frequency), each a frequency cell and a
// voltage cell.
const plat::DialogTemplate& CommandDialog102();
// Dialog 224: 14 rows, each the pick-up and the drop-out voltage's cell (cells 28 and 29
// hidden).
const plat::DialogTemplate& CommandDialog91();
// Dialog 216: 14 rows, each the command's duration cell (cell 14 hidden).
const plat::DialogTemplate& CommandDialog113();

}  // namespace fentrasp
