// The synthesizers' tuning word.
#include "DdsWord.h"

#include <cmath>

// Scales the frequency to a 32-bit phase step, cutting the fraction and saturating: a quarter of
// the clock gives 0x40000000.
unsigned long DdsWord(double f, double clockHz)
{
    if (clockHz <= 0 || f <= 0)
        return 0;
    const double word = std::trunc(f * 4294967296.0 / clockHz);
    return word >= 4294967295.0 ? 0xFFFFFFFFul : static_cast<unsigned long>(word);
}
