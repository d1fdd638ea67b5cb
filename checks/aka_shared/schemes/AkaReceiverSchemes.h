// The АКА receivers' connection schemes, one picture for each check at the size its sheet shows;
// each program draws them with its device's name.
#pragma once

#include "SchemeDrawing.h"

#include <vector>

const std::vector<CSchemeDrawing>& AkaReceiverSchemes();
