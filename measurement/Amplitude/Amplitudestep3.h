// The connection-scheme step (template 1004): the picture of the pair's wiring, the wide-band
// model's own version when the instrument is one.
#pragma once

#include "StepDialog.h"

#include <QPixmap>

namespace halvorsk {
struct tagSetup;
}

namespace lumbrecht {

class CAmplitudestep3 : public measurement::CStepDialog {
public:
    CAmplitudestep3(QWidget* parent, const halvorsk::tagSetup& setup);

    int m_nPair = 0;
    const bool m_bWideBand;
    QPixmap m_bitmap;  // the scheme picture, kept while the dialog lives

    void GiveMembers(const measurement::CMeasureSettings& settings, int mode, int step) override;
    void TakeMembers(measurement::CMeasureSettings&, int&) const override {}

    plat::BOOL OnInitDialog() override;

protected:
    void BuildTemplate() override;
};

}  // namespace lumbrecht
