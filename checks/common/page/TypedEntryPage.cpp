// CTypedEntryPage: the cells as the edits' texts and the check boxes' states, the frame kept
// inside the page, the siblings.
#include "TypedEntryPage.h"

#include "TeskEdit.h"

#include <QRegularExpressionValidator>

#include <stdexcept>

CTypedEntryPage::CTypedEntryPage(plat::UINT templateId, const char* title, int nCells, CTypedEntryRule rule)
    : CPP(templateId), CCheckCells(nCells, kCapacity), m_ids(rule.ids), m_dialog(std::move(rule.dialog)),
      m_choices(std::move(rule.choices)), m_choiceStates(m_choices.size(), 0)
{
    setWindowTitle(QString::fromUtf8(title));
}

void CTypedEntryPage::BuildTemplate() { plat::BuildDialogTemplate(*this, m_dialog); }

void CTypedEntryPage::DoDataExchange(plat::CDataExchange* pDX)
{
    for (int i = 0; i < m_nCells; ++i) {
        if (!IsChoice(i))
            plat::DDX_Text(pDX, m_ids.Cell(i), m_strCell[size_t(i)]);
    }
    for (size_t k = 0; k < m_choices.size(); ++k) {
        if (m_choices[k].shown == CChoiceCell::Shown::radioPair)
            plat::DDX_Radio(pDX, m_choices[k].nControl, m_choiceStates[k]);
        else
            plat::DDX_Check(pDX, m_choices[k].nControl, m_choiceStates[k]);
    }
}

void CTypedEntryPage::CellsHandedIn()
{
    for (size_t k = 0; k < m_choices.size(); ++k)
        m_choiceStates[k] = m_strCell[size_t(m_choices[k].nCell)] == "1" ? 1 : 0;
}

void CTypedEntryPage::CellsTakenBack()
{
    for (size_t k = 0; k < m_choices.size(); ++k)
        m_strCell[size_t(m_choices[k].nCell)] = m_choiceStates[k] ? "1" : "0";
}

bool CTypedEntryPage::IsChoice(int cell) const
{
    for (const CChoiceCell& choice : m_choices) {
        if (choice.nCell == cell)
            return true;
    }
    return false;
}

plat::BOOL CTypedEntryPage::OnSetActive()
{
    if (!m_bLaidOut) {
        // A page object the sheet never showed still has its controls to work on.
        EnsureBuilt();
        m_bLaidOut = true;
        OnFirstActivation();
        resizeEvent(nullptr);
    }
    OnActivate();
    return CPP::OnSetActive();
}

void CTypedEntryPage::resizeEvent(QResizeEvent* e)
{
    if (e)
        CPP::resizeEvent(e);
    if (m_bLaidOut)
        FitFrameBox(m_ids.nFrame);
}

const CCheckCells& CTypedEntryPage::SiblingCells(int index) const
{
    const plat::CPropertySheet* sheet = GetParentSheet();
    const auto* cells = sheet ? dynamic_cast<const CCheckCells*>(sheet->GetPage(index)) : nullptr;
    if (!cells)
        throw std::invalid_argument("the sheet has no page " + std::to_string(index));
    return *cells;
}

QWidget* CTypedEntryPage::NewTextEdit(QWidget* parent) { return new controls::CTeskEdit(parent); }

QWidget* CTypedEntryPage::NewDigitsEdit(QWidget* parent)
{
    auto* edit = new controls::CTeskEdit(parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

void CTypedEntryPage::SetCell(int i, const std::string& text)
{
    m_strCell[size_t(i)] = text;
    SetDlgItemText(m_ids.Cell(i), QString::fromStdString(text));
}
