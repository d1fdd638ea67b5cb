// The connection schemes of the selective-voltmeter calibration, drawn: 500 × 275 pixels.
#pragma once

#include <QImage>

namespace ubrennol {

// 1005 (an external HF generator and a reference voltmeter on the selective-voltmeter input),
// 1006 (the same, wide-band model), 1007 (the instrument's own HF generator on its input) or
// 1008 (the same, wide-band model).
QImage SchemePicture(unsigned id);

}  // namespace ubrennol
