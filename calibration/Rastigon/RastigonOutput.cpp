// Template 1205 and its variant data.
#include "RastigonOutput.h"

#include "RastigonIds.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

namespace rastigon {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

const plat::DialogTemplate kTemplate = {305, 150, {
    {DialogControl::label, IDC_STATIC, {10, 8, 170, 10}, "Подайте на вход ЗЕМИЛа-ВЧ сигнал:"},
    {DialogControl::label, IDC_STATIC, {20, 22, 50, 10}, "частота: "},
    {DialogControl::label, IDC_OUT_FREQUENCY, {75, 22, 100, 10}, "400 кГц±10%"},
    {DialogControl::label, IDC_OUT_QUANTITY, {20, 34, 50, 10}, ""},
    {DialogControl::label, IDC_OUT_VALUE, {75, 34, 150, 10}, ""},
    {DialogControl::label, IDC_OUT_ATTENTION, {10, 50, 60, 10}, "ВНИМАНИЕ!"},
    {DialogControl::label, IDC_STATIC, {10, 62, 290, 10}, "Класс образцового прибора должен быть не хуже 1.0,"},
    {DialogControl::label, IDC_STATIC, {10, 72, 290, 10},
     "кроме того, он должен иметь штамп очередной поверки не старше 1 года."},
    {DialogControl::label, IDC_STATIC, {10, 82, 290, 10}, "В противном случае Вы рискуете раскалибровать Земил-ВЧ"},
    {DialogControl::label, IDC_STATIC, {10, 96, 290, 10}, "Как будете готовы нажмите кнопку \"Готово\""},
    {DialogControl::label, IDC_OUT_READING, {10, 112, 120, 10}, "--------------------", nullptr, plat::SS_SUNKEN},
    {DialogControl::label, IDC_OUT_SPINNER, {135, 112, 15, 10}, ""},
    {DialogControl::button, plat::IDOK, {10, 130, 55, 14}, "Готово", nullptr, plat::BS_DEFPUSHBUTTON},
    {DialogControl::button, IDC_OUT_SKIP, {70, 130, 55, 14}, "Пропустить"},
    {DialogControl::button, plat::IDCANCEL, {130, 130, 55, 14}, "Отмена"},
    {DialogControl::button, plat::IDHELP, {240, 130, 55, 14}, "Помощь"},
}};

}  // namespace

const calibframe::OutputDialogVariant& RastigonOutput()
{
    static const calibframe::OutputDialogVariant variant = {
        IDD_OUTPUT, "Предел калибровки %s", &kTemplate, IDC_OUT_SKIP, UM_HFMULT, IDC_OUT_VALUE, IDC_OUT_FREQUENCY,
        IDC_OUT_SPINNER, IDC_OUT_READING, {IDC_OUT_ATTENTION, IDC_OUT_VALUE, IDC_OUT_FREQUENCY}, 0, IDC_OUT_QUANTITY};
    return variant;
}

}  // namespace rastigon
