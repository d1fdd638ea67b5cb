// Tornwiske's strings over the main window's shared texts and menus, the transmitters' check
// names, the tree's item pictures, its demo background and the connection schemes. The main
// window keeps the frame's own icon.
#include "AkaTransmitterStrings.h"
#include "FrameResources.h"
#include "TornwiskeSchemePictures.h"
#include "XpmPicture.h"
#include "platform/resources.h"

#include <string>

namespace {

// The tree's item picture, 32 by 16: a command tone leaving the transmitter's output, 'a' the
// output stage, 'b' the tone; bitmap 103 draws it in the plain colours, 104 in the selected ones.
constexpr const char* kCheckItem[] = {
    "................................",
    "................................",
    "..a.............................",
    "..aa...............b.......b....",
    "..a.a.............b.b.....b.b...",
    "..a..a...........b...b...b...b..",
    "..a...a.........b.....b.b.....b.",
    "aaa....aaaaaaaaa.......b........",
    "..a...a.........................",
    "..a..a..........................",
    "..a.a...........................",
    "..aa............................",
    "..a.............................",
    "................................",
    "................................",
    "................................",
};
// The demo background tiled behind the tree: 'c' a train of tone bursts, '.' the ground.
constexpr const char* kDemoTile[] = {
    "................................",
    "................................",
    "...c.c.c..........c.c.c.........",
    "..c.c.c.c........c.c.c.c........",
    ".c.c.c.c.c......c.c.c.c.c.......",
    "ccccccccccccccccccccccccccccccccc",
    "................................",
    "................................",
};

void AddPictures(plat::ResourceModule& resources)
{
    const std::string tile = XpmPicture(kDemoTile, "#F4F4FA", {"c c #C8D0E8"});
    resources.Resource("BITMAP", 500, tile.data(), tile.size());
    const std::string item = XpmPicture(kCheckItem, "#FFFFFF", {"a c #004080", "b c #00A000"});
    const std::string selectedItem = XpmPicture(kCheckItem, "#FFFFFF", {"a c #A00000", "b c #FF6000"});
    resources.Resource("BITMAP", 103, item.data(), item.size());
    resources.Resource("BITMAP", 104, selectedItem.data(), selectedItem.size());
}

}  // namespace

ZEMIL_RESOURCES(tornwiske, plat::ModuleKind::program)
{
    AddFrameResources(resources, {.nReportWordCommand = 32849, .nPageMenu = 1134});
    aka::AddTransmitterStrings(resources);
    resources.Strings(plat::Language::russian, {
        {127, "АКА-16 \"Ridu\" - передатчик"},
        {130, "АКА-16 \"Ridu\" - передатчик"},
        {57344, "АКА-16 \"Ridu\" - передатчик"},
        {61446, "Файл %1 не архив АКА-16 \"Ridu\" - передатчик или поврежден"},
    });
    AddPictures(resources);
    AddSchemePictures(resources);
}
