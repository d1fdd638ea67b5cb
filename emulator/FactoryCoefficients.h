// The factory copy of the coefficient file that the emulated instrument keeps in its flash: made
// for the emulator's own model, so that its meters read the wired values in volts, amperes and
// hertz (4000 raw units per volt: millivolts times the host's meter factor 4) and its
// generators put out the levels asked for. The bytes are data/factory_coefficients.cfg, built in.
#pragma once

#include <cstdint>
#include <vector>

const std::vector<uint8_t>& FactoryCoefficients();
