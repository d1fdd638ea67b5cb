// Lumbrecht's string table (the parameter step's dBn labels and the measurement dialog's
// texts, Russian and the English copy) and the page its help context opens.
#include "AmplitudeIds.h"
#include "platform/help.h"
#include "platform/resources.h"

// Supplies the plug-in's texts in two languages under the same ids, and ties its help context to a
// page. Code asks for a text by id, as the measurement dialog does with tessaprim::LS, and
// CAmplitudestep4 puts the same help id in m_nIDHelp. An id added to one language therefore needs
// its twin in the other.
static const plat::HelpContextTable kLumbrechtHelp({{lumbrecht::IDH_AMPLITUDE, "amplitude.html#settings"}});

ZEMIL_RESOURCES(lumbrecht, plat::ModuleKind::plugin)
{
    // Placeholders are part of each text: %1 and %2 in the range message, %d twice in the step
    // count, so 2 and 5 give "(шаг 2 из 5)". The pass titles end in a space, which keeps a text
    // joined after them apart; the plain title has none.
    resources.Strings(plat::Language::russian, {
        {measurement::IDS_BETWEEN, "Значение должно быть между %1 и %2."},
        {lumbrecht::IDS_START_DBN, "дБн начальное"},
        {lumbrecht::IDS_STOP_DBN, "дБн конечное"},
        {lumbrecht::IDS_STEP_DBN, "шаг по дБн"},
        {lumbrecht::IDS_VIEW_CAPTION, "Просмотр амплитудной характеристики"},
        {lumbrecht::IDS_FIRST_PASS, "Процесс измерения амплитудной характеристики (первый проход) "},
        {lumbrecht::IDS_MEASURING, "Процесс измерения амплитудной характеристики"},
        {lumbrecht::IDS_STEP_OF, "(шаг %d из %d)"},
        {lumbrecht::IDS_LEFT_PASS, "Процесс измерения амплитудной характеристики (слева от максимума/минимума) "},
        {lumbrecht::IDS_RIGHT_PASS, "Процесс измерения амплитудной характеристики (справа от максимума/минимума) "},
        {lumbrecht::IDS_3DB_TIP, "Установка линии на уровне 3 дБ \n Первое нажатие от макс\n Второе нажатие от мин"},
        {lumbrecht::IDS_UNDO_TIP, "Отменить изменение масштаба"},
        {lumbrecht::IDS_REDO_TIP, "Вернуть изменение масштаба"},
    });
    // Each text must keep the number, kind and order of the placeholders in its Russian twin,
    // because the calling code formats both with the same arguments.
    resources.Strings(plat::Language::english, {
        {measurement::IDS_BETWEEN, "The value must lie between %1 and %2."},
        {lumbrecht::IDS_START_DBN, "dBn start"},
        {lumbrecht::IDS_STOP_DBN, "dBn stop"},
        {lumbrecht::IDS_STEP_DBN, "dBn step"},
        {lumbrecht::IDS_VIEW_CAPTION, "Amplitude characteristic view"},
        {lumbrecht::IDS_FIRST_PASS, "Measuring the amplitude characteristic (first pass) "},
        {lumbrecht::IDS_MEASURING, "Measuring the amplitude characteristic"},
        {lumbrecht::IDS_STEP_OF, "(step %d of %d)"},
        {lumbrecht::IDS_LEFT_PASS, "Measuring the amplitude characteristic (left of the maximum/minimum) "},
        {lumbrecht::IDS_RIGHT_PASS, "Measuring the amplitude characteristic (right of the maximum/minimum) "},
        {lumbrecht::IDS_3DB_TIP, "A line at 3 dB \n First press from the maximum\n Second press from the minimum"},
        {lumbrecht::IDS_UNDO_TIP, "Undo the zoom"},
        {lumbrecht::IDS_REDO_TIP, "Redo the zoom"},
    });
}
