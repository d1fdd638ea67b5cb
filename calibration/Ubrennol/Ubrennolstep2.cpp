// Step 2's template and its picture: the own generator's scheme for the automatic modes but the
// 100 В limit, the external source's for the others; one more on the wide-band model.
#include "Ubrennolstep2.h"

#include "UbrennolIds.h"
#include "UbrennolSchemes.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

#include <QLabel>
#include <QPixmap>

namespace ubrennol {

namespace {

using plat::DialogControl;

const plat::DialogTemplate kStep2Template = {350, 222, {
    {DialogControl::label, plat::IDC_STATIC, {10, 6, 230, 10}, "Схема соединения"},
    {DialogControl::label, IDC_SCHEME, {10, 18, 330, 180}, "", nullptr, plat::SS_CENTER | plat::SS_CENTERIMAGE},
    {DialogControl::button, IDC_BACK, {70, 202, 50, 14}, "Назад"},
    {DialogControl::button, plat::IDOK, {130, 202, 50, 14}, "Дальше", nullptr, plat::BS_DEFPUSHBUTTON},
    {DialogControl::button, plat::IDHELP, {190, 202, 50, 14}, "Помощь"},
    {DialogControl::button, plat::IDCANCEL, {250, 202, 50, 14}, "Отмена"},
}};

}  // namespace

CUbrennolstep2::CUbrennolstep2(int limit, int mode, const halvorsk::tagSetup& setup, QWidget* parent)
    : CCalibrationStep(IDD_STEP2, IDC_BACK, parent), m_nLimit(limit), m_nMode(mode), m_setup(setup)
{
    setWindowTitle("Настройка параметров калибровки селективного вольтметра, Шаг %d из ...");
}

void CUbrennolstep2::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, kStep2Template);
}

unsigned CUbrennolstep2::PictureId() const
{
    const unsigned picture = m_nMode != 0 || m_nLimit == 4 ? IDB_SCHEME_EXTERNAL : IDB_SCHEME_OWN_GENERATOR;
    return picture + (m_setup.m_bNewHF25 ? 1 : 0);
}

plat::BOOL CUbrennolstep2::OnInitDialog()
{
    CCalibrationStep::OnInitDialog();
    Item<QLabel>(IDC_SCHEME)->setPixmap(QPixmap::fromImage(SchemePicture(PictureId())));
    return plat::TRUE;
}

}  // namespace ubrennol
