// The profile of the second-line programs built on the ПВЗЛ program's frame (Wistrop, Yarvendel
// and Caldrovin): the tree under root 130 opening the checks 131 to 155 with their templates,
// placeholders 1 to 200 on one list of 201 cells, the LF multimeter on the page of type 5, the
// host not told first when a window opens, closing not refused while the stop-watch runs, a
// missing recent file not leaving the program untitled, and the HTML report on 32882.
#pragma once

#include "CheckProfile.h"

CCheckProfile WistropFamilyProfile();
