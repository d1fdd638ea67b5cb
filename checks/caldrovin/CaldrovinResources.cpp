// Caldrovin's strings over the main window's shared texts and menus, the tree's item pictures,
// its demo background and the connection schemes. The main window keeps the frame's own icon.
#include "AkaReceiverStrings.h"
#include "CaldrovinSchemePictures.h"
#include "FrameResources.h"
#include "XpmPicture.h"
#include "platform/resources.h"

#include <string>

namespace {

// The tree's item picture, 32 by 16: a command relay's contact closing under a signal, 'a' the
// contact, 'b' the signal; bitmap 103 draws it in the plain colours, 104 in the selected ones.
constexpr const char* kCheckItem[] = {
    "................................",
    "................................",
    "..b.....b.......................",
    ".b.b...b.b......................",
    "b...b.b...b.....................",
    ".....b......aaaa................",
    "...........a....a...............",
    "aaaaaaaaaaa......aaaaaaaaaaaaaaa",
    "................................",
    "...........a....................",
    "...........a....................",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "................................",
    "................................",
    "................................",
    "................................",
};
// The demo background tiled behind the tree: 'c' a row of command pulses, '.' the ground.
constexpr const char* kDemoTile[] = {
    "................................",
    "................................",
    "..cccc......cccc......cccc......",
    "..c..c......c..c......c..c......",
    "..c..c......c..c......c..c......",
    "ccc..cccccccc..cccccccc..ccccccc",
    "................................",
    "................................",
};

void AddPictures(plat::ResourceModule& resources)
{
    const std::string tile = XpmPicture(kDemoTile, "#F4F8F0", {"c c #D0E0C8"});
    resources.Resource("BITMAP", 500, tile.data(), tile.size());
    const std::string item = XpmPicture(kCheckItem, "#FFFFFF", {"a c #004080", "b c #00A000"});
    const std::string selectedItem = XpmPicture(kCheckItem, "#FFFFFF", {"a c #A00000", "b c #FF6000"});
    resources.Resource("BITMAP", 103, item.data(), item.size());
    resources.Resource("BITMAP", 104, selectedItem.data(), selectedItem.size());
}

}  // namespace

ZEMIL_RESOURCES(caldrovin, plat::ModuleKind::program)
{
    AddFrameResources(resources, {.nReportWordCommand = 32849, .nPageMenu = 1134});
    aka::AddReceiverStrings(resources);
    resources.Strings(plat::Language::russian, {
        {127, "АКА-32 \"Ridu\" - приемник"},
        {130, "АКА-32 \"Ridu\" - приемник"},
        {57344, "АКА-32 \"Ridu\" - приемник"},
        {61446, "Файл %1 не архив АКА-32 \"Ridu\" - приемник или поврежден"},
    });
    AddPictures(resources);
    AddCaldrovinSchemePictures(resources);
}
