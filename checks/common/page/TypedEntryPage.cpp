// CTypedEntryPage: the cells as the edits' texts and the check boxes' states, the frame kept
// inside the page, the siblings.
#include "TypedEntryPage.h"

#include "TeskEdit.h"

#include <QRegularExpressionValidator>

#include <stdexcept>

CTypedEntryPage::CTypedEntryPage(plat::UINT templateId, const char* title, int nCells, CTypedEntryRule rule)
    : CPP(templateId), CCheckCells(nCells, kCapacity), m_ids(rule.ids), m_dialog(std::move(rule.dialog)),
      m_choices(std::move(rule.choices))
{
    setWindowTitle(QString::fromUtf8(title));
}

void CTypedEntryPage::BuildTemplate() { plat::BuildDialogTemplate(*this, m_dialog); }

void CTypedEntryPage::DoDataExchange(plat::CDataExchange* pDX)
{
    // Choice cells are left out here because their state belongs to another control, nControl, and
    // is exchanged as "1" or "0" below.
    for (int i = 0; i < m_nCells; ++i) {
        if (!IsChoice(i))
            plat::DDX_Text(pDX, m_ids.Cell(i), m_strCell[size_t(i)]);
    }
    for (const CChoiceCell& choice : m_choices)
        ExchangeChoice(pDX, choice);
}

bool CTypedEntryPage::IsChoice(int cell) const
{
    for (const CChoiceCell& choice : m_choices) {
        if (choice.nCell == cell)
            return true;
    }
    return false;
}

// The cell changes only when the controls are read: showing an empty cell clears the control but
// leaves the cell empty. On reading, any state other than 1 is stored as "0".
void CTypedEntryPage::ExchangeChoice(plat::CDataExchange* pDX, const CChoiceCell& choice)
{
    std::string& cell = m_strCell[size_t(choice.nCell)];
    // Set exactly when the cell reads "1".
    int set = cell == "1" ? 1 : 0;
    if (choice.shown == CChoiceCell::Shown::radioPair)
        plat::DDX_Radio(pDX, choice.nControl, set);
    else
        plat::DDX_Check(pDX, choice.nControl, set);
    if (pDX->m_bSaveAndValidate)
        cell = set == 1 ? "1" : "0";
}

// Normalises without touching the controls, so it also works on a page never built: an empty cell
// or any text but "1" becomes "0".
void CTypedEntryPage::CellsTakenBack()
{
    for (const CChoiceCell& choice : m_choices) {
        std::string& cell = m_strCell[size_t(choice.nCell)];
        cell = cell == "1" ? "1" : "0";
    }
}

plat::BOOL CTypedEntryPage::OnSetActive()
{
    if (!m_bLaidOut) {
        // A page object the sheet never showed still has its controls to work on.
        EnsureBuilt();
        // Has to be set before the resizeEvent call below, which fits the frame box only once this
        // flag is on.
        m_bLaidOut = true;
        OnFirstActivation();
        resizeEvent(nullptr);
    }
    OnActivate();
    return CPP::OnSetActive();
}

void CTypedEntryPage::resizeEvent(QResizeEvent* e)
{
    // A null event is OnSetActive's own call, which wants only the frame fitted and has nothing
    // for the base class to handle.
    if (e)
        CPP::resizeEvent(e);
    if (m_bLaidOut)
        FitFrameBox(m_ids.nFrame);
}

const CCheckCells& CTypedEntryPage::SiblingCells(int index) const
{
    const plat::CPropertySheet* sheet = GetParentSheet();
    // The page list holds property pages, so the cast crosses to the cells' base class and gives
    // null for a page that holds none. The reference returned points into the sibling page and is
    // valid only while that page exists.
    const auto* cells = sheet ? dynamic_cast<const CCheckCells*>(sheet->GetPage(index)) : nullptr;
    if (!cells)
        throw std::invalid_argument("the sheet has no page " + std::to_string(index));
    return *cells;
}

QWidget* CTypedEntryPage::NewTextEdit(QWidget* parent) { return new controls::CTeskEdit(parent); }

QWidget* CTypedEntryPage::NewDigitsEdit(QWidget* parent)
{
    auto* edit = new controls::CTeskEdit(parent);
    // The pattern also accepts an empty text, so the edit can be cleared. The edit is the
    // validator's parent and deletes it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

// Leaves m_bLaidOut alone and skips OnFirstActivation, so a page not yet shown still gets its full
// first activation later.
void CTypedEntryPage::RedoActivation()
{
    EnsureBuilt();
    OnActivate();
}

// Cell and control are set together, so a later exchange in either direction keeps the new text.
// `i` is not checked.
void CTypedEntryPage::SetCell(int i, const std::string& text)
{
    m_strCell[size_t(i)] = text;
    SetDlgItemText(m_ids.Cell(i), QString::fromStdString(text));
}
