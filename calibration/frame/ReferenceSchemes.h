// The drawn connection schemes of the calibrations against a reference instrument: an output
// of the instrument on the reference meter the operator reads, and a reference source with its
// reference meter on a meter input of the instrument.
#pragma once

#include <QImage>
#include <QString>

namespace calibframe {

// The output socket `output` of the instrument (its box text `instrument`, model and part) on
// the reference instrument `reference`, with a note above the wires.
QImage OutputToReferenceScheme(const QString& instrument, const QString& output, const QString& reference,
                               const QString& note);

// The reference source with the reference meter across it (voltage) or in series (current) on
// the voltage or current input of the meter `meter` ("НЧ\nмультиметр"), for either model.
QImage MeterInputScheme(const QString& meter, bool current, bool wideBand);

}  // namespace calibframe
