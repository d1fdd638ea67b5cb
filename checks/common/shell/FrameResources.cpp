// The main window's shared texts and menus.
#include "FrameResources.h"

#include "platform/resources.h"

namespace {

// Registers the Russian texts and menus shared by the main windows in a resource module.
// AddFrameResources adds the bars' texts, the window texts and the menus in turn; the ids passed
// in number the report commands and the page menu and decide whether the report menu is there. In
// the command strings the part before the line break is the prompt and the part after it the tip.
constexpr unsigned ID_COPY_LF_MULTIMETER_DATA = 32774;
constexpr char kReportWord[] = "Передать протокол в текстовый редактор\nв Word";
constexpr char kReportHtml[] = "Сохранить протокол в файле HTML\nв HTML";
constexpr char kCopyLfMultimeter[] = "Копировать данные(В) из мультиметра НЧ ";

void AddBarTexts(plat::ResourceModule& resources)
{
    resources.Strings(plat::Language::russian, {
        {102, "Стандартная панель"},
        {103, "Виртуальные приборы"},
        {32780, "Источник опертока\nИсточник опертока"},
        {32783, "ВЧ Мультиметр\nВЧ Мультиметр"},
        {32785, "ВЧ Генератор\nВЧ Генератор"},
        {32788, "НЧ Генератор\nНЧ Генератор"},
        {32789, "НЧ Мультиметр\nНЧ Мультиметр"},
        {32790, "Дискретные входы\\выходы\nДискретные входы\\выходы"},
        {32791, "Миллисекундомер\nМиллисекундомер"},
        {32792, "Селективный вольтметр\nСелективный вольтметр"},
        {32793, "+-+"},
        {57600, "Новый протокол\nНовый"},
        {57601, "Открыть файл протокола\nОткрыть"},
        {57603, "Сохранить протокол\nСохранить"},
        {57607, "Печать\nПечать"},
        {57609, "Предварительный просмотр\nПросмотр"},
        {57634, "Копировать\nКопировать"},
        {57635, "Вырезать\nВырезать"},
        {57637, "Вставить\nВставить"},
        {57664, "Сведения о программе\nО программе"},
    });
}

void AddWindowTexts(plat::ResourceModule& resources)
{
    // The placeholders are part of the contract with the code that formats the title: 32786 takes
    // a number and then a text, 32787 a text only. A program replacing these strings must keep
    // their kind and order.
    resources.Strings(plat::Language::russian, {
        {32786, "Земил ВЧ проверка и настройка (прибор-%d, протокол -%s)"},
        {32787, "Земил ВЧ проверка и настройка - Демо режим (протокол -%s)"},
        {32821, "Перед закрытием программы необходимо\nВыключить все работающие каналы, если все каналы "
                "выключены дождитесь выключения каналов (это занимает некоторое время)"},
    });
}

void AddMenus(plat::ResourceModule& resources, const CFrameMenuIds& ids)
{
    // The report prompts are registered even with bReportMenu off; that switch removes just the
    // menu.
    resources.Strings(plat::Language::russian, {
        {ids.nReportWordCommand, kReportWord},
        {ids.nReportHtmlCommand, kReportHtml},
        {ID_COPY_LF_MULTIMETER_DATA, kCopyLfMultimeter},
    });
    std::vector<plat::MenuItem> menu = {
        {0, "Файл", {
            {57601, "&Открыть файл"},
            {57603, "&Сохранить файл"},
            {57604, "Сохранить файл &как ..."},
            {0, ""},
            {57606, "Пара&метры страницы..."},
            {57609, "Пред&варительный просмотр "},
            {57607, "&Печать"},
            {0, ""},
            {57612, "Послат&ь..."},
            {0, ""},
            {57665, "В&ыход"},
        }},
        {0, "Протокол", {
            {ids.nReportWordCommand, "в Word"},
            {ids.nReportHtmlCommand, "в HTML"},
        }},
        {0, "&Справка", {
            {57667, "&Справка по программе F1"},
            {0, ""},
            {57664, "&О программе..."},
        }},
    };
    // Index 1 is "Протокол", between "Файл" and "&Справка". A menu inserted before it shifts the
    // index, and the wrong one would be erased.
    if (!ids.bReportMenu)
        menu.erase(menu.begin() + 1);
    resources.Menu(IDR_MAINFRAME, std::move(menu));
    // The command number must equal CCheckView::ID_COPY_LF_MULTIMETER_DATA, 32774: the pane's
    // OnCommand acts on that number, so changing one alone leaves the menu item without effect.
    resources.Menu(ids.nPageMenu, {
        {0, "контекстное меню", {
            {ID_COPY_LF_MULTIMETER_DATA, kCopyLfMultimeter},
        }},
    });
}

}  // namespace

void AddFrameResources(plat::ResourceModule& resources, const CFrameMenuIds& ids)
{
    AddBarTexts(resources);
    AddWindowTexts(resources);
    AddMenus(resources, ids);
}
