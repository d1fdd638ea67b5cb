// The frequency response of an object on a source's path to a meter, in the wiring's text:
// "response hf hf-u 100000 0.1 200000 1 300000 0.1" is a band-pass whose gain is 0.1 at 100 kHz,
// 1 at 200 kHz and 0.1 at 300 kHz, linear between the points and level beyond them. It is the
// path's gain curve, given by frequency first.
#pragma once

#include <iosfwd>

class CWiring;

class CFrequencyResponse {
public:
    // The rest of a "response" line: source, meter, then (Hz, gain) pairs, at least one, the
    // frequencies not negative and every number finite. False, and the wiring untouched, else.
    static bool Parse(std::istream& in, CWiring& wiring);
};
