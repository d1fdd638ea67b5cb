// Corvinel's string table, Russian and English.
#include "platform/resources.h"

// Registers the plug-in's texts for two languages under shared ids, so that one lookup by id
// serves both. Some texts are format strings: %d takes the number of a contact input and %s a
// piece of text.
ZEMIL_RESOURCES(corvinel, plat::ModuleKind::plugin)
{
    resources.Strings(plat::Language::russian, {
        {106, "ЗЕМИЛ-ВЧ - Миллисекундомер"},
        {1001, "Таблица значений"},
        {1050, "начальное состояние контакта. Красный НЗ, зеленый НО"},
        {1051, "\"Стартовый\" контакт D%d не изменил своего сотояния."},
        {1052, "\"Стоповый\" контакт D%d не изменил своего сотояния.\r\n"
               "Проверьте правильность подключения или увеличте время воздействия."},
        {32775, "Копировать  %s"},
        {32776, "Буфер обмена занят. Немогу скопировать в буфер обмена."},
    });
    // Keep the same ids and placeholders as in the Russian list, since callers format a text
    // without knowing its language.
    resources.Strings(plat::Language::english, {
        {106, "ZEMIL-HF - Stop-watch"},
        {1001, "Table of values"},
        {1050, "initial state of the contact. Red NC, green NO"},
        {1051, "The \"start\" contact D%d did not change its state."},
        {1052, "The \"stop\" contact D%d did not change its state.\r\n"
               "Check the connections or lengthen the action time."},
        {32775, "Copy  %s"},
        {32776, "The clipboard is busy. Cannot copy to the clipboard."},
    });
}
