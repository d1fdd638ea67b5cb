// The profile every first-line program starts from: 23 arrays of 100 cells, "T1" .. "T100",
// and the header rescale after a load. A program adds its name, type map, file and title bit
// and changes what differs.
#pragma once

#include "CheckProfile.h"

CCheckProfile FirstLineProfile();
