// The АКА receivers' rules of the second line's receiver pages: their header, titles, dialogs,
// waits and norms.
#pragma once

#include "AmplitudePage.h"
#include "CommandEdgesPage.h"
#include "HeaderMap.h"
#include "SelectivityPage.h"
#include "SensitivityWarningPage.h"

namespace aka {

// The command count in cell 0 ("16" or "32"), the band's edges in cells 1 and 2, kHz.
CHeaderMap AkaReceiverHeaderMap();
// Check 140: an open contact at 0.5 V is searched for upwards.
CSensitivityWarningRule AkaSensitivityWarning();
// Check 141: dialog 181 of 318 × 258, no band-width norm, the retuning of a command row with
// 0.1 s after the rest frequency and 0.2 s after the nominal.
CCommandEdgesRule AkaCommandEdges();
// Check 142: the lower frequency at most 600 Hz, the upper at least 3400 Hz above F0, each
// recorded by its own button text.
CSelectivityRule AkaSelectivity();
// Check 144: eleven levels from 0.05 to 1 V at F0 + 3060 Hz, the three meters ranged
// automatically.
CAmplitudeRule AkaAmplitude();

}  // namespace aka
