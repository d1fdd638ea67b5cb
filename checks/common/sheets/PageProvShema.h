// The connection-scheme page, the first tab of most check sheets: a frame that grows with the
// sheet around the picture of how to connect the instrument for the check. The sheet chooses the
// picture; the page loads it once, at its first activation, and keeps it at its own size and
// place. It holds no cells.
#pragma once

#include "CPP.h"
#include "CheckCells.h"
#include "CheckTable.h"

#include <QPixmap>

namespace plat {
class CPictureStatic;
}

class CPageProvShema : public CPP, public CCheckCells {
public:
    enum : unsigned { IDD = 215, IDC_FRAME = 991, IDB_TEMPLATE_PICTURE = 256 };

    explicit CPageProvShema(const CSchemeLayout& layout = {});

    // The picture's bitmap resource (0: the template's own), read at the first activation.
    unsigned m_nBitmapId = 0;

    plat::BOOL OnSetActive() override;
    plat::CPictureStatic* Picture() const { return m_staticScheme; }

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ShowPicture(const QPixmap& picture);
    void FitFrame();

    CSchemeLayout m_layout;
    plat::CPictureStatic* m_staticScheme = nullptr;
    QPixmap m_bitmap;
    bool m_bLaidOut = false;
};
