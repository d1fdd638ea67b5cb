// The source file a program's scheme generator writes: each scheme drawn for each instrument
// model it has a picture for, as PNG bytes, and the function `Add<header's name>` (declared in
// `header`, `AddBrennikSchemePictures` for "BrennikSchemePictures.h") that adds them to the
// program's resources.
#pragma once

#include "SchemeDrawing.h"

// The generator's main: <program> <output.cpp>; 0 when the file was written. newerWithAlpha:
// the newer model's pictures are stored with an alpha channel (8-bit RGBA, opaque), the older
// model's without.
int WriteSchemeSource(int argc, char** argv, const std::vector<CSchemeDrawing>& schemes, const char* device,
                      const char* header, bool newerWithAlpha = false);
