// Yarvendel's strings over the main window's shared texts and menus, its icons, the tree's item
// pictures and its demo background.
#include "FrameResources.h"
#include "RorPictures.h"
#include "YarvendelSchemePictures.h"
#include "platform/resources.h"

namespace {

// The program's icon: a transmitter sending from its mast; 'a' the case and mast, 'b' the
// level bar, 'c' the waves going out, '.' the ground.
constexpr const char* kTransmitter[] = {
    "...c.......c....",
    "..c...aaa...c...",
    ".c...c.a.c...c..",
    ".c..c..a..c..c..",
    ".c...c.a.c...c..",
    "..c....a....c...",
    "...c...a...c....",
    ".......a........",
    ".aaaaaaaaaaaaaa.",
    ".a............a.",
    ".a.bbbbbb.....a.",
    ".a.bbbbbb.....a.",
    ".a............a.",
    ".a.....aaaa...a.",
    ".aaaaaaaaaaaaaa.",
    "................",
};
// The tree's item picture, 32 by 16: a signal leaving the transmitter's box, 'a' the box and
// the arrow, 'b' the wave; bitmap 103 draws it in the plain colours, 104 in the selected ones.
constexpr const char* kCheckItem[] = {
    "................................",
    "..aaaaaaaaaaaaaa................",
    "..a............a................",
    "..a..aaaaaaaa..a................",
    "..a..a......a..a....bb......bb..",
    "..a..a......a..a...b..b....b..b.",
    "..a..aaaaaaaa..a..b....b..b....b",
    "..a............a........bb......",
    "..a...........aaaa..............",
    "..a...b.b.b.b..aa...............",
    "..a............a................",
    "..a...b.b.b.b..a................",
    "..a............a................",
    "..aaaaaaaaaaaaaa................",
    "................................",
    "................................",
};

}  // namespace

ZEMIL_RESOURCES(yarvendel, plat::ModuleKind::program)
{
    AddFrameResources(resources, {.nReportWordCommand = 32849, .nPageMenu = 1134});
    resources.Strings(plat::Language::russian, {
        {127, "ROR-O - передатчик"},
        {130, "ROR-O - передатчик"},
        {132, "Файл, предприятие, объект, присоединение"},
        {133, "Осмотр и проверка механической части"},
        {134, "Проверка изоляции"},
        {135, "Измерение АЧХ по входу \"Транзит\""},
        {137, "Определение мощности КС передатчика при работе на линию"},
        {138, "Определение задержки передачи команды с момента поступления управляющего напряжения на ПРД до "
              "появления сигнала на выходе усилителя мощности"},
        {139, "Определение мощности на вых. прд. на внутренней нагрузке 75 Ом"},
        {140, "Проверка частоты контрольного сигнала передатчика"},
        {57344, "ROR-O - передатчик"},
        {61446, "Файл %1 не архив ROR-O - передатчик или поврежден"},
    });
    // The control signal frequency check's prompt.
    resources.Strings(plat::Language::russian, {
        {32853, "Внимание!!! Нагрузите ПРД на внутреннюю нагрузку 75 Ом, для этого установите внешнюю перемычку "
                "\"ВН.НАГРУЗКА - ВЧ-ВЫХОД\". Отключите тестовый сигнал, для этого снимите в цифровом ВЧ блоке "
                "перемычку Хупр.2 (PF5)"},
    });
    // The command delay check's connection.
    resources.Strings(plat::Language::russian, {
        {32870, "Внимание!!! Подключите выход ВЧП-10 на вход команды %d"},
    });
    // The control signal power check's warnings.
    resources.Strings(plat::Language::russian, {
        {32863, "Внимание!!! Нагрузите ПРД на линию, для этого снимите внешнюю перемычку \"ВН.НАГРУЗКА - ВЧ-ВЫХОД\""},
        {32864, "Внимание!!! Отключите тестовый сигнал, для этого снимите в цифровом ВЧ блоке перемычку Хупр.2 (PF5)"},
    });
    AddRorPictures(resources, kTransmitter, kCheckItem);
    AddYarvendelSchemePictures(resources);
}
