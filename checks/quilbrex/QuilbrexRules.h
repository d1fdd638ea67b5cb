// Quilbrex's rules of the second line's receiver pages: its titles, dialogs, header fields and
// norms.
#pragma once

#include "AmplitudePage.h"
#include "SelectivityPage.h"
#include "SensitivityWarningPage.h"

namespace quilbrex {

// Check 140: no upward search for an open contact.
CSensitivityWarningRule QuilbrexSensitivityWarning();
// Check 142: the lower frequency at most 600 Hz, the upper at least 3400 Hz above F0.
CSelectivityRule QuilbrexSelectivity();
// Check 144: eleven levels from 0.05 to 1 V at F0 + 3060 Hz.
CAmplitudeRule QuilbrexAmplitude();

}  // namespace quilbrex
