// The mode tree's pictures among the host's resources: bitmap 219 + n is tree image n (0 to 13).
#pragma once

#include "platform/resources.h"

constexpr unsigned IDB_TREE_FIRST = 219;
constexpr int treeImageCount = 14;

// Registers the fourteen pictures with the host's resources.
void AddTreeImages(plat::ResourceModule& resources);
