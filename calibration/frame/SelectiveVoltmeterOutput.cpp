// The selective voltmeter's form of the reading output dialog: template 1205.
#include "DlgOutputForCalibration.h"

#include "ZemilMessages.h"
#include "platform/ui.h"

namespace calibframe {

namespace selective_voltmeter_output {

using plat::DialogControl;
using plat::IDC_STATIC;

// Describes the dialog that asks the user to apply a signal of a given frequency and voltage to
// the input and confirm it. The template lays out the controls, and SelectiveVoltmeterOutput
// bundles it with the ids the shared dialog code needs to find them.
enum : int { IDC_SKIP = 1114, IDC_ATTENTION = 1113, IDC_VOLTAGE = 1120, IDC_FREQUENCY = 1112, IDC_READING = 1132,
             IDC_SPINNER = 1127 };

// The fixed texts share IDC_STATIC; the labels named in the variant have ids of their own.
// "Готово" is the default button.
const plat::DialogTemplate kTemplate = {305, 150, {
    {DialogControl::label, IDC_STATIC, {10, 8, 170, 10}, "Подайте на вход ЗЕМИЛа-ВЧ сигнал:"},
    {DialogControl::label, IDC_STATIC, {20, 22, 50, 10}, "частота: "},
    {DialogControl::label, IDC_FREQUENCY, {75, 22, 100, 10}, "100 кГц±10%"},
    {DialogControl::label, IDC_STATIC, {20, 34, 50, 10}, "напряжение:"},
    {DialogControl::label, IDC_VOLTAGE, {75, 34, 100, 10}, "111"},
    {DialogControl::label, IDC_ATTENTION, {10, 50, 60, 10}, "ВНИМАНИЕ!"},
    {DialogControl::label, IDC_STATIC, {10, 62, 290, 10}, "Класс образцового прибора должен быть не хуже 1.0,"},
    {DialogControl::label, IDC_STATIC, {10, 72, 290, 10},
     "кроме того, он должен иметь штамп очередной поверки не старше 1 года."},
    {DialogControl::label, IDC_STATIC, {10, 82, 290, 10}, "В противном случае Вы рискуете раскалибровать Земил-ВЧ"},
    {DialogControl::label, IDC_STATIC, {10, 96, 240, 10}, "Как будете готовы нажмите кнопку \"Готово\""},
    {DialogControl::label, IDC_READING, {10, 112, 120, 10}, "--------------------", nullptr, plat::SS_SUNKEN},
    {DialogControl::label, IDC_SPINNER, {135, 112, 15, 10}, " |"},
    {DialogControl::button, plat::IDOK, {10, 130, 55, 14}, "Готово", nullptr, plat::BS_DEFPUSHBUTTON},
    {DialogControl::button, IDC_SKIP, {70, 130, 55, 14}, "Пропустить"},
    {DialogControl::button, plat::IDCANCEL, {130, 130, 55, 14}, "Отмена"},
    {DialogControl::button, 9, {240, 130, 55, 14}, "Помощь"},
}};

}  // namespace selective_voltmeter_output

const OutputDialogVariant& SelectiveVoltmeterOutput()
{
    using namespace selective_voltmeter_output;
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid, as does the template's address. The values go by position in OutputDialogVariant:
    // swapping two ids, such as IDC_VOLTAGE and IDC_FREQUENCY, would still compile but address the
    // wrong label.
    static const OutputDialogVariant variant = {
        1205, "Предел калибровки %s", &kTemplate, IDC_SKIP, UM_SELV, IDC_VOLTAGE, IDC_FREQUENCY, IDC_SPINNER, IDC_READING,
        {IDC_ATTENTION, IDC_VOLTAGE, IDC_FREQUENCY}};
    return variant;
}

}  // namespace calibframe
