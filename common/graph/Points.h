// One kept point of a characteristic: its frequency, the measured value and the attenuation
// worked out when it was added, with the colours it is drawn and carried in.
#pragma once

namespace graph {

struct CPoints {
    double x = 0;       // frequency, Hz
    double dB = 0;      // attenuation from the value and the conversion parameters
    double value = 0;   // measured value as added
    int color = 0xFF0000;
    int color2 = 255;
    int color3 = 0xFF00;
    int flag = 1;
};

}  // namespace graph
