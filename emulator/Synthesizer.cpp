// The synthesizer's word set: writes (commands 0-3) to the register at the address nibble,
// selections (4-6), synchronisation (8, nothing to emulate) and control (12).
#include "emulator/Synthesizer.h"

void CSynthesizer::Word(uint16_t word)
{
    const int command = word >> 12;
    const int address = (word >> 8) & 15;
    const uint32_t data = word & 0xFF;
    if (command <= 3) {
        // Addresses 0-3 are the bytes of frequency register 0, low byte first, and 4-7 those of
        // register 1. Word 0x3512 thus puts 0x12 into bits 8-15 of register 1 and keeps its other
        // bits.
        if (address < 8) {
            uint32_t& reg = m_freq[address / 4];
            const int shift = 8 * (address % 4);
            reg = (reg & ~(0xFFu << shift)) | data << shift;
        } else {
            // Phase registers hold 12 bits in address pairs: the even address sets the low eight
            // bits, the odd one the top four.
            uint32_t& reg = m_phase[(address - 8) / 2];
            reg = address % 2 == 0 ? (reg & 0xF00) | data : (reg & 0xFF) | (data & 0x0F) << 8;
        }
    } else if (command == 4 || command == 6) {
        m_selPhase = (word >> 9) & 3;
        if (command == 6)
            m_selFreq = (word >> 11) & 1;
    } else if (command == 5) {
        m_selFreq = (word >> 11) & 1;
    } else if (command == 12) {
        m_sleep = (word >> 13) & 1;
        m_reset = (word >> 12) & 1;
        if ((word >> 11) & 1) {
            m_selFreq = 0;
            m_selPhase = 0;
        }
    }
}

double CSynthesizer::Frequency(double clockHz) const
{
    // The register is a fraction of the clock in units of 2^-32: 0x40000000 at 1 MHz gives 250
    // kHz.
    return Running() ? m_freq[m_selFreq] * clockHz / 4294967296.0 : 0.0;
}
