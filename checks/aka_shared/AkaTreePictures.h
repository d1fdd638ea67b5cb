// The pictures of an АКА program's tree: its item picture of 32 by 16 in the plain and the
// selected colours ('a' the outlines, 'b' the signal) and its demo background, a tile of 32 by 8
// ('c' the drawing on the ground). A program passes its two pictures and the tile's colours.
#pragma once

namespace plat {
class ResourceModule;
}

namespace aka {

struct CTreePictures {
    const char* const (&item)[16];
    const char* const (&tile)[8];
    const char* tileGround;  // "#RRGGBB"
    const char* tileDrawing;
};

void AddTreePictures(plat::ResourceModule& resources, const CTreePictures& pictures);

}  // namespace aka
