// Pelmirast's strings over the main window's shared texts and menus, the receivers' check names,
// the tree's item pictures, its demo background and the connection schemes. The main window
// keeps the frame's own icon.
#include "AkaReceiverStrings.h"
#include "AkaTreePictures.h"
#include "FrameResources.h"
#include "PelmirastSchemePictures.h"
#include "platform/resources.h"

namespace {

// The tree's item picture, 32 by 16: a command tone arriving at the receiver's input and its
// output relay picking up, 'a' the input and the relay, 'b' the tone; bitmap 103 draws it in the
// plain colours, 104 in the selected ones.
constexpr const char* kCheckItem[] = {
    "................................",
    "................................",
    "....b.......b...................",
    "...b.b.....b.b..................",
    "..b...b...b...b.........a.......",
    ".b.....b.b.....b........aa......",
    "b.......b.......b.......a.a.....",
    "aaaaaaaaaaaaaaaaaaaaaaaaa..aaaaa",
    "........................a.a.....",
    "........................aa......",
    "........................a.......",
    "................................",
    "...................aaaaaaaaa....",
    "...................a.......a....",
    "...................aaaaaaaaa....",
    "................................",
};
// The demo background tiled behind the tree: 'c' a tone received and the relay's step, '.' the
// ground.
constexpr const char* kDemoTile[] = {
    "................................",
    "................................",
    "..c...c...c.........cccccccc....",
    ".c.c.c.c.c.c........c......c....",
    "c...c...c...c.......c......c....",
    "cccccccccccccccccccccc......cccc",
    "................................",
    "................................",
};

}  // namespace

ZEMIL_RESOURCES(pelmirast, plat::ModuleKind::program)
{
    AddFrameResources(resources, {.nReportWordCommand = 32849, .nPageMenu = 1134});
    aka::AddReceiverStrings(resources);
    resources.Strings(plat::Language::russian, {
        {127, "АКА-16 \"Ridu\" - приемник"},
        {130, "АКА-16 \"Ridu\" - приемник"},
        {57344, "АКА-16 \"Ridu\" - приемник"},
        {61446, "Файл %1 не архив АКА-16 \"Ridu\" - приемник или поврежден"},
    });
    aka::AddTreePictures(resources, {kCheckItem, kDemoTile, "#F8F4EC", "#E0D4BC"});
    AddPelmirastSchemePictures(resources);
}
