// Gorlimb's connection schemes, drawn when the program is built.
#pragma once

#include "platform/resources.h"

void AddGorlimbSchemePictures(plat::ResourceModule& resources);
