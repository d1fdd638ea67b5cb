// The connection-scheme step of a calibration wizard: "Схема соединения" over the plug-in's
// picture, "Дальше", "Отмена", "Помощь" and, where the wizard has a step before it, "Назад"
// (1101). The plug-in gives the template id, the picture's control id, the caption and the
// picture.
#pragma once

#include "CalibrationStep.h"

#include <QImage>

namespace calibframe {

class CCalibrationSchemeStep : public CCalibrationStep {
public:
    enum : int { IDC_BACK = 1101 };

    CCalibrationSchemeStep(plat::UINT templateId, int pictureId, const std::string& caption, QImage scheme,
                           bool withBack, QWidget* parent = nullptr);

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;

private:
    int m_nPictureId;
    QImage m_scheme;
    bool m_bWithBack;
};

}  // namespace calibframe
