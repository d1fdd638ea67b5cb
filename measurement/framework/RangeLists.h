// The lists of the step dialogs that follow the pair and the level unit: the meter's full
// scales ("Авто" first) and the generator loads.
#pragma once

#include <QStringList>

class QComboBox;

namespace measurement {

enum class MeterGroup;

// The full-scale lines of the pair's meter in `unit`; empty for a pair outside 0..9.
QStringList RangeLines(int pair, int unit);
// The meter's full scales in `unit` (without "Авто"): volts, or the dB numbers with " дБн" or
// " дБм"; the volts for another unit.
QStringList ScaleLines(MeterGroup meter, int unit);
// "600" for the LF generator's pairs, "75" and "150" for the HF generator's.
QStringList LoadLines(int pair);

// Empties the box and adds the full-scale lines.
void FillRangeCombo(QComboBox* box, int pair, int unit);
// Refills the load list, the box's text kept.
void FillLoadCombo(QComboBox* box, int pair);

}  // namespace measurement
