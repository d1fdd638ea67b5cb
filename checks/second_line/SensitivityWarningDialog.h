// The sensitivity and warning page's dialog as the programs share it: the two results' labels
// carry a program's unit, and their edits are typed into or only shown as its style says.
#pragma once

#include "platform/dialogtemplate.h"

plat::DialogTemplate SensitivityWarningDialog(const char* sensitivityLabel, const char* warningLabel,
                                              plat::UINT resultStyle);
