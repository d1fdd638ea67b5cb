// CBarePage: the frame box, the caption and the cells.
#include "BarePage.h"

#include "CheckPageIds.h"
#include "platform/dialogtemplate.h"

#include <algorithm>

namespace dastrel {

namespace {

constexpr int kCapacity = 50;
constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();

}  // namespace

// The second count never falls below kCapacity: 20 cells give 50, while 60 give 60.
CBarePage::CBarePage(plat::UINT templateId, const char* title, int nCells)
    : CPP(templateId), CCheckCells(nCells, std::max(nCells, kCapacity))
{
    setWindowTitle(QString::fromUtf8(title));
}

void CBarePage::BuildTemplate()
{
    // Static, so the layout is built at the first call and shared by later pages.
    static const plat::DialogTemplate dialog{342, 216, {{plat::DialogControl::group, kIds.nFrame, {4, 4, 334, 208}}}};
    plat::BuildDialogTemplate(*this, dialog);
}

plat::BOOL CBarePage::OnSetActive()
{
    FitFrameBox(kIds.nFrame);
    return CPP::OnSetActive();
}

void CBarePage::resizeEvent(QResizeEvent* e)
{
    // The base class handles the new size first, then the frame is fitted to it.
    CPP::resizeEvent(e);
    FitFrameBox(kIds.nFrame);
}

}  // namespace dastrel
