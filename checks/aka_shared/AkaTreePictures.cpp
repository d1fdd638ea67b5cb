// AddTreePictures: the pictures in their colours under their resource ids.
#include "AkaTreePictures.h"

#include "XpmPicture.h"
#include "platform/resources.h"

#include <string>

namespace aka {

void AddTreePictures(plat::ResourceModule& resources, const CTreePictures& pictures)
{
    // In the colour line the first c is the pixel character and the second is the XPM key for
    // colour: a drawing colour of #112233 gives "c c #112233".
    const std::string tile = XpmPicture(pictures.tile, pictures.tileGround, {std::string("c c ") + pictures.tileDrawing});
    resources.Resource("BITMAP", 500, tile.data(), tile.size());
    // The same drawing is converted twice with different colours, so the plain and selected
    // pictures cannot differ in shape.
    const std::string item = XpmPicture(pictures.item, "#FFFFFF", {"a c #004080", "b c #00A000"});
    const std::string selectedItem = XpmPicture(pictures.item, "#FFFFFF", {"a c #A00000", "b c #FF6000"});
    resources.Resource("BITMAP", 103, item.data(), item.size());
    resources.Resource("BITMAP", 104, selectedItem.data(), selectedItem.size());
}

}  // namespace aka
