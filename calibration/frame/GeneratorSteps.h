// The first two steps of the generator level calibrations: the choice of what to calibrate
// (dialog 1200, a drop-down list) and the connection scheme (dialog 1201, a picture). The
// plug-in gives the caption, the label, the choices, the picture and whether "Назад" is usable.
#pragma once

#include "CalibrationStep.h"

#include <QImage>

#include <string>
#include <vector>

namespace calibframe {

class CGeneratorChoiceStep : public CCalibrationStep {
public:
    // The choice is read from and written back to `choice` on OK.
    CGeneratorChoiceStep(const char* caption, const char* label, std::vector<std::string> items, int& choice,
                         QWidget* parent = nullptr);

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const char* m_label;
    std::vector<std::string> m_items;
    int& m_nChoice;
};

class CGeneratorSchemeStep : public CCalibrationStep {
public:
    CGeneratorSchemeStep(const char* caption, QImage scheme, bool backUsable, QWidget* parent = nullptr);

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;

private:
    QImage m_scheme;
    bool m_bBackUsable;
};

// The connection scheme of a generator level calibration: the generator's output, the
// reference voltmeter on it, and the instrument's model.
QImage GeneratorSchemePicture(const QString& generator, const QString& model);

}  // namespace calibframe
