// CEntryPage: the cells as the edits' texts and the frame kept inside the page.
#include "EntryPage.h"

CEntryPage::CEntryPage(plat::UINT templateId, const char* title, int nCells, plat::DialogTemplate dialog,
                       int firstCell)
    : CPP(templateId), CCheckCells(nCells, 50), m_dialog(std::move(dialog)), m_nFirstCell(firstCell)
{
    setWindowTitle(QString::fromUtf8(title));
}

void CEntryPage::BuildTemplate() { plat::BuildDialogTemplate(*this, m_dialog); }

void CEntryPage::DoDataExchange(plat::CDataExchange* pDX)
{
    CPP::DoDataExchange(pDX);
    // Control ids must run without gaps: with a first id of 998, cell 3 belongs to edit 1001.
    for (int i = 0; i < m_nCells; ++i)
        plat::DDX_Text(pDX, m_nFirstCell + i, m_strCell[size_t(i)]);
}

plat::BOOL CEntryPage::OnSetActive()
{
    // The set-up runs once, so coming back to the page keeps what OnFirstActivation prepared.
    if (!m_bLaidOut) {
        m_bLaidOut = true;
        OnFirstActivation();
        FitFrame();
    }
    return CPP::OnSetActive();
}

void CEntryPage::resizeEvent(QResizeEvent* e)
{
    CPP::resizeEvent(e);
    FitFrame();
}

void CEntryPage::FitFrame()
{
    // Resize events can arrive before the first activation; they are ignored, and OnSetActive fits
    // the frame once the set-up is done.
    if (m_bLaidOut)
        FitFrameBox(IDC_FRAME);
}
