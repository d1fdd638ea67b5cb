// One direct digital synthesizer of the emulated instrument as its 16-bit control words set
// it: two frequency registers, four phase registers, the selected ones, and the reset state.
#pragma once

#include <cstdint>

class CSynthesizer {
public:
    void Word(uint16_t word);
    // The running frequency in Hz for the clock given; 0 while held in reset or asleep.
    double Frequency(double clockHz) const;
    uint32_t Phase(int p) const { return m_phase[p & 3]; }
    int SelectedPhase() const { return m_selPhase; }
    bool Running() const { return !m_reset && !m_sleep; }

private:
    uint32_t m_freq[2] = {};
    uint32_t m_phase[4] = {};
    int m_selFreq = 0;
    int m_selPhase = 0;
    bool m_reset = true;
    bool m_sleep = false;
};
