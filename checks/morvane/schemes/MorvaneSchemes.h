// Morvane's schemes and the pictures its pages show.
#pragma once

#include "SchemeDrawing.h"

const std::vector<CSchemeDrawing>& MorvaneSchemes();
