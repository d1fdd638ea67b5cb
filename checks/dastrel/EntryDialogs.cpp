// The dialogs of Dastrel's entry pages: the protocol header's three sheets and the inspection on
// the ПВЗУ panels' shared dialogs, and the insulation page, cell i in edit 1000 + i.
#include "EntryDialogs.h"

#include "TransceiverEntryDialogs.h"

namespace dastrel {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

constexpr CHeaderSheetsRule kHeaderSheets{.protectionLabel = "Наладки ВЧ поста ПВЗУ при работе с защитой типа", .bOutputKomp = true};
constexpr int IDC_FRAME = kDastrelIds.nFrame;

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
    // "БС" is the last block row, though its cell follows the mechanical state's.
    static const plat::DialogTemplate dialog =
        InspectionDialog({"ПРЦ", "ГЕН 1", "ГЕН 2", "ПРМ", "ВЫХ", "УМ", "ЛФ", "БП"}, true);
    return dialog;
}

const plat::DialogTemplate& EntryDialog41()
{
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 14, 316, 18}, "Измерить сопротивление изоляции мегаомметром на напряжение 1000 В для Сх.1, Сх.2 и Сх.3, где"},
        {DialogControl::label, IDC_STATIC, {14, 38, 316, 8}, "Сх.1 - между цепями  питания (объединить перемычкой Х2.1...Х2.4) и корпусом."},
        {DialogControl::label, IDC_STATIC, {14, 50, 316, 8}, "Сх.2 - между цепями сигнализации Х10.1...Х10.6 и корпусом."},
        {DialogControl::label, IDC_STATIC, {14, 62, 316, 8}, "Сх.3 - между цепями питания ( Х2.1...Х2.4) и сигнализации (Х10.1...Х10.6)."},
        {DialogControl::label, IDC_STATIC, {14, 82, 60, 8}, "Цепь"},
        {DialogControl::label, IDC_STATIC, {80, 82, 90, 8}, "Сопротивление"},
        {DialogControl::label, IDC_STATIC, {200, 82, 120, 8}, "Норма"},
        {DialogControl::label, IDC_STATIC, {14, 98, 60, 8}, "Сх.1"},
        {DialogControl::edit, kDastrelIds.Cell(0), {80, 96, 70, 12}},
        {DialogControl::label, IDC_STATIC, {154, 98, 40, 8}, "МОм"},
        {DialogControl::label, IDC_STATIC, {200, 98, 120, 8}, "не менее 20 МОм"},
        {DialogControl::label, IDC_STATIC, {14, 116, 60, 8}, "Сх.2"},
        {DialogControl::edit, kDastrelIds.Cell(1), {80, 114, 70, 12}},
        {DialogControl::label, IDC_STATIC, {154, 116, 40, 8}, "МОм"},
        {DialogControl::label, IDC_STATIC, {200, 116, 120, 8}, "не менее 20 МОм"},
        {DialogControl::label, IDC_STATIC, {14, 134, 60, 8}, "Сх.3"},
        {DialogControl::edit, kDastrelIds.Cell(2), {80, 132, 70, 12}},
        {DialogControl::label, IDC_STATIC, {154, 134, 40, 8}, "МОм"},
        {DialogControl::label, IDC_STATIC, {200, 134, 120, 8}, "не менее 20 МОм"},
    }};
    return dialog;
}

}  // namespace dastrel
