// The tuning word of the instrument's direct digital synthesizers (the generators' and the
// selective voltmeter's oscillators): the 32-bit phase step of a frequency at the clock.
#pragma once

// The word of frequency f (Hz) at the synthesis clock (Hz): f * 2^32 / clock cut to a whole
// number within 0 .. 2^32 - 1; 0 without a clock or for f <= 0.
unsigned long DdsWord(double f, double clockHz);
