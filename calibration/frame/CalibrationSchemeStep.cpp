// The scheme step's template, sized to its picture, and the picture.
#include "CalibrationSchemeStep.h"

#include "platform/dialogtemplate.h"
#include "platform/ui.h"

#include <QLabel>
#include <QPixmap>

namespace calibframe {

using plat::DialogControl;

// Builds its dialog at run time and puts the plug-in's image into an empty label after the base
// class's initialisation. One flag decides both the id the base class takes for the back button
// and whether that button is built; an id of 0 means none.
CCalibrationSchemeStep::CCalibrationSchemeStep(plat::UINT templateId, int pictureId, const std::string& caption,
                                               QImage scheme, bool withBack, QWidget* parent)
    : CCalibrationStep(templateId, withBack ? IDC_BACK : 0, parent), m_nPictureId(pictureId),
      m_scheme(std::move(scheme)), m_bWithBack(withBack)
{
    setWindowTitle(QString::fromStdString(caption));
}

// 349 × 216 dialog units hold a picture of 560 × 280 pixels; the buttons stand below it.
void CCalibrationSchemeStep::BuildTemplate()
{
    plat::DialogTemplate t{349, 216, {
        {DialogControl::label, plat::IDC_STATIC, {18, 9, 150, 8}, "Схема соединения"},
        {DialogControl::label, m_nPictureId, {7, 21, 335, 170}, ""},
    }};
    int x = 7;
    // x is captured by reference and moves 50 units per button, so the row closes up: the default
    // button stands at 107 with the back button and at 57 without it.
    auto button = [&](int id, const char* text, unsigned style = 0) {
        t.items.push_back({DialogControl::button, id, {x, 195, 50, 14}, text, nullptr, style});
        x += 50;
    };
    button(plat::IDCANCEL, "Отмена");
    if (m_bWithBack)
        button(IDC_BACK, "Назад");
    button(plat::IDOK, "Дальше", plat::BS_DEFPUSHBUTTON);
    button(plat::IDHELP, "Помощь");
    plat::BuildDialogTemplate(*this, t);
}

plat::BOOL CCalibrationSchemeStep::OnInitDialog()
{
    CCalibrationStep::OnInitDialog();
    Item<QLabel>(m_nPictureId)->setPixmap(QPixmap::fromImage(m_scheme));
    return plat::TRUE;
}

}  // namespace calibframe
