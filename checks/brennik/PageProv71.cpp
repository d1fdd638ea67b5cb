// Brennik's transmitter output page on the ПВЗУ panels' rule.
#include "PageProv71.h"

namespace brennik {

// The current, the voltage and the frequency read each tick on the ranges of the start.
COutputPowerRule OutputPowerRule71()
{
    COutputPowerRule rule = pvzu::OutputPowerRule();
    rule.bAutoRange = false;
    rule.bPlainReads = true;
    return rule;
}

}  // namespace brennik
