// Dastrel's strings over the main window's shared texts and menus, the check tree's pictures and
// the connection schemes.
#include "DastrelSchemePictures.h"
#include "FrameResources.h"
#include "XpmPicture.h"
#include "platform/resources.h"

#include <string>

namespace {

// An item's panel with its lamp: 'a' the panel, 'b' the lamp, '.' white, which is the tree's
// transparent colour.
constexpr const char* kPanel[] = {
    "................................",
    "...aaaaaaaaaaaaaaaaaaaaaaaa.....",
    "...a......................a.....",
    "...a..bbb.................a.....",
    "...a.bbbbb..aaaaaaaaaaaa..a.....",
    "...a.bbbbb................a.....",
    "...a..bbb...aaaaaaaaaaaa..a.....",
    "...a......................a.....",
    "...a..aa..aa..aa..aa..aa..a.....",
    "...a..aa..aa..aa..aa..aa..a.....",
    "...a......................a.....",
    "...a..aaaaaaaaaaaaaaaaaa..a.....",
    "...a......................a.....",
    "...aaaaaaaaaaaaaaaaaaaaaaaa.....",
    "....a....................a......",
    "................................",
};
// The demo background tiled behind the tree: 'c' the waves, '.' the ground.
constexpr const char* kDemoTile[] = {
    "................................",
    "..cc............................",
    ".c..c...........................",
    "c....c.........................c",
    "......c.......................c.",
    ".......c.....................c..",
    "........c...................c...",
    ".........c.................c....",
    "..........cc.............cc.....",
    "............c...........c.......",
    ".............c.........c........",
    "..............cc.....cc.........",
    "................ccccc...........",
    "................................",
    "................................",
    "................................",
};

void AddTreePictures(plat::ResourceModule& resources)
{
    const std::string normal = XpmPicture(kPanel, "#FFFFFF", {"a c #004080", "b c #00A000"});
    const std::string selected = XpmPicture(kPanel, "#FFFFFF", {"a c #800000", "b c #FF0000"});
    const std::string tile = XpmPicture(kDemoTile, "#F4F8FF", {"c c #C8D8F0"});
    resources.Resource("BITMAP", 103, normal.data(), normal.size());
    resources.Resource("BITMAP", 104, selected.data(), selected.size());
    resources.Resource("BITMAP", 500, tile.data(), tile.size());
}

}  // namespace

ZEMIL_RESOURCES(dastrel, plat::ModuleKind::program)
{
    AddFrameResources(resources, {.nReportWordCommand = 32799, .nPageMenu = 1124});
    resources.Strings(plat::Language::russian, {
        {127, "ПВЗУ-Е"},
        {130, "ПВЗУ-Е"},
        {132, "Файл, предприятие, объект, присоединение"},
        {133, "Внешний осмотр, проверка механической части"},
        {134, "Проверка изоляции поста"},
        {135, "Проверка блока питания"},
        {136, "Проверка линейного фильтра"},
        {137, "Измерение частот гетеродинов и несущей (пост пущен на 75 Ом)"},
        {138, "Выходная мощность передатчика"},
        {139, "Остаточное напряжение передатчика"},
        {140, "Проверка БИ пуска"},
        {141, "Характеристика входного сопротивления поста"},
        {142, "Установка тока приемника"},
        {143, "Проверка чувствительности приемника"},
        {144, "Проверка избирательности приемника"},
        {145, "Проверка полосы пропускания приемника"},
        {146, "Амплитудная характеристика тракта приема"},
        {147, "Проверка характеристики манипуляции"},
        {148, "Измерение напряжений в контрольных точках (на вход поста подано 1,2В)"},
        {149, "Характеристика входного сопротивления поста"},
        {1122, "\"Стартовый\" контакт D%d не изменил своего состояния."},
        {1123, "\"Стоповый\" контакт D%d не изменил своего состояния.\r\nПроверьте правильность подключения или "
               "увеличте время воздействия."},
        {1172, "Измерение \"%s\" - \"%s\""},
        {1173, "%s, норма = %s, В"},
        {1177, "Измерено %s Мультиметром"},
        {1179, "Место измерения \"%s\""},
        {1180, "Оперативное питание %s, В"},
        {1190, "Ищем напряжение %s, В"},
        {1191, "срабатывания"},
        {1192, "возврата"},
        {1194, "Ищем напряжение %s"},
        {1195, "U ч осн"},
        {1196, "U ч груб"},
        {61446, "Файл %1 не архив ПВЗУ или поврежден"},
    });
    AddTreePictures(resources);
    AddSchemePictures(resources);
}
