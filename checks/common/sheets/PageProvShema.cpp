// CPageProvShema: the picture loaded once and the frame kept 7 pixels inside the page.
#include "PageProvShema.h"

#include "PngBitmap.h"
#include "platform/picturestatic.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <QFrame>

namespace {

// Shows a picture in a sunken control inside a group box that is refitted whenever the page is
// resized. Building the template puts in a default picture; the first activation replaces it if
// m_nBitmapId is set, so the id has to be assigned before then. Fitting waits for that same
// activation.
QWidget* NewPictureStatic(QWidget* parent)
{
    auto* picture = new plat::CPictureStatic(parent);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setLineWidth(1);
    return picture;
}

}  // namespace

CPageProvShema::CPageProvShema(const CSchemeLayout& layout) : CPP(IDD), CCheckCells(0), m_layout(layout)
{
    setWindowTitle(QStringLiteral("Схема соединения"));
}

void CPageProvShema::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, {350, 230, {
        {plat::DialogControl::group, IDC_FRAME, m_layout.frame, ""},
        {plat::DialogControl::custom, m_layout.nPictureId, m_layout.picture, "", nullptr, 0, NewPictureStatic},
    }});
    m_staticScheme = Item<plat::CPictureStatic>(m_layout.nPictureId);
    ShowPicture(plat::LoadPicture(IDB_TEMPLATE_PICTURE));
}

void CPageProvShema::DoDataExchange(plat::CDataExchange* pDX)
{
    CPP::DoDataExchange(pDX);
    m_staticScheme = Item<plat::CPictureStatic>(m_layout.nPictureId);
}

plat::BOOL CPageProvShema::OnSetActive()
{
    if (!m_bLaidOut) {
        // Set before FitFrame is called, which returns at once while the flag is off. It also
        // keeps later activations from decoding the picture again.
        m_bLaidOut = true;
        if (m_nBitmapId != 0) {
            // A missing picture clears the template's: nothing is reported.
            const CpngBitmap picture(m_nBitmapId);
            if (picture.IsDamaged() && m_layout.bReportDamagedPicture)
                plat::AfxMessageBox("Error", plat::MB_OK);
            m_bitmap = QPixmap::fromImage(picture.Image());
            ShowPicture(m_bitmap);
        }
        FitFrame();
    }
    return CPP::OnSetActive();
}

void CPageProvShema::ShowPicture(const QPixmap& picture)
{
    if (!m_staticScheme)
        return;
    m_staticScheme->SetBitmap(picture);
    // A null picture still reaches SetBitmap above, but the control keeps its earlier size.
    if (!picture.isNull()) {
        // The sunken border goes around the picture, which keeps its own size.
        const int border = 2 * m_staticScheme->frameWidth();
        // frameWidth counts one side, so a picture of 300 × 150 with a border of 1 gets a control
        // of 302 × 152.
        m_staticScheme->setFixedSize(picture.size() + QSize(border, border));
    }
}

void CPageProvShema::FitFrame()
{
    if (!m_bLaidOut)
        return;
    FitFrameBox(IDC_FRAME);
    const QWidget* frame = GetDlgItem(IDC_FRAME);
    // Comes after FitFrameBox so that the frame's new corner is used: a frame at (7, 7) with
    // offsets 20 below and 10 right puts the picture at (17, 27). With 0 below, the right offset
    // is ignored too.
    if (m_staticScheme && frame && m_layout.nPictureBelowFrame > 0)
        m_staticScheme->move(frame->x() + m_layout.nPictureRightOfFrame, frame->y() + m_layout.nPictureBelowFrame);
}

void CPageProvShema::resizeEvent(QResizeEvent* e)
{
    CPP::resizeEvent(e);
    FitFrame();
}
