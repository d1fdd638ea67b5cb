// Quilbrex's connection schemes, plain drawings of the instrument's sockets wired to the
// receiver's terminals, one for each check at the size its sheet shows.
#pragma once

#include "platform/resources.h"

namespace quilbrex {

void AddSchemePictures(plat::ResourceModule& resources);

}  // namespace quilbrex
