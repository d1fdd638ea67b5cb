// Fentrasp's connection schemes, each drawn for both instrument models.
#pragma once

#include "SchemeDrawing.h"

const std::vector<CSchemeDrawing>& FentraspSchemes();
