// The connection-scheme step (template 1004): how to wire the instrument to the object before
// the measurement starts; the same picture for every pair and model.
#pragma once

#include "StepDialog.h"

#include <QPixmap>

namespace olvendra {

class CRZFistep3 : public measurement::CStepDialog {
public:
    explicit CRZFistep3(QWidget* parent);

    int m_nPair = 0;
    QPixmap m_bitmap;  // the scheme picture, kept while the dialog lives

    void GiveMembers(const measurement::CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(measurement::CMeasureSettings&, int&) const override {}

    plat::BOOL OnInitDialog() override;

protected:
    void BuildTemplate() override;
};

}  // namespace olvendra
