// The scheme step of a self-test (dialog 1301): the connection scheme for the instrument's
// model and the step number in the caption; "Дальше", "Отмена", "Помощь" (the wizard starts
// here, so there is no way back).
#pragma once

#include "CalibrationStep.h"
#include "PluginHost.h"

#include <QImage>

#include <functional>

namespace calibframe {

class CSelfTestSchemeStep : public CCalibrationStep {
public:
    // picture: the scheme for the model (`wideBand`: tagSetup.m_bNewHF25); pictureId: its control.
    CSelfTestSchemeStep(const CPluginHost& host, const char* caption, std::function<QImage(bool wideBand)> picture,
                        int pictureId, QWidget* parent = nullptr);

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;

private:
    const CPluginHost& m_host;
    std::function<QImage(bool)> m_picture;
    int m_nPictureId;
};

}  // namespace calibframe
