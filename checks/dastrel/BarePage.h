// A measuring page of Dastrel that takes and gives back its cells without a measurement of its
// own: its dialog holds the frame box, kept 7 px inside the page, under the page's caption.
#pragma once

#include "CPP.h"
#include "CheckCells.h"

namespace dastrel {

class CBarePage : public CPP, public CCheckCells {
public:
    CBarePage(plat::UINT templateId, const char* title, int nCells);

    plat::BOOL OnSetActive() override;

protected:
    void BuildTemplate() override;
    void resizeEvent(QResizeEvent* e) override;
};

}  // namespace dastrel
