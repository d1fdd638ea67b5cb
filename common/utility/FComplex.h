// A single-precision complex pair, the compact storage form of a phasor.
#pragma once

namespace tessaprim {

class FComplex {
public:
    FComplex() = default;
    FComplex(float re, float im) : re(re), im(im) {}

    float Re() const { return re; }
    float Im() const { return im; }

    float re = 0;
    float im = 0;
};

}  // namespace tessaprim
