// Ferrostek's string table (Russian and the English copy) and the page its help context opens.
#include "KanalZatuchIds.h"
#include "MeasureDialog.h"
#include "platform/help.h"
#include "platform/resources.h"

// Supplies the plug-in's texts in Russian and English and ties its single help context to an
// anchor in the help page. Both language lists carry the same seven ids, so a string added to one
// needs its twin in the other. Some ids belong to the measurement framework and get their wording
// here.
static const plat::HelpContextTable kFerrostekHelp({{ferrostek::IDH_ZATUCH, "KANALZATUCH.html#zatuch"}});

ZEMIL_RESOURCES(ferrostek, plat::ModuleKind::plugin)
{
    // The placeholders are part of the contract: %1 and %2, and the two %d with the step before
    // the total, must stay alike in both languages.
    resources.Strings(plat::Language::russian, {
        {measurement::IDS_BETWEEN, "Значение должно быть между %1 и %2."},
        {ferrostek::IDS_VIEW_CAPTION, "Просмотр затухания в канале"},
        {measurement::IDS_PASS_MEASURING, "Процесс измерения затухания в канале"},
        {measurement::IDS_STEP_OF, "(шаг %d из %d)"},
        {ferrostek::IDS_3DB_TIP, "Установка линии на уровне 3 дБ \n Первое нажатие от макс\n Второе нажатие от мин"},
        {ferrostek::IDS_UNDO_TIP, "Отменить изменение масштаба"},
        {ferrostek::IDS_REDO_TIP, "Вернуть изменение масштаба"},
    });
    resources.Strings(plat::Language::english, {
        {measurement::IDS_BETWEEN, "The value must lie between %1 and %2."},
        {ferrostek::IDS_VIEW_CAPTION, "Channel attenuation view"},
        {measurement::IDS_PASS_MEASURING, "Measuring the channel attenuation"},
        {measurement::IDS_STEP_OF, "(step %d of %d)"},
        {ferrostek::IDS_3DB_TIP, "A line at 3 dB \n First press from the maximum\n Second press from the minimum"},
        {ferrostek::IDS_UNDO_TIP, "Undo the zoom"},
        {ferrostek::IDS_REDO_TIP, "Redo the zoom"},
    });
}
