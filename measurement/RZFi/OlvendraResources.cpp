// Olvendra's string table (the range prompt of its steps and the measurement dialogs' texts,
// Russian and the English copy) and the page its help context opens.
#include "RZFiIds.h"
#include "platform/help.h"
#include "platform/resources.h"

// Gives the olvendra plugin its help page and its texts. The help table ties one context to an
// anchor in a page, and the resource block fills a Russian and an English string list under the
// same twelve ids. An id added to one list therefore needs its counterpart in the other.
static const plat::HelpContextTable kOlvendraHelp({{olvendra::IDH_RZFI, "rzfi.html#settings"}});

ZEMIL_RESOURCES(olvendra, plat::ModuleKind::plugin)
{
    // The step text takes two plain %d in order, the step number first and the total second, while
    // the range prompt has numbered places for its lower and upper bound. The three pass titles
    // end in a space.
    resources.Strings(plat::Language::russian, {
        {measurement::IDS_BETWEEN, "Значение должно быть между %1 и %2."},
        {olvendra::IDS_VIEW_CAPTION, "Просмотр характеристики"},
        {olvendra::IDS_FIRST_PASS, "Процесс измерения АЧХ (первый проход) "},
        {olvendra::IDS_MEASURING, "Процесс измерения хар-к заградителя"},
        {olvendra::IDS_STEP_OF, "(шаг %d из %d)"},
        {olvendra::IDS_LEFT_PASS, "Процесс измерения АЧХ (слева от максимума/минимума) "},
        {olvendra::IDS_RIGHT_PASS, "Процесс измерения АЧХ (справа от максимума/минимума) "},
        {olvendra::IDS_3DB_TIP, "Установка линии на уровне 3 дБ \n Первое нажатие от макс\n Второе нажатие от мин"},
        {olvendra::IDS_RESISTANCE, "Сопротивление"},
        {olvendra::IDS_ATTENUATION, "Рабочее затухание"},
        {olvendra::IDS_UNDO_TIP, "Отменить изменение масштаба"},
        {olvendra::IDS_REDO_TIP, "Вернуть изменение масштаба"},
    });
    // Placeholders must match the Russian list in kind and number; the two %d carry no position,
    // so their order has to stay the same here as well.
    resources.Strings(plat::Language::english, {
        {measurement::IDS_BETWEEN, "The value must lie between %1 and %2."},
        {olvendra::IDS_VIEW_CAPTION, "Characteristic view"},
        {olvendra::IDS_FIRST_PASS, "Measuring the response (first pass) "},
        {olvendra::IDS_MEASURING, "Measuring the trap's characteristics"},
        {olvendra::IDS_STEP_OF, "(step %d of %d)"},
        {olvendra::IDS_LEFT_PASS, "Measuring the response (left of the maximum/minimum) "},
        {olvendra::IDS_RIGHT_PASS, "Measuring the response (right of the maximum/minimum) "},
        {olvendra::IDS_3DB_TIP, "A line at 3 dB \n First press from the maximum\n Second press from the minimum"},
        {olvendra::IDS_RESISTANCE, "Resistance"},
        {olvendra::IDS_ATTENUATION, "Operating attenuation"},
        {olvendra::IDS_UNDO_TIP, "Undo the zoom"},
        {olvendra::IDS_REDO_TIP, "Redo the zoom"},
    });
}
