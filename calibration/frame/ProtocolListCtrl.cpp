// The colours of an abnormal row.
#include "ProtocolListCtrl.h"

namespace calibframe {

void CProtocolListCtrl::OnCustomDraw(plat::NMLVCUSTOMDRAW& draw)
{
    if (GetItemData(draw.nItem) != PROTOCOL_ROW_ABNORMAL)
        return;
    draw.clrText = plat::RGB(255, 255, 255);
    draw.clrTextBk = plat::RGB(255, 0, 0);
}

}  // namespace calibframe
