// The check tree's pictures every program shows: the item's check sheet with its tick (bitmap 103,
// and 104 selected) and the demo background tiled behind the items (bitmap 500).
#pragma once

namespace plat {
class ResourceModule;
}

void AddTreePictures(plat::ResourceModule& resources);
