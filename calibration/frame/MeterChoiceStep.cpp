// The choice step's template and its list.
#include "MeterChoiceStep.h"

#include "platform/dialogtemplate.h"
#include "platform/ui.h"

#include <QComboBox>

namespace calibframe {

using plat::DialogControl;

// Lets the operator pick one of two instruments and hands the index back through a reference,
// which must stay valid while the step exists. The index preselects the list in OnInitDialog and
// is replaced only in OnOK.
CMeterChoiceStep::CMeterChoiceStep(plat::UINT templateId, int comboId, const std::string& caption, int& instrument,
                                   QWidget* parent)
    : CCalibrationStep(templateId, 0, parent), m_nComboId(comboId), m_nInstrument(instrument)
{
    setWindowTitle(QString::fromStdString(caption));
}

void CMeterChoiceStep::BuildTemplate()
{
    // The order of the two names fixes the meaning of the index: the run step treats 1 as the
    // ammeter, so swapping them would calibrate the wrong meter.
    plat::BuildDialogTemplate(*this, {230, 64, {
        {DialogControl::label, plat::IDC_STATIC, {10, 10, 210, 10}, "Выберите какой прибор будем  калибровать:"},
        {DialogControl::combo, m_nComboId, {10, 24, 120, 12}, "Вольтметр\nАмперметр"},
        {DialogControl::button, plat::IDOK, {10, 44, 60, 14}, "Дальше", nullptr, plat::BS_DEFPUSHBUTTON},
        {DialogControl::button, plat::IDCANCEL, {85, 44, 60, 14}, "Отмена"},
        {DialogControl::button, plat::IDHELP, {160, 44, 60, 14}, "Помощь"},
    }});
}

plat::BOOL CMeterChoiceStep::OnInitDialog()
{
    CCalibrationStep::OnInitDialog();
    Item<QComboBox>(m_nComboId)->setCurrentIndex(m_nInstrument);
    return plat::TRUE;
}

void CMeterChoiceStep::OnOK()
{
    // Stored before the base class handles OK, so that code run from there finds the new choice.
    m_nInstrument = Item<QComboBox>(m_nComboId)->currentIndex();
    CCalibrationStep::OnOK();
}

}  // namespace calibframe
