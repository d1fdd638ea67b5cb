// The strings the wizards' shared checks, lists and procedure tooltips show and the table
// step's menu, Russian and the English copy.
#include "StepIds.h"
#include "platform/resources.h"

using namespace measurement;

ZEMIL_RESOURCES(measureframe, plat::ModuleKind::library)
{
    resources.Strings(plat::Language::russian, {
        {IDS_GREATER_THAN, "Значение должно быть больше %1"},
        {IDS_NEIGHBOURHOOD_TOP, "Верхняя граница окрестности должна быть меньше %1."},
        {IDS_NEIGHBOURHOOD_BOTTOM, "Нижняя граница окрестности должна быть больше %1."},
        {IDS_RANGE_AUTO, "Авто"},
        {IDS_EMPTY_TABLE, "Таблица частот пуста: измерять нечего"},
        {IDC_PROCEDURE_AUTO, "Проверка в режиме авто"},
        {IDC_PROCEDURE_ORDINARY, "обычная проверка от min до max с опред. шагом"},
        {IDC_PROCEDURE_NEIGHBOURHOOD, "Проверка в окрестостях заданой частоты"},
        {IDC_PROCEDURE_TABLE, "Необходимо будет набить таблицу"},
    });
    resources.Strings(plat::Language::english, {
        {IDS_GREATER_THAN, "The value must be greater than %1"},
        {IDS_NEIGHBOURHOOD_TOP, "The upper edge of the neighbourhood must be below %1."},
        {IDS_NEIGHBOURHOOD_BOTTOM, "The lower edge of the neighbourhood must be above %1."},
        {IDS_RANGE_AUTO, "Auto"},
        {IDS_EMPTY_TABLE, "The frequency table is empty: there is nothing to measure"},
        {IDC_PROCEDURE_AUTO, "Automatic check"},
        {IDC_PROCEDURE_ORDINARY, "Ordinary check from min to max with a fixed step"},
        {IDC_PROCEDURE_NEIGHBOURHOOD, "Check around the given frequency"},
        {IDC_PROCEDURE_TABLE, "A table of frequencies is to be typed in"},
    });
    resources.Menu(IDR_TABLE_MENU, {{0, "", {{ID_EDIT_ITEM, "&Редактировать"}, {IDC_DELETE, "&Удалить"}}}});
    resources.Menu(IDR_TABLE_MENU, {{0, "", {{ID_EDIT_ITEM, "&Edit"}, {IDC_DELETE, "&Delete"}}}},
                   plat::Language::english);
}
