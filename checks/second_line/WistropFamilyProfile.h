// The profile the ПВЗЛ family's programs start from, on the second line's: the check tree under
// root 130 with checks and page templates 131 to 155 and its items movable, pages from one list
// of 201 cells, the LF multimeter's page events on type 5's page, the HTML report on 32882; an
// instrument window opens before the host is told, the host's stop-watch refuses no close, and
// a recent file that is gone keeps its path in the title. A program adds its name, table, file
// and tree.
#pragma once

#include "CheckProfile.h"

CCheckProfile WistropFamilyProfile();
