// Wistrop's strings over the main window's shared texts and menus, its icons, the tree's item
// pictures, its demo background and the connection schemes.
#include "FrameResources.h"
#include "WistropSchemePictures.h"
#include "XpmPicture.h"
#include "platform/resources.h"

#include <string>
#include <vector>

namespace {

// The program's icon: a transceiver, its two arrows out and in; 'a' the case, 'b' the arrows,
// '.' the ground.
constexpr const char* kTransceiver[] = {
    "................",
    "..b.........b...",
    ".bbb.......bbb..",
    "..b.........b...",
    "..b.........b...",
    "..b.........b...",
    "..............b.",
    ".aaaaaaaaaaaaaa.",
    ".a............a.",
    ".a.aaaa..aaaa.a.",
    ".a.a..a..a..a.a.",
    ".a.aaaa..aaaa.a.",
    ".a............a.",
    ".aaaaaaaaaaaaaa.",
    "................",
    "................",
};

// The demo background tiled behind the tree: 'c' a line's pylons, '.' the ground.
constexpr const char* kDemoTile[] = {
    "................................",
    "......c.................c.......",
    ".....ccc...............ccc......",
    "....c.c.c.............c.c.c.....",
    "cccccccccccccccccccccccccccccccc",
    "......c.................c.......",
    ".....c.c...............c.c......",
    "....c...c.............c...c.....",
    "...c.....c...........c.....c....",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// The tree's item picture, 32 by 16: a signal between two boxes; bitmap 103 draws it in the
// plain colours, 104 in the selected ones.
constexpr const char* kCheckItem[] = {
    "................................",
    "................................",
    "..aaaaaaa..............aaaaaaa..",
    "..a.....a..............a.....a..",
    "..a.aaa.a..b....b....b.a.aaa.a..",
    "..a.....a.b.b..b.b..b.ba.....a..",
    "..a.aaa.abbbbbbbbbbbbbba.aaa.a..",
    "..a.....a...b....b....ba.....a..",
    "..a.aaa.a..............a.aaa.a..",
    "..a.....a..............a.....a..",
    "..aaaaaaa..............aaaaaaa..",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// Each picture is drawn once as a character grid and turned into XPM text here, so its shape is
// changed in the grid and its colours in this function. A letter newly used in a grid needs its
// own entry in every colour list that goes with that grid.
void AddPictures(plat::ResourceModule& resources)
{
    // An entry is an XPM colour line: the grid's letter, the key "c", then the colour. The ground
    // '.' is not listed, since its colour is passed on its own; "None" is XPM's transparent
    // colour, so both icons show what lies behind them.
    const std::vector<std::string> colours = {"a c #404040", "b c #C00000"};
    const std::string small = XpmPicture(kTransceiver, "None", colours);
    // The big icon comes from the same 16 by 16 grid as the small one, so an edit to the grid
    // changes both.
    const std::string large = XpmPicture(DoubledRows(kTransceiver), "None", colours);
    // The tile has a solid ground instead of a transparent one. The wire row of the grid is filled
    // from edge to edge, so copies laid side by side join into one unbroken line; a gap at either
    // end would show at every seam.
    const std::string tile = XpmPicture(kDemoTile, "#F4F0FF", {"c c #D8D0F0"});
    // 161 and 162 are the numbers WistropProfile.cpp sets as the small and the big icon; a number
    // changed here must change there too.
    resources.Resource("ICON", 161, small.data(), small.size());
    resources.Resource("ICON", 162, large.data(), large.size());
    resources.Resource("BITMAP", 500, tile.data(), tile.size());
    // One grid gives both states of the item, so only the colours differ between them. Both lists
    // must name 'a' and 'b', as the grid uses both letters.
    const std::string item = XpmPicture(kCheckItem, "#FFFFFF", {"a c #004080", "b c #00A000"});
    const std::string selectedItem = XpmPicture(kCheckItem, "#FFFFFF", {"a c #A00000", "b c #FF6000"});
    resources.Resource("BITMAP", 103, item.data(), item.size());
    resources.Resource("BITMAP", 104, selectedItem.data(), selectedItem.size());
}

}  // namespace

ZEMIL_RESOURCES(wistrop, plat::ModuleKind::program)
{
    // 32852 is also the profile's m_nReportWordCommand; the two must stay equal for the menu and
    // the profile to mean the same command.
    AddFrameResources(resources, {.nReportWordCommand = 32852, .nPageMenu = 1134});
    // Texts 132 to 144 carry the numbers of the checks in the profile's tree and in the sheet
    // rows, so a new check needs its text here under its own number. Texts 135 to 144 are repeated
    // as the titles in WistropSchemes.cpp, and a rewording has to be made in both places. 1188 is
    // a printf-style format that takes two strings, the one before "В" first and the one in
    // brackets second, while 61446 marks its argument as %1; keep each placeholder style and the
    // order when editing.
    resources.Strings(plat::Language::russian, {
        {127, "ПВЗЛ"},
        {130, "ПВЗЛ"},
        {131, "ПВЗЛ"},
        {132, "Файл, предприятие, объект, присоединение"},
        {133, "Внешний и внутренний осмотр, проверка монтажа, положение режимных перемычек"},
        {134, "Проверка сопротивления изоляции"},
        {135, "Проверка частоты настройки ЛФ"},
        {136, "Проверка выходных напряжений блоков питания ПП и ПК"},
        {137, "Проверка частоты передатчика"},
        {138, "Проверка выходной мощности передатчика"},
        {139, "Проверка хар-ки фильтра приемника"},
        {140, "Проверка хар-ки чувствительности и вх. сопротивления приемника"},
        {141, "Проверка характеристики манипуляции"},
        {142, "Проверка затухания ВЧ кабеля и фильтра присоединения"},
        {143, "Проверка Zвх ВЧ кабеля"},
        {144, "Проверка затухания ВЧ канала"},
        {1188, "Измерение %s В (%s)"},
        {32871, "Нажмите и держите кнопку \"Пуск передатчик\" в блоке ИУ"},
        {32872, "Отпустите кнопку  \"Пуск передатчик\" в блоке ИУ"},
        {32873, "Установите перемычку между гнездами \"OBI\" и \"ПУСК АК\" на блоке УУ"},
        {32874, "Уберите перемычку между гнездами \"OBI\" и \"ПУСК АК\" на блоке УУ"},
        {32875, "Установите перемычку между гнездами \"OBI\" и \"^В\" на блоке УУ"},
        {32876, "Уберите перемычку между гнездами \"OBI\" и \"^В\" на блоке УУ"},
        {32877, "Внимание!!! Соберите схему без ФП и Сэ, затем измерьте и занесите в соответствующие поля Uн и Rн.\n"
                "              Запустите передатчик, затем нажмите Далее."},
        {32878, "Внимание!!! Соберите схему с  ФП и Сэ, затем измерьте и занесите в соответствующие поля Uн и Rн.\n"
                "              Запустите передатчик, затем нажмите Далее."},
        {32879, "Внимание!!! Измерьте и занесите в соответствующее поля Uпрм и Zк на другом конце линии.\n"
                "              Запустите передатчик, затем нажмите Далее."},
        {32880, "Внимание!!! Измерьте и занесите в соответствующие поля Uпрд, Iпрд и Zк на другом конце линии.\n"
                "                     Затем нажмите Далее."},
        {32881, "Внимание!!! Запустите передатчик. "},
        {57344, "ПВЗЛ"},
        {61446, "Файл %1 не архив ПВЗЛ или поврежден"},
    });
    AddPictures(resources);
    // The scheme pictures come from the source file that the wistrop_schemes tool writes, so an
    // edit to WistropSchemes.cpp shows in the program only once that source is written again. The
    // numbers must be those the sheet rows ask for: check 135 names 255 and 284, for instance.
    AddWistropSchemePictures(resources);
}
