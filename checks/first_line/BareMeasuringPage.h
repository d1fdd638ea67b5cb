// A measuring page that takes and gives back its cells without a measurement of its own: its
// dialog holds the frame box, kept 7 px inside the page, under the page's tab title. The rule it
// is made from stays with it for the page that measures.
#pragma once

#include "CPP.h"
#include "CheckCells.h"
#include "MeasuringPageRule.h"

class CBareMeasuringPage : public CPP, public CCheckCells {
public:
    explicit CBareMeasuringPage(const CMeasuringPageRule& rule);
    CBareMeasuringPage(plat::UINT templateId, const char* title, int nCells)
        : CBareMeasuringPage(CMeasuringPageRule{.nDialog = templateId, .title = title, .nCells = nCells})
    {
    }

    plat::BOOL OnSetActive() override;

    const CMeasuringPageRule m_rule;

protected:
    void BuildTemplate() override;
    void resizeEvent(QResizeEvent* e) override;
};
