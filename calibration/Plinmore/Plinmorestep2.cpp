// Step 2's template and its picture: 1001 or 1003, one more on the wide-band model.
#include "Plinmorestep2.h"

#include "PlinmoreIds.h"
#include "SchemePictures.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

#include <QLabel>
#include <QPixmap>

namespace plinmore {

namespace {

using plat::DialogControl;

// Builds the wizard page that shows how to connect the chosen meter. The constructor keeps the
// host and the instrument index, BuildTemplate creates the controls from the table below, and
// OnInitDialog lets the base step initialise before it fills the empty IDC_SCHEME label with a
// drawn picture.
const plat::DialogTemplate kStep2Template = {265, 170, {
    {DialogControl::label, plat::IDC_STATIC, {10, 6, 230, 10}, "Схема соединения"},
    {DialogControl::label, IDC_SCHEME, {10, 18, 250, 126}, ""},
    {DialogControl::button, IDC_BACK, {10, 150, 50, 14}, "Назад"},
    {DialogControl::button, plat::IDOK, {70, 150, 50, 14}, "Дальше", nullptr, plat::BS_DEFPUSHBUTTON},
    {DialogControl::button, plat::IDCANCEL, {130, 150, 50, 14}, "Отмена"},
    {DialogControl::button, plat::IDHELP, {190, 150, 50, 14}, "Помощь"},
}};

}  // namespace

// Only a reference to the host is kept, so the host must outlive the step.
CPlinmorestep2::CPlinmorestep2(const CPluginHost& host, int instrument, QWidget* parent)
    : CCalibrationStep(IDD_STEP2, IDC_BACK, parent), m_host(host), m_nInstrument(instrument)
{
    setWindowTitle("Настройка параметров калибровки НЧ мультиметра, Шаг %d из ...");
}

void CPlinmorestep2::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, kStep2Template);
}

plat::BOOL CPlinmorestep2::OnInitDialog()
{
    CCalibrationStep::OnInitDialog();
    const halvorsk::tagSetup* setup = m_host.App().m_pSetup;
    // The wide-band picture follows its ordinary one: an ammeter with m_bNewHF25 set gives 1003 +
    // 1 = 1004. A null setup counts as the ordinary model.
    const unsigned picture =
        (m_nInstrument == 1 ? IDB_SCHEME_I : IDB_SCHEME_U) + (setup && setup->m_bNewHF25 ? 1 : 0);
    Item<QLabel>(IDC_SCHEME)->setPixmap(QPixmap::fromImage(SchemePicture(picture)));
    return plat::TRUE;
}

}  // namespace plinmore
