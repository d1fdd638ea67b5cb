// Quilbrex's strings over the main window's shared texts and menus, its icons, the tree's item
// pictures, its demo background and the connection schemes.
#include "FrameResources.h"
#include "QuilbrexSchemePictures.h"
#include "XpmPicture.h"
#include "platform/resources.h"

#include <string>
#include <vector>

namespace {

// The program's icon: a receiver with its aerial; 'a' the case and mast, 'b' the scale, 'c'
// the waves, '.' the ground.
constexpr const char* kReceiver[] = {
    "................",
    ".....c....c.....",
    "....c..a...c....",
    "...c..aaa...c...",
    "...c...a....c...",
    "....c..a...c....",
    ".....c.a..c.....",
    ".......a........",
    ".aaaaaaaaaaaaaa.",
    ".a............a.",
    ".a.bbbbbbbbb..a.",
    ".a.b.b.b.b.b..a.",
    ".a.bbbbbbbbb..a.",
    ".a............a.",
    ".aaaaaaaaaaaaaa.",
    "................",
};
// The same, twice as large, for the big icon.
std::vector<std::string> Doubled(const char* const (&rows)[16])
{
    // Each pixel becomes a two by two block, so the 16 by 16 drawing comes out as 32 by 32 and the
    // letters keep their colours. The parameter is a reference to an array of exactly 16 rows; a
    // drawing of another height does not compile.
    std::vector<std::string> doubled;
    for (const char* row : rows) {
        std::string wide;
        // Doubles the width: "a.b" becomes "aa..bb". The loop runs to the terminating zero, so the
        // row may be of any length, but all rows must be equally long for the picture to stay
        // rectangular.
        for (const char* c = row; *c; ++c)
            wide += std::string(2, *c);
        // The widened row goes in twice, which doubles the height to match the width.
        doubled.push_back(wide);
        doubled.push_back(wide);
    }
    return doubled;
}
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

// The tree's item picture, 32 by 16: a signal coming into the receiver's box, 'a' the box and
// the arrow, 'b' the wave; bitmap 103 draws it in the plain colours, 104 in the selected ones.
constexpr const char* kCheckItem[] = {
    "................................",
    "................aaaaaaaaaaaaaa..",
    "................a............a..",
    "................a..aaaaaaaa..a..",
    "..bb......bb....a..a......a..a..",
    ".b..b....b..b...a..a......a..a..",
    "b....b..b....b..a..aaaaaaaa..a..",
    "......bb........a............a..",
    "..............aaaa...........a..",
    "...............aa..b.b.b.b...a..",
    "................a............a..",
    "................a..b.b.b.b...a..",
    "................a............a..",
    "................aaaaaaaaaaaaaa..",
    "................................",
    "................................",
};

// Turns the letter drawings above into XPM pictures and registers them under the ids the rest of
// the program asks for. A new letter in a drawing needs a colour in the list passed with it.
void AddPictures(plat::ResourceModule& resources)
{
    // Each entry is an XPM colour line: the letter, the key "c" and the colour. Both icon sizes
    // share this list, so they cannot come to differ in colour.
    const std::vector<std::string> colours = {"a c #404040", "b c #00A000", "c c #0000C0"};
    // "None" is the transparent colour of XPM, so whatever lies behind the icon shows through its
    // ground.
    const std::string small = XpmPicture(kReceiver, "None", colours);
    const std::string large = XpmPicture(Doubled(kReceiver), "None", colours);
    // The tile has an opaque ground, unlike the icons, and draws with the letter 'c' alone, so one
    // colour entry is enough.
    const std::string tile = XpmPicture(kDemoTile, "#F0F4FF", {"c c #D0D8F0"});
    // 161 and 162 must agree with m_nSmallIcon and m_nBigIcon in QuilbrexProfile.cpp. The string
    // table also has an entry 161, a sheet's caption; it is a different kind of resource and does
    // not clash with the icon.
    resources.Resource("ICON", 161, small.data(), small.size());
    resources.Resource("ICON", 162, large.data(), large.size());
    resources.Resource("BITMAP", 500, tile.data(), tile.size());
    // Both states of the tree item come from the one drawing and differ only in their two colours,
    // so a change of shape reaches both. Their white ground is opaque.
    const std::string item = XpmPicture(kCheckItem, "#FFFFFF", {"a c #004080", "b c #00A000"});
    const std::string selectedItem = XpmPicture(kCheckItem, "#FFFFFF", {"a c #A00000", "b c #FF6000"});
    // 103 is the plain picture and 104 the selected one; swapping the ids would show every item in
    // the wrong state.
    resources.Resource("BITMAP", 103, item.data(), item.size());
    resources.Resource("BITMAP", 104, selectedItem.data(), selectedItem.size());
}

}  // namespace

// Fills the program's resource module: first what the main window shares, then Quilbrex's own
// strings, and last the pictures. All strings are entered for Russian only. They are grouped by
// the pages that use them, but the ids share one number space, so a new string needs an id that no
// group has taken.
ZEMIL_RESOURCES(quilbrex, plat::ModuleKind::program)
{
    // The shared frame resources go in first, and the program's own texts are laid over them. The
    // two ids are the program's own choice for the frame: the command of the Word report and the
    // page menu.
    AddFrameResources(resources, {.nReportWordCommand = 32849, .nPageMenu = 1134});
    // Ids 132 to 160 are the check ids themselves, so the text of a check is found by its number;
    // 130 is the profile's tree root. 135 and 161 are also sheet captions in QuilbrexChecks.cpp.
    // In the groups further down, 32866 and 32867 are kPressStart and kRewire of CPageProv911, and
    // 1132 and 1133 hold a %d for the number of the contact, which a new wording has to keep.
    resources.Strings(plat::Language::russian, {
        {127, "ROR-O - приемник"},
        {130, "ROR-O - приемник"},
        {132, "Файл, предприятие, объект, присоединение"},
        {133, "Осмотр и проверка механической части"},
        {134, "Проверка сопротивления изоляции"},
        {137, "Проверка работы в канале"},
        {138, "Проверка рабочей полосы частот"},
        {135, "Проверка основных параметров ПРМ"},
        {139, "Параметры команд "},
        {140, "Проверка напряжений чувствительности и предупреждения"},
        {141, "Граничные частоты команд"},
        {142, "Проверка избирательности приемника"},
        {144, "Амплитудная характеристика"},
        {145, "Проверка сигнализации"},
        {146, "Частотная характеристика фильтра Фкан"},
        {147, "Частотная характеристика фильтра Фвх"},
        {148, "Частотная характеристика фильтра ПФВЧ-1"},
        {149, "Частотная характеристика тракта приема"},
        {150, "Проверка напряжений блока питания и стабилизаторов"},
        {151, "Проверка напряжений блока питания и стабилизаторов"},
        {152, "Частотная характеристика фильтра Ф 3,12"},
        {153, "Частотная характеристика дискриминатора"},
        {154, "Проверка рабочей полосы частот старая версия"},
        {156, "Измерение входного сопротивления приемника"},
        {157, "Проверка предупредительной и аварийной сигнализаций"},
        {158, "Проверка прохождения команд и времени задержки на возврат"},
        {159, "Проверка чувствительности ПРМ"},
        {160, "Проверка аварийной сигнализации"},
        {161, "Параметры команд "},
        {32845, "Установите напряжение Uпит=220В"},
        {32846, "Установите напряжение 0,8Uпит=176В"},
        {32847, "Установите напряжение 1,1Uпит=242В"},
        {32850, "Подключитесь к гнездам 1_6 дискриминатора"},
        {32851, "Подключитесь к гнездам 1_2 дискриминатора"},
        {32852, "Измените полярность на входе НЧ вольтметра"},
        {32862, "Поле \"Полоса частот\" в разделе \"Файл, предприятие, объект, присоединение\" не инициализиновано.\nВведите частоты канала"},
        {32860, "Нажмите \"Пуск\""},
        {32861, "Контакт D1 не изменил своего состояния. Проверьте схему подключения"},
        {32795, "Неверная схема подключения"},
        {32844, "Стрелками вверх, вниз добейтесь двустороннего ограничения по осцилографу"},
        {32781, "U огр"},
        {57344, "ROR-O - приемник"},
        {61446, "Файл %1 не архив ROR-O - приемник или поврежден"},
    });
    // The command edge frequencies' and the selectivity's prompts.
    resources.Strings(plat::Language::russian, {
        {32854, "Нажмите \"Пуск\""},
        {32856, "Увеличивая частоту, установите ограничение"},
        {32857, "Уменьшая частоту, установите ограничение"},
        {32858, "Уменьшая частоту, установите когда выключится светодиод КЧ"},
        {32859, "Увеличивая частоту, установите когда выключится светодиод КЧ"},
    });
    // The warning and alarm signalling checks' prompts and warnings.
    resources.Strings(plat::Language::russian, {
        {1132, "\"Стартовый\" контакт D%d не изменил своего состояния.\r\nПроверьте правильность подключения."},
        {1133, "\"Стоповый\" контакт D%d не изменил своего состояния.\r\nПроверьте правильность подключения."},
        {32868, "Выключите ROR-O переключателем \"Питание\""},
        {32875, "Внимание!!! Контакт реле \"Общая авария\" не сработал. Продолжить проверку?"},
        {32876, "При макс. Uген предупредительная сигнализация находится в состоянии срабатывания. "
                "Проверьте правильность подключения"},
        {32877, "При Uген = 0 предупредительная сигнализация не сработала. Проверьте правильность подключения"},
        {32878, "Внимание!!! После снятия питания \"Аварийная сигнализация\" не сработала"},
    });
    // The sensitivity page's prompt and failure.
    resources.Strings(plat::Language::russian, {
        {32866, "Нажмите кнопку \"Пуск\" на лицевой панели ROR-O"},
        {32869, "Внимание!!! Проверка закончилась не удачно. Проверьте правильность задания параметров проверки и подключения."},
    });
    // The command transit time's re-wiring prompt (its "Пуск" prompt is the one above).
    resources.Strings(plat::Language::russian, {
        {32867, "Выполните переключение дискретных входов на задней панели ROR-O"},
    });
    // The channel check's prompts.
    resources.Strings(plat::Language::russian, {
        {32863, "Выключите дальний передатчик ROR-O с противоположного конца линии"},
        {32864, "Включите дальний передатчик ROR-O с противоположного конца линии"},
    });
    // The pictures drawn in this file come from AddPictures; the connection schemes are added
    // separately by the call after it.
    AddPictures(resources);
    AddSchemePictures(resources);
}
