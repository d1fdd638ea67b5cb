// Template 1206 of the generator level calibrations and their two forms of the adjustment.
#include "DlgOutputAdjustment.h"

#include "ZemilMessages.h"
#include "platform/ui.h"

namespace calibframe {

namespace generator_level_adjustment {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::SS_CENTERIMAGE;

// Describes one adjustment dialog purely as data: a constant template with its control ids, and a
// variant record that points at it. GeneratorLevelAdjustment fills the record, and its flag
// changes only the upper limit and the bad text handling, so both forms share the layout, the
// command and the scales. The ids tie the two halves together: an id named in the variant has to
// belong to a control of the template.
enum : int { IDC_COEF = 1015, IDC_SPIN = 1016, IDC_VOLTMETER = 1017, IDC_FREQUENCY = 1112, IDC_ATTENTION = 1113,
             IDC_SKIP = 1114, IDC_VOLTAGE = 1120 };

// The places of the system's template, widened where its texts need more room in this font.
const plat::DialogTemplate kTemplate = {320, 157, {
    {DialogControl::label, IDC_STATIC, {7, 7, 306, 8}, "Изменяя коэффициент подстройки, получите на входе подключенного к"},
    {DialogControl::label, IDC_STATIC, {7, 20, 100, 14}, "ЗЕМИЛу-ВЧ образцового ", nullptr, SS_CENTERIMAGE},
    {DialogControl::label, IDC_VOLTMETER, {105, 20, 110, 14}, "вольтметра напряжение:", nullptr, SS_CENTERIMAGE},
    {DialogControl::label, IDC_VOLTAGE, {218, 20, 95, 14}, "111", nullptr, SS_CENTERIMAGE},
    {DialogControl::group, IDC_STATIC, {7, 41, 100, 29}, "коэффициент подстройки"},
    {DialogControl::edit, IDC_COEF, {19, 51, 76, 14}},
    {DialogControl::upDown, IDC_SPIN, {96, 52, 11, 14}},
    {DialogControl::label, IDC_STATIC, {170, 50, 45, 14}, "частота: ", nullptr, SS_CENTERIMAGE},
    {DialogControl::label, IDC_FREQUENCY, {218, 50, 95, 14}, "100 кГц±1%", nullptr, SS_CENTERIMAGE},
    {DialogControl::label, IDC_ATTENTION, {7, 77, 50, 8}, "ВНИМАНИЕ!"},
    {DialogControl::label, IDC_STATIC, {60, 77, 253, 8}, "Класс образцового прибора должен быть не хуже 1.0,"},
    {DialogControl::label, IDC_STATIC, {7, 89, 306, 8},
     "кроме того, он должен иметь штамп очередной поверки не старше 1 года."},
    {DialogControl::label, IDC_STATIC, {7, 101, 306, 8}, "В противном случае Вы рискуете раскалибровать Земил-ВЧ"},
    {DialogControl::label, IDC_STATIC, {13, 122, 250, 8}, "Как будете готовы нажмите кнопку \"Готово\""},
    {DialogControl::button, IDC_SKIP, {113, 136, 50, 14}, "Пропустить"},
    {DialogControl::button, plat::IDCANCEL, {163, 136, 50, 14}, "Отмена"},
    {DialogControl::button, plat::IDOK, {213, 136, 50, 14}, "Готово", nullptr, plat::BS_DEFPUSHBUTTON},
    {DialogControl::button, plat::IDHELP, {263, 136, 50, 14}, "Помощь"},
}};

}  // namespace generator_level_adjustment

AdjustmentVariant GeneratorLevelAdjustment(bool hf)
{
    using namespace generator_level_adjustment;
    // The record takes the address of kTemplate, which has static storage, so a returned variant
    // may be kept for as long as the program runs. The texts "111" and "100 кГц±1%" in the
    // template stand in the two controls named here as voltage and frequency.
    AdjustmentVariant variant{1206, "Диапазон вых. напряжения %s", &kTemplate, IDC_COEF, IDC_SPIN, IDC_VOLTAGE,
                              IDC_FREQUENCY, {IDC_ATTENTION, IDC_VOLTAGE, IDC_FREQUENCY}};
    // The form without hf is limited to 5.0; the other bound is so large that it hardly restricts
    // what is entered.
    variant.maximum = hf ? 999999999.0 : 5.0;
    variant.command = CMD_SET_LEVEL_CALIBR;
    variant.scales = {1000.0, 1000.0};
    // The second field that depends on hf: bad text is restored only in the form with the wide
    // limit.
    variant.restoreBadText = hf;
    return variant;
}

}  // namespace calibframe
