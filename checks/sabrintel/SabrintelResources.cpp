// Sabrintel's strings over the main window's shared texts and menus, the transmitters' check
// names, the tree's item pictures, its demo background and the connection schemes. The main
// window keeps the frame's own icon.
#include "AkaTransmitterStrings.h"
#include "AkaTreePictures.h"
#include "FrameResources.h"
#include "SabrintelSchemePictures.h"
#include "platform/resources.h"

namespace {

// The tree's item picture, 32 by 16: two rows of command tones leaving the transmitter's output,
// 'a' the output stage, 'b' the tones; bitmap 103 draws it in the plain colours, 104 in the
// selected ones.
constexpr const char* kCheckItem[] = {
    "................................",
    "................................",
    "..a.............b.....b.....b...",
    "..aa...........b.b...b.b...b.b..",
    "..a.a.........b...b.b...b.b...b.",
    "..a..a.......b.....b.....b......",
    "..a...a.........................",
    "aaa....aaaaaaaa.................",
    "..a...a.........................",
    "..a..a..........b.....b.....b...",
    "..a.a..........b.b...b.b...b.b..",
    "..aa..........b...b.b...b.b...b.",
    "..a..........b.....b.....b......",
    "................................",
    "................................",
    "................................",
};
// The demo background tiled behind the tree: 'c' two trains of tone bursts, '.' the ground.
constexpr const char* kDemoTile[] = {
    "................................",
    "..c.c.c.........c.c.c...........",
    ".c.c.c.c.......c.c.c.c..........",
    "cccccccccccccccccccccccccccccccc",
    "................................",
    "........c.c.c.........c.c.c.....",
    ".......c.c.c.c.......c.c.c.c....",
    "cccccccccccccccccccccccccccccccc",
};

}  // namespace

ZEMIL_RESOURCES(sabrintel, plat::ModuleKind::program)
{
    AddFrameResources(resources, {.nReportWordCommand = 32849, .nPageMenu = 1134});
    aka::AddTransmitterStrings(resources);
    resources.Strings(plat::Language::russian, {
        {127, "АКА-32 \"Ridu\" - передатчик"},
        {130, "АКА-32 \"Ridu\" - передатчик"},
        {57344, "АКА-32 \"Ridu\" - передатчик"},
        {61446, "Файл %1 не архив АКА-32 \"Ridu\" - передатчик или поврежден"},
    });
    aka::AddTreePictures(resources, {kCheckItem, kDemoTile, "#F6F4F0", "#E0D4C0"});
    AddSabrintelSchemePictures(resources);
}
