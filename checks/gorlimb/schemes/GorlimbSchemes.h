// Gorlimb's schemes: for each check with a scheme, its picture for either instrument model.
#pragma once

#include "SchemeDrawing.h"

const std::vector<CSchemeDrawing>& GorlimbSchemes();
