// CBareMeasuringPage: the frame box, the title and the cells.
#include "BareMeasuringPage.h"

#include "platform/dialogtemplate.h"

#include <algorithm>

namespace {

// The least capacity given to the cells: a page of 17 cells still gets 50, one of 60 gets 60.
constexpr int kCapacity = 50;

}  // namespace

CBareMeasuringPage::CBareMeasuringPage(const CMeasuringPageRule& rule)
    : CPP(rule.nDialog), CCheckCells(rule.nCells, std::max(rule.nCells, kCapacity)), m_rule(rule)
{
    setWindowTitle(QString::fromUtf8(rule.title));
}

void CBareMeasuringPage::BuildTemplate()
{
    // The box leaves 4 units on each side: 4 + 334 + 4 = 342 and 4 + 208 + 4 = 216. FitFrameBox
    // then adapts it to the real page size.
    const plat::DialogTemplate dialog{342, 216, {{plat::DialogControl::group, m_rule.ids.nFrame, {4, 4, 334, 208}}}};
    plat::BuildDialogTemplate(*this, dialog);
}

plat::BOOL CBareMeasuringPage::OnSetActive()
{
    FitFrameBox(m_rule.ids.nFrame);
    return CPP::OnSetActive();
}

void CBareMeasuringPage::resizeEvent(QResizeEvent* e)
{
    CPP::resizeEvent(e);
    FitFrameBox(m_rule.ids.nFrame);
}
