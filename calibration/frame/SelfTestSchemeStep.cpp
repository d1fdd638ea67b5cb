// The scheme step's template and its picture.
#include "SelfTestSchemeStep.h"

#include "platform/dialogtemplate.h"
#include "platform/ui.h"

#include <QLabel>
#include <QPixmap>

namespace calibframe {

using plat::DialogControl;

// Shows the connection scheme before a self-test, with the picture chosen by the instrument's
// model. The picture function is kept and called when the dialog opens, so it must stay callable
// until then, and the host, held by reference, must outlive the step.
CSelfTestSchemeStep::CSelfTestSchemeStep(const CPluginHost& host, const char* caption,
                                         std::function<QImage(bool)> picture, int pictureId, QWidget* parent)
    : CCalibrationStep(1301, 0, parent), m_host(host), m_picture(std::move(picture)), m_nPictureId(pictureId)
{
    setWindowTitle(caption);
}

void CSelfTestSchemeStep::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, {290, 172, {
        {DialogControl::label, plat::IDC_STATIC, {10, 6, 230, 10}, "Схема соединения"},
        {DialogControl::label, m_nPictureId, {10, 18, 270, 130}, ""},
        {DialogControl::button, plat::IDOK, {10, 152, 50, 14}, "Дальше", nullptr, plat::BS_DEFPUSHBUTTON},
        {DialogControl::button, plat::IDCANCEL, {66, 152, 50, 14}, "Отмена"},
        {DialogControl::button, plat::IDHELP, {122, 152, 50, 14}, "Помощь"},
    }});
}

plat::BOOL CSelfTestSchemeStep::OnInitDialog()
{
    // The base class goes first, as the picture's label is looked up right after it.
    CCalibrationStep::OnInitDialog();
    const halvorsk::tagSetup* setup = m_host.App().m_pSetup;
    // Without a setup record the picture is the one for a model that is not wide-band.
    Item<QLabel>(m_nPictureId)->setPixmap(QPixmap::fromImage(m_picture(setup && setup->m_bNewHF25)));
    return plat::TRUE;
}

}  // namespace calibframe
