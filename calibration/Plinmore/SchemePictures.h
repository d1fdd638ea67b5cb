// The connection schemes of the LF multimeter calibration, drawn: the operator's reference
// source and reference instrument on the voltage or current input, for either instrument model.
#pragma once

#include <QImage>

namespace plinmore {

// Picture 1001 (voltmeter), 1002 (voltmeter, wide-band model), 1003 (ammeter) or 1004
// (ammeter, wide-band model).
QImage SchemePicture(unsigned id);

}  // namespace plinmore
