// Caldrovin's schemes, one picture for each check at the size its sheet shows.
#pragma once

#include "SchemeDrawing.h"

const std::vector<CSchemeDrawing>& CaldrovinSchemes();
