// CHeaderPage: the shared exchange, the frame box and the siblings.
#include "HeaderPage.h"

#include "CheckSheet.h"
#include "TeskEdit.h"

#include <QRegularExpressionValidator>

#include <stdexcept>

// Keeps the cells of hand-typed pages in step with their controls, which DoDataExchange and
// SetCell link by index. The first activation builds the controls and lays out the frame box, and
// later resizes fit it again.
CHeaderPage::CHeaderPage(plat::UINT templateId, const char* caption, int nCells)
    : CPP(templateId), CCheckCells(nCells, kCapacity)
{
    setWindowTitle(QString::fromUtf8(caption));
}

plat::BOOL CHeaderPage::OnSetActive()
{
    if (!m_bLaidOut) {
        // A page object the sheet never showed still has its controls to work on.
        EnsureBuilt();
        m_bLaidOut = true;
        // The null event asks only for the frame box to be fitted; resizeEvent does not pass it to
        // the base class.
        resizeEvent(nullptr);
    }
    OnActivate();
    return CPP::OnSetActive();
}

const CCheckCells& CHeaderPage::SiblingCells(int index) const
{
    const plat::CPropertySheet* sheet = GetParentSheet();
    // The cast gives null for a missing page and for one that holds no check cells, so both end in
    // the exception.
    const auto* cells = sheet ? dynamic_cast<const CCheckCells*>(sheet->GetPage(index)) : nullptr;
    if (!cells)
        throw std::invalid_argument("the header sheet has no page " + std::to_string(index));
    return *cells;
}

QWidget* CHeaderPage::NewTextEdit(QWidget* parent)
{
    return new controls::CTeskEdit(parent);
}

QWidget* CHeaderPage::NewDigitsEdit(QWidget* parent)
{
    auto* edit = new controls::CTeskEdit(parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

void CHeaderPage::DoDataExchange(plat::CDataExchange* pDX)
{
    for (int i = 0; i < m_nCells; ++i)
        plat::DDX_Text(pDX, IDC_FIRST_CELL + i, m_strCell[size_t(i)]);
}

void CHeaderPage::resizeEvent(QResizeEvent* e)
{
    if (e)
        CPP::resizeEvent(e);
    if (m_bLaidOut)
        FitFrameBox(IDC_FRAME);
}

void CHeaderPage::SetCell(int i, const std::string& text)
{
    m_strCell[size_t(i)] = text;
    // The control is updated along with the stored text, so a later exchange from the dialog does
    // not bring the old text back.
    SetDlgItemText(IDC_FIRST_CELL + i, QString::fromStdString(text));
}
