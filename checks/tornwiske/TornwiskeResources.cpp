// Tornwiske's strings over the main window's shared texts and menus, the transmitters' check
// names, the tree's item pictures, its demo background and the connection schemes. The main
// window keeps the frame's own icon.
#include "AkaTransmitterStrings.h"
#include "AkaTreePictures.h"
#include "FrameResources.h"
#include "TornwiskeSchemePictures.h"
#include "platform/resources.h"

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
    "cccccccccccccccccccccccccccccccc",
    "................................",
    "................................",
};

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
    aka::AddTreePictures(resources, {kCheckItem, kDemoTile, "#F4F4FA", "#C8D0E8"});
    AddTornwiskeSchemePictures(resources);
}
