// Brennik's connection schemes.
#pragma once

#include "SchemeDrawing.h"

const std::vector<CSchemeDrawing>& BrennikSchemes();
