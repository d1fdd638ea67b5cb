// Step 0's template and its choice.
#include "Kestrubalstep0.h"

#include "KestrubalIds.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

namespace kestrubal {

namespace {

using plat::DialogControl;

// Lays out the dialog that asks for calibration or verification and exchanges the answer with
// m_nChoice, which the wizard reads after OK to pick its next state.
const plat::DialogTemplate kTemplate = {236, 86, {
    {DialogControl::group, plat::IDC_STATIC, {7, 7, 222, 50}, "Выберите"},
    {DialogControl::radio, IDC_CALIBRATION, {16, 20, 200, 10}, "Калибровка ", nullptr, plat::WS_GROUP},
    {DialogControl::radio, IDC_VERIFICATION, {16, 36, 200, 10}, "Тестирование и заполнение протокола проверки"},
    {DialogControl::button, plat::IDOK, {69, 65, 50, 14}, "Дальше", nullptr, plat::BS_DEFPUSHBUTTON},
    {DialogControl::button, plat::IDCANCEL, {124, 65, 50, 14}, "Отмена"},
    {DialogControl::button, plat::IDHELP, {179, 65, 50, 14}, "Помощь"},
}};

}  // namespace

CKestrubalstep0::CKestrubalstep0(QWidget* parent) : CCalibrationStep(IDD_STEP0, 0, parent)
{
    setWindowTitle("Шаг 1 из ...");
}

void CKestrubalstep0::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, kTemplate);
}

void CKestrubalstep0::DoDataExchange(plat::CDataExchange* pDX)
{
    // The value is the button's place in its group, counted from the one with WS_GROUP: 0 for
    // IDC_CALIBRATION, 1 for IDC_VERIFICATION. Reordering the radio buttons in the template would
    // change its meaning.
    plat::DDX_Radio(pDX, IDC_CALIBRATION, m_nChoice);
}

}  // namespace kestrubal
