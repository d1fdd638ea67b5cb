// The controls the LF generator pages share: the generator's level and frequency and the LF
// multimeter's reading as they run, and the run's button and busy indicator.
#pragma once

#include "platform/dialogtemplate.h"

// The items from `top` down; they take 40 dialog units.
void AppendLfLiveItems(plat::DialogTemplate& tmpl, int top);
