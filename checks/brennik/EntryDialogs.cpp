// The dialogs of Brennik's entry pages: the protocol header's three sheets and the inspection on
// the ПВЗУ panels' shared dialogs, and the insulation page, cell i in edit 1000 + i.
#include "EntryDialogs.h"

#include "TransceiverEntryDialogs.h"

namespace brennik {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

constexpr CHeaderSheetsRule kHeaderSheets{.protectionLabel = "Наладки ВЧ поста ПВЗУ-М  при работе с защитой типа"};

}  // namespace

const plat::DialogTemplate& EntryDialog21()
{
    static const plat::DialogTemplate dialog = HeaderSheet1Dialog(kHeaderSheets);
    return dialog;
}

const plat::DialogTemplate& EntryDialog22()
{
    static const plat::DialogTemplate dialog = HeaderSheet2Dialog(kHeaderSheets);
    return dialog;
}

const plat::DialogTemplate& EntryDialog23()
{
    static const plat::DialogTemplate dialog = HeaderSheet3Dialog(kHeaderSheets);
    return dialog;
}

const plat::DialogTemplate& EntryDialog31()
{
    // The row "БС" is on the form but hidden, and no cell.
    static const plat::DialogTemplate dialog = InspectionDialog({"ПРЦ", "УУ", "ГЕН", "ПРС", "ВЫХ", "УМ", "ЛФ", "БП"}, false);
    return dialog;
}

const plat::DialogTemplate& EntryDialog41()
{
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, kDastrelIds.nFrame, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 20, 316, 8},
         "Сопротивление изоляции цепей Х24 (1,2,3,4) Х26 (1,2,3,4,5,8) по отношению"},
        {DialogControl::label, IDC_STATIC, {14, 38, 50, 8}, " к корпусу"},
        {DialogControl::edit, kDastrelIds.Cell(0), {66, 36, 70, 12}},
        {DialogControl::label, IDC_STATIC, {140, 38, 190, 8}, "МОм, (норма не менее 10 МОм)"},
    }};
    return dialog;
}

}  // namespace brennik
