// AddRorPictures: the pictures in their colours under their resource ids.
#include "RorPictures.h"

#include "XpmPicture.h"
#include "platform/resources.h"

#include <string>
#include <vector>

namespace {

// The demo background tiled behind the tree: 'c' the waves, '.' the ground.
constexpr const char* kDemoTile[] = {
    "................................",
    "....cc..........................",
    "...c..c.........................",
    "..c....c........................",
    ".c......c.......................",
    "c........c.........c............",
    "..........c.......c.............",
    "...........c.....c..............",
    "............c...c...............",
    ".............ccc................",
    "................................",
    "................................",
    "................................",
    "....................cc..........",
    "...................c..c.........",
    "..................c....c........",
    ".................c......c.......",
    "................c........c......",
    "..........................c.....",
    "...........................c...c",
    "............................ccc.",
    "................................",
    "................................",
    "................................",
};

}  // namespace

// Builds the pictures as XPM text and registers them under fixed ids, two as icons and three as
// bitmaps. The parameter types make the compiler insist on 16 rows in each picture, but not on the
// length of a row.
void AddRorPictures(plat::ResourceModule& resources, const char* const (&icon)[16], const char* const (&item)[16])
{
    const std::vector<std::string> colours = {"a c #404040", "b c #00A000", "c c #0000C0"};
    // "None" is XPM's transparent colour, so what lies behind the icons shows through; the bitmaps
    // below get a solid background instead.
    const std::string small = XpmPicture(icon, "None", colours);
    const std::string large = XpmPicture(DoubledRows(icon), "None", colours);
    // The tile has its own table: its 'c' is a pale blue, unrelated to the icons' darker 'c'.
    const std::string tile = XpmPicture(kDemoTile, "#F0F4FF", {"c c #D0D8F0"});
    resources.Resource("ICON", 161, small.data(), small.size());
    resources.Resource("ICON", 162, large.data(), large.size());
    resources.Resource("BITMAP", 500, tile.data(), tile.size());
    // The item picture is drawn twice with different colours, so both states keep the same shape.
    // Only 'a' and 'b' have a colour here, so the item picture must not use 'c'.
    const std::string plain = XpmPicture(item, "#FFFFFF", {"a c #004080", "b c #00A000"});
    const std::string selected = XpmPicture(item, "#FFFFFF", {"a c #A00000", "b c #FF6000"});
    resources.Resource("BITMAP", 103, plain.data(), plain.size());
    resources.Resource("BITMAP", 104, selected.data(), selected.size());
}
