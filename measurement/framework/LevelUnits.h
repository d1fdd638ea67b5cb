// The generator level of the step dialogs in the unit the user chose: volts, dBn or dBm into
// R2, the dB numbers 6 dB lower when the generator has an output resistance R1 (the level on
// a matched load is half the open-circuit voltage). The field exchange and the unit change.
#pragma once

#include <QString>

#include <optional>

namespace plat {
struct CDataExchange;
}

namespace measurement {

// The level in volts as the field shows it in `unit`, not rounded.
double LevelInUnit(double volts, int unit, double R1, double R2);
// The volts of a number shown in `unit`.
double LevelOfUnit(double shown, int unit, double R1, double R2);
// Decimals of the field: 3 for volts, 2 for the dB units.
int LevelDecimals(int unit);

// Loading shows the level in `unit` rounded to its decimals; saving reads the number back
// into volts (a text that is no number fails the exchange).
void DDX_LevelInUnits(plat::CDataExchange* pDX, int id, double& level, int unit, double R1, double R2);

// The level field's new text when the unit changes from `oldUnit` to `newUnit`, the texts of
// R1 and R2 as the dialog shows them; nothing (the field stays) when a text is no number.
std::optional<QString> LevelTextInNewUnit(const QString& levelText, const QString& r1Text,
                                          const QString& r2Text, int oldUnit, int newUnit);

// The unit label beside the level field: " В", " дБн", " дБм".
QString LevelUnitLabel(int unit);

}  // namespace measurement
