// The mode tree's fourteen pictures, bitmaps 219 to 232 of the host: seven 32 x 16 drawings,
// each as a normal and a selected picture (the selected one in warmer colours). White is the
// tree's transparent colour.
#include "TreeImages.h"

#include <string>

namespace {

// Draws the tree's pictures as rows of characters, turns each drawing into XPM text and registers
// it as a BITMAP resource. Every drawing yields two pictures that differ only in colour, so the
// shapes are kept once. The order of the `drawings` array alone decides the resource ids, which
// rise from IDB_TREE_FIRST, and the tree view picks its icons by those positions. A compile-time
// check proves the size of the drawings in that array before any text is built from them. Seven
// drawings of two pictures must stay equal to treeImageCount, because the tree loads that many
// ids.
constexpr int imageWidth = 32, imageHeight = 16;
using Drawing = const char* const[imageHeight];

// 'a' the outline, 'b' the curve or mark, '.' the white background.
constexpr Drawing tests = {
    "................................",
    ".aaaaaaaaaaaaaa.................",
    ".a............a.................",
    ".a..........b.a.................",
    ".a.........bb.a.................",
    ".a........bb..a.....aaaaaaaaaaa.",
    ".a.b.....bb...a.................",
    ".a.bb...bb....a.....aaaaaaaaaaa.",
    ".a..bb.bb.....a.................",
    ".a...bbb......a.....aaaaaaaaaaa.",
    ".a....b.......a.................",
    ".a............a.....aaaaaaaaaaa.",
    ".a............a.................",
    ".aaaaaaaaaaaaaa.................",
    "................................",
    "................................",
};
// Second in `drawings`, so it becomes images 2 and 3, bitmaps 221 and 222. The tree passes image 2
// for the special group and for the programs inserted below it.
constexpr Drawing programs = {
    "................................",
    ".aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.",
    ".aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.",
    ".a............................a.",
    ".a..bbbbbbbb..................a.",
    ".a............................a.",
    ".a..bbbbbbbbbbbbbbbb..........a.",
    ".a............................a.",
    ".a..bbbbbbbbbbbb..............a.",
    ".a............................a.",
    ".a..bbbbbbbbbbbbbbbbbbbb......a.",
    ".a............................a.",
    ".aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.",
    "................................",
    "................................",
    "................................",
};
// Images 4 and 5, bitmaps 223 and 224. The manual control item at the root and the whole
// calibration group share this pair, so a change here shows in both places.
constexpr Drawing dial = {
    "................................",
    "..........aaaaaaaaaa............",
    ".......aaa..........aaa.........",
    ".....aa................aa.......",
    "....a.........b..........a......",
    "...a.........bb...........a.....",
    "...a........bb............a.....",
    "..a........bb..............a....",
    "..a.......bb...............a....",
    "..a......bbb...............a....",
    "...a.....bbb..............a.....",
    "...a......................a.....",
    "....a....................a......",
    ".....aa................aa.......",
    ".......aaa..........aaa.........",
    "..........aaaaaaaaaa............",
};
constexpr Drawing response = {
    "................................",
    ".a..............................",
    ".a..........bbbbbb..............",
    ".a.........b......b.............",
    ".a........b........b............",
    ".a.......b..........b...........",
    ".a......b............b..........",
    ".a.....b..............b.........",
    ".a....b................b........",
    ".a...b..................b.......",
    ".a..b....................bb.....",
    ".a.b.......................bbb..",
    ".ab.............................",
    ".aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.",
    "................................",
    "................................",
};
// Images 8 and 9, bitmaps 227 and 228, used by the root item with mode 32819.
constexpr Drawing spectrum = {
    "................................",
    ".a..............................",
    ".a........b.....................",
    ".a........b.........b...........",
    ".a........b.........b...........",
    ".a...b....b.........b...........",
    ".a...b....b....b....b...........",
    ".a...b....b....b....b....b......",
    ".a...b....b....b....b....b......",
    ".a.b.b.b..b.b..b.b..b.b..b.b.b..",
    ".a.b.b.b..b.b..b.b..b.b..b.b.b..",
    ".abbbbbbbbbbbbbbbbbbbbbbbbbbbbb.",
    ".aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.",
    "................................",
    "................................",
    "................................",
};
constexpr Drawing rising = {
    "................................",
    ".a..............................",
    ".a.................bbbbbbbbbbb..",
    ".a...............bb.............",
    ".a.............bb...............",
    ".a...........bb.................",
    ".a.........bb...................",
    ".a.......bb.....................",
    ".a.....bb.......................",
    ".a...bb.........................",
    ".a.bb...........................",
    ".ab.............................",
    ".a..............................",
    ".aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.",
    "................................",
    "................................",
};
// Images 12 and 13, bitmaps 231 and 232, the last pair. Two root items, modes 32906 and 32907,
// share it.
constexpr Drawing falling = {
    "................................",
    ".a..............................",
    ".abb............................",
    ".a..bb..........................",
    ".a....bb........................",
    ".a......bb......................",
    ".a........bb....................",
    ".a..........bb..................",
    ".a............bb................",
    ".a..............bb..............",
    ".a................bb............",
    ".a..................bbbbbbbbbb..",
    ".a..............................",
    ".aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.",
    "................................",
    "................................",
};

// The drawings in image-pair order: 0/1 self-tests, 2/3 special programs, 4/5 manual control
// and calibration, 6/7 frequency response, 8/9 panorama, 10/11 amplitude, 12/13 attenuation.
constexpr const Drawing* drawings[] = {&tests, &programs, &dial, &response, &spectrum, &rising, &falling};

// True when each row has exactly 32 characters before its terminator. A drawing with too few rows
// holds null pointers at its end, and reading through them is no constant expression, so the
// static_assert below fails for that too. The characters themselves are not checked.
constexpr bool IsWholeDrawing(const Drawing& drawing)
{
    // The inner loop runs up to and including index 32, where the terminator has to be. A
    // 31-character row fails at x = 31, which also ends the reading before it leaves the string; a
    // 33-character row fails at x = 32.
    for (const char* row : drawing)
        for (int x = 0; x <= imageWidth; ++x)
            if ((x == imageWidth) != (row[x] == 0))
                return false;
    return true;
}
// Checks only what `drawings` lists, so a new drawing has to be added there to be covered.
static_assert([] {
    for (const Drawing* drawing : drawings)
        if (!IsWholeDrawing(*drawing))
            return false;
    return true;
}());

// The drawing as XPM text in the outline and mark colours given.
std::string Xpm(const Drawing& drawing, const char* outline, const char* mark)
{
    // The XPM header gives width, height, number of colours and characters per pixel. These are
    // literals, so they must be changed together with imageWidth, imageHeight and the set of
    // drawing characters. The background has to stay pure white, since the tree makes its mask
    // from that colour.
    std::string text = "/* XPM */\nstatic const char* image[] = {\n\"32 16 3 1\",\n\". c #FFFFFF\",\n";
    text += std::string("\"a c ") + outline + "\",\n\"b c " + mark + "\",\n";
    // The rows go in unescaped, which works as long as the drawings use no quote or backslash.
    for (const char* row : drawing)
        text += std::string("\"") + row + "\",\n";
    return text + "};\n";
}

}  // namespace

// Gives each drawing two neighbouring ids, the normal picture first. The tree takes image n for
// the normal state and n + 1 for the selected one, so this order must hold: the drawing at index 2
// gets 219 + 4 = 223 and then 224.
void AddTreeImages(plat::ResourceModule& resources)
{
    unsigned id = IDB_TREE_FIRST;
    for (const Drawing* drawing : drawings) {
        // Neither colour of a pair may be white, or the tree's mask would cut those lines out of
        // the picture.
        std::string normal = Xpm(*drawing, "#000080", "#008000");
        std::string selected = Xpm(*drawing, "#800000", "#FF0000");
        resources.Resource("BITMAP", id++, normal.data(), normal.size());
        resources.Resource("BITMAP", id++, selected.data(), selected.size());
    }
}
