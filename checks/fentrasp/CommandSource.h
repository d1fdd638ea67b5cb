// The control voltage a command page puts on the transmitter's command inputs through relay
// output 0: the LF generator at 50 Hz through the "ВЧП-10" amplifier while the instrument's DC
// source is limited below 20 V, else that DC source. It words the page's source and warning
// texts, switches the source on and sets its level, and switches it and the relay off: up to
// 250 V stand on the command inputs while it is on.
#pragma once

#include "CheckPageKit.h"

namespace halvorsk {
struct tagSetup;
}
namespace plat {
class CDialog;
}

class CCommandSource {
public:
    // The strings naming the source on the output button ("Выдаем через %s") and in the
    // warning ("Внимание !!! На выходе %s ..."), for each source.
    struct Wording {
        unsigned nGeneratorOutput, nDcOutput;
        unsigned nGeneratorWarning, nDcWarning;
    };
    static constexpr int IDC_OUTPUT = 1283;
    static constexpr int IDC_WARNING = 1261;
    static constexpr int IDC_LEVEL = 1183;
    static constexpr int IDC_FREQUENCY = 1187;
    static constexpr int IDC_FREQUENCY_UNIT = 1284;

    explicit CCommandSource(const halvorsk::tagSetup& setup);

    bool IsGenerator() const { return m_bGenerator; }
    // The source's upper bound, V.
    double HighLimit() const;
    // The output button's and the warning's texts; the generator's frequency shown for it only;
    // the warning in red.
    void Word(plat::CDialog& page, const Wording& wording) const;
    // On at 0 V (the generator at 50 Hz, its amplifier option on).
    void SwitchOn(CCheckPageKit& kit, int measureTimeCode) const;
    // The level (V) and, for the generator, its frequency (Hz) sent and shown.
    void Apply(CCheckPageKit& kit, plat::CDialog& page, double level, double hertz) const;
    // The source and relay output 0 off.
    void SwitchOff(CCheckPageKit& kit) const;

private:
    const halvorsk::tagSetup& m_setup;
    bool m_bGenerator;
};
