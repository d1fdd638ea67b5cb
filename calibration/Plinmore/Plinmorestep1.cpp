// Step 1's template and its combo box.
#include "Plinmorestep1.h"

#include "PlinmoreIds.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

#include <QComboBox>

namespace plinmore {

namespace {

using plat::DialogControl;

// Lays out a dialog with one combo box and carries its choice in and out through a reference to
// the caller's variable. The order of the combo's entries fixes the stored values: 0 for the
// voltmeter, 1 for the ammeter.
const plat::DialogTemplate kTemplate = {230, 64, {
    {DialogControl::label, plat::IDC_STATIC, {10, 10, 210, 10}, "Выберите какой прибор будем  калибровать:"},
    {DialogControl::combo, IDC_INSTRUMENT, {10, 24, 120, 12}, "Вольтметр\nАмперметр"},
    {DialogControl::button, plat::IDOK, {10, 44, 60, 14}, "Дальше", nullptr, plat::BS_DEFPUSHBUTTON},
    {DialogControl::button, plat::IDCANCEL, {85, 44, 60, 14}, "Отмена"},
    {DialogControl::button, plat::IDHELP, {160, 44, 60, 14}, "Помощь"},
}};

}  // namespace

CPlinmorestep1::CPlinmorestep1(int& instrument, QWidget* parent)
    : CCalibrationStep(IDD_STEP1, 0, parent), m_nInstrument(instrument)
{
    setWindowTitle("Настройка параметров калибровки НЧ мультиметра, Шаг 1 из ...");
}

void CPlinmorestep1::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, kTemplate);
}

plat::BOOL CPlinmorestep1::OnInitDialog()
{
    CCalibrationStep::OnInitDialog();
    // Coming back to the step shows the choice made before, as the caller's variable still holds
    // it.
    Item<QComboBox>(IDC_INSTRUMENT)->setCurrentIndex(m_nInstrument);
    return plat::TRUE;
}

void CPlinmorestep1::OnOK()
{
    // The choice is stored before the base class handles OK; Cancel does not pass here, so it
    // leaves the variable unchanged.
    m_nInstrument = Item<QComboBox>(IDC_INSTRUMENT)->currentIndex();
    CCalibrationStep::OnOK();
}

}  // namespace plinmore
