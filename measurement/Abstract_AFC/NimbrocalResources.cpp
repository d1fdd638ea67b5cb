// Nimbrocal's string table (the range prompt of its steps and the measurement dialog's texts,
// Russian and the English copy) and the pages its help contexts open.
#include "Abstract_AFCIds.h"
#include "platform/help.h"
#include "platform/resources.h"

using nimbrocal::HelpOf;

// Supplies the plugin's static data: a table leading from a dialog's help context to an anchor in
// one help page, and the user-visible texts in two languages under the same ids. The help table is
// a static object, so it is built at program start without a call from the dialogs. The keys go
// through HelpOf, as in the dialogs' constructors, and both sides must use it for a lookup to
// match.
static const plat::HelpContextTable kNimbrocalHelp({
    {HelpOf(nimbrocal::IDD_PAIR), "abstract_afc.html#pair"},
    {HelpOf(nimbrocal::IDD_TABLE), "abstract_afc.html#table"},
    {HelpOf(nimbrocal::IDD_ORDINARY), "abstract_afc.html#ordinary"},
    {HelpOf(nimbrocal::IDD_PROCEDURE), "abstract_afc.html#procedure"},
    {HelpOf(nimbrocal::IDD_SCHEME), "abstract_afc.html#scheme"},
    {HelpOf(nimbrocal::IDD_MEASURE), "abstract_afc.html#measurement"},
    {HelpOf(nimbrocal::IDD_NEIGHBOURHOOD), "abstract_afc.html#neighbourhood"},
    {HelpOf(nimbrocal::IDD_AUTO), "abstract_afc.html#auto"},
    {HelpOf(nimbrocal::IDD_SPECIFICATION), "abstract_afc.html#refinement"},
});

// Both languages must list the same ids, so a new text needs an entry in each block below.
ZEMIL_RESOURCES(nimbrocal, plat::ModuleKind::plugin)
{
    // Placeholders belong to the contract with the callers: IDS_STEP_OF takes two integers in the
    // order step, total, and IDS_BETWEEN takes the lower bound as %1 and the upper as %2. The
    // trailing spaces of the pass captions are part of the text.
    resources.Strings(plat::Language::russian, {
        {measurement::IDS_BETWEEN, "Значение должно быть между %1 и %2."},
        {nimbrocal::IDS_VIEW_CAPTION, "Просмотр АЧХ"},
        {nimbrocal::IDS_FIRST_PASS, "Процесс измерения АЧХ (первый проход) "},
        {nimbrocal::IDS_MEASURING, "Процесс измерения АЧХ"},
        {nimbrocal::IDS_STEP_OF, "(шаг %d из %d)"},
        {nimbrocal::IDS_LEFT_PASS, "Процесс измерения АЧХ (слева от максимума/минимума) "},
        {nimbrocal::IDS_RIGHT_PASS, "Процесс измерения АЧХ (справа от максимума/минимума) "},
        {nimbrocal::IDS_3DB_TIP, "Установка линии на уровне 3 дБ \n Первое нажатие от макс\n Второе нажатие от мин"},
        {nimbrocal::IDS_RESISTANCE, "Сопротивление"},
        {nimbrocal::IDS_ATTENUATION, "Рабочее затухание"},
        {nimbrocal::IDS_UNDO_TIP, "Отменить изменение масштаба"},
        {nimbrocal::IDS_REDO_TIP, "Вернуть изменение масштаба"},
    });
    // The English copy keeps the placeholders, line breaks and trailing spaces of the Russian one.
    resources.Strings(plat::Language::english, {
        {measurement::IDS_BETWEEN, "The value must lie between %1 and %2."},
        {nimbrocal::IDS_VIEW_CAPTION, "Frequency response view"},
        {nimbrocal::IDS_FIRST_PASS, "Measuring the response (first pass) "},
        {nimbrocal::IDS_MEASURING, "Measuring the response"},
        {nimbrocal::IDS_STEP_OF, "(step %d of %d)"},
        {nimbrocal::IDS_LEFT_PASS, "Measuring the response (left of the maximum/minimum) "},
        {nimbrocal::IDS_RIGHT_PASS, "Measuring the response (right of the maximum/minimum) "},
        {nimbrocal::IDS_3DB_TIP, "A line at 3 dB \n First press from the maximum\n Second press from the minimum"},
        {nimbrocal::IDS_RESISTANCE, "Resistance"},
        {nimbrocal::IDS_ATTENUATION, "Operating attenuation"},
        {nimbrocal::IDS_UNDO_TIP, "Undo the zoom"},
        {nimbrocal::IDS_REDO_TIP, "Redo the zoom"},
    });
}
