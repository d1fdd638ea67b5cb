// CSignalRunPage: the signals' list, the run from row to row and the two coloured readings.
#include "AkaTxSignalRunPage.h"

#include "CommandList.h"
#include "LayoutTies.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"

#include <QLineEdit>

namespace aka::tx {

namespace {

// Runs a measurement row by row through a ticked list. BuildTemplate makes the controls and binds
// the list to the derived page's columns and texts, and OnFirstActivation sizes the list from the
// header. A start needs a ticked row; ResetResults then clears the cells, and OnNextRow records
// the row, moves m_nRow on or ends the run, which leads to OnStopRun. The state shared by these
// steps is m_nRow, the two reading states and m_bShown, which the derived page's tick is expected
// to keep up to date.
constexpr const char* kNotMeasured = "не изм.";

}  // namespace

// The row count handed to the base equals nCells, so the cells form a single column there.
CSignalRunPage::CSignalRunPage(plat::UINT templateId, int nCells, CPageProvRule rule, CSignalRunDialog dialog,
                               CSignalRowLabels labels, CHostConnection* host)
    : CPageProv(templateId, nCells, rule, nCells, host), m_dialog(dialog), m_labels(labels)
{
    // Written after the base is constructed, so it overrides any start wait in the rule a page
    // passed.
    m_rule.dStartWaitTimes = 0.0;
    setWindowTitle(QString::fromUtf8(dialog.title));
}

// Defined here because the header only forward-declares CLayoutTies, and destroying the unique_ptr
// needs the complete type.
CSignalRunPage::~CSignalRunPage() = default;

// Rows 0 and 1 give КЧ1 and КЧ2; row 2 is the first command, so row - 1 gives ПА1. The control
// rows are tested first, hence an own label set for row 0 or 1 has no effect.
std::string CSignalRunPage::RowLabel(int row) const
{
    if (IsControlRow(row))
        return plat::Format("КЧ%d", row + 1);
    if (row == m_labels.nOwnLabelRow && m_labels.ownLabel)
        return plat::Format(m_labels.ownLabel, row - 1);
    return plat::Format(m_labels.commandLabel, row - 1);
}

void CSignalRunPage::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    plat::BuildDialogTemplate(*this, {400, 232, {
        {DialogControl::group, IDC_FRAME, {4, 4, 392, 224}},
        {DialogControl::custom, IDC_LIST, {12, 14, 376, 146}, "", nullptr, 0, CCommandList::New},
        {DialogControl::button, IDC_INVERT, {12, 166, 112, 14}, "Инвертировать выделение"},
        {DialogControl::button, IDC_START_STOP, {12, 204, 50, 14}, "Старт"},
        {DialogControl::button, IDC_NEXT, {68, 204, 50, 14}, "Дальше", nullptr, plat::WS_DISABLED},
        {DialogControl::label, IDC_SPIN, {126, 207, 12, 8}, "|"},
        {DialogControl::group, IDC_GROUP, {240, 164, 148, 56}, m_dialog.group},
        {DialogControl::edit, IDC_FIRST_READING, {252, 178, 80, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_FIRST_UNIT, {336, 180, 40, 8}, m_dialog.firstUnit},
        {DialogControl::edit, IDC_SECOND_READING, {252, 198, 80, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_SECOND_UNIT, {336, 200, 40, 8}, m_dialog.secondUnit},
        {DialogControl::edit, IDC_OFFSET, {150, 166, 40, 12}, "", nullptr, readOnly | plat::WS_HIDDEN},
    }});
    if (auto* offset = Item<QLineEdit>(IDC_OFFSET))
        offset->setMaxLength(8);
    m_pList = Item<CCommandList>(IDC_LIST);
    std::vector<CListColumn> columns{{"Команда", 70}};
    // ResultColumns is pure virtual, so this method must not run before the derived page is
    // constructed.
    for (const CListColumn& column : ResultColumns())
        columns.push_back(column);
    // The label fills the first column and ResultTexts the rest, so a derived page must return its
    // texts in the order of its ResultColumns. The lambdas read the page's live state, which is
    // why a change of m_nRow or of a cell has to be followed by a redraw.
    m_pList->SetRule({.columns = columns,
                      .rowTexts = [this](int row) {
                          std::vector<std::string> texts{RowLabel(row)};
                          for (std::string& text : ResultTexts(row))
                              texts.push_back(std::move(text));
                          return texts;
                      },
                      .isCurrent = [this](int row, int) { return IsRunning() && row == m_nRow; },
                      .outOfNorm = [this](int row) { return OutOfNorm(row); }});
}

// The cells are seen only through the list.
void CSignalRunPage::DoDataExchange(plat::CDataExchange*) {}

plat::BOOL CSignalRunPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        switch (plat::LOWORD(wParam)) {
        case IDC_INVERT: OnInvertSelection(); return plat::TRUE;
        case IDC_NEXT: OnNextRow(); return plat::TRUE;
        default: break;
        }
    }
    // Other buttons, "Старт" among them, and other notifications are left to the base.
    return CPageProv::OnPageCommand(wParam, lParam);
}

void CSignalRunPage::resizeEvent(QResizeEvent* e)
{
    CPageProv::resizeEvent(e);
    // The ties exist only from the first activation; earlier resizes get the base's handling
    // alone.
    if (m_pTies)
        m_pTies->Apply(*this);
}

// The list keeps its distances to the page's edges, the buttons and the spinner to the bottom,
// the readings to the bottom and the right.
void CSignalRunPage::OnFirstActivation()
{
    using Sides = CLayoutTies::Sides;
    m_pTies = std::make_unique<CLayoutTies>();
    m_pTies->Start(*this);
    m_pTies->Tie(m_pList, Sides::all);
    for (int id : {int(IDC_START_STOP), int(IDC_NEXT), int(IDC_INVERT), int(IDC_SPIN)})
        m_pTies->Tie(GetDlgItem(id), Sides::bottom);
    for (int id : {int(IDC_FIRST_READING), int(IDC_SECOND_READING), int(IDC_GROUP), int(IDC_FIRST_UNIT),
                   int(IDC_SECOND_UNIT)})
        m_pTies->Tie(GetDlgItem(id), Sides::bottomRight);
    // The two control rows come on top of the commands: 32 commands make 34 rows, which is
    // kMaxRows.
    m_nRows = HeaderReader().Whole(CHeaderField::commandCount) + 2;
    m_pList->Fill(m_nRows);
    // Called last, so that the page's own set-up can already use m_nRows and the filled list.
    OnRowsKnown();
}

void CSignalRunPage::OnInvertSelection()
{
    m_pList->Invert();
}

// With no row ticked the start is refused, and the instruments of the rule are switched off again.
bool CSignalRunPage::ValidateStart()
{
    if (m_pList->FirstTicked(m_nRow))
        return true;
    SwitchOffAll();
    return false;
}

void CSignalRunPage::SwitchOffAll()
{
    for (plat::UINT instrument : m_rule.instruments)
        SwitchOff({instrument});
}

// Every cell of the page "не изм.", the first row taken.
void CSignalRunPage::ResetResults()
{
    // Rows that are not ticked are cleared too, so no result of an earlier run stays beside the
    // new ones.
    for (int i = 0; i < m_nCells; ++i)
        m_strCell[size_t(i)] = kNotMeasured;
    StartRow();
    for (int row = 0; row < m_nRows; ++row)
        m_pList->RedrawRow(row);
    m_pList->EnsureVisible(m_nRow);
    m_pList->Repaint();
}

// Must follow each change of m_nRow during a run; otherwise the new row would be compared with the
// old row's last values and could be recorded before it has a reading.
void CSignalRunPage::StartRow()
{
    m_dLast = {kNone, kNone};
    m_nState = {changing, changing};
    m_bShown = false;
}

// The list is locked for the run, so the user cannot change the ticks while NextTicked is walking
// through them.
void CSignalRunPage::AfterStartWait()
{
    EnableDlgItem(IDC_LIST, false);
    EnableDlgItem(IDC_INVERT, false);
    EnableDlgItem(IDC_NEXT, true);
    PaintReadings();
}

void CSignalRunPage::OnNextRow()
{
    // The method is public, so the disabled button alone does not keep it from being called
    // outside a run.
    if (!IsRunning())
        return;
    const int row = m_nRow;
    // A row left before its first reading keeps the cells it had, "не изм." after a reset.
    if (m_bShown)
        RecordRow(row);
    // Recording comes first, while m_nRow and the readings still belong to the row being left. A
    // negative result means that no ticked row follows.
    const int next = m_pList->NextTicked(row);
    if (next < 0) {
        m_pList->RedrawRow(row);
        // The row and the states are reset before OnStartStop, which ends the run here because one
        // is in progress.
        m_nRow = 0;
        m_nState = {notMeasured, notMeasured};
        OnStartStop();
        return;
    }
    m_nRow = next;
    StartRow();
    PaintReadings();
    // Both ends are included: the row left loses its highlight and the row taken gains it.
    for (int r = row; r <= m_nRow; ++r)
        m_pList->RedrawRow(r);
    m_pList->EnsureVisible(m_nRow);
}

void CSignalRunPage::OnStopRun()
{
    // Set before PaintReadings, so both edits return to the default palette whatever IsRunning
    // says at this moment. The recorded cells are kept; only the live readings are emptied.
    m_nState = {notMeasured, notMeasured};
    EnableDlgItem(IDC_LIST, true);
    EnableDlgItem(IDC_INVERT, true);
    EnableDlgItem(IDC_NEXT, false);
    ShowReadings({}, {});
    PaintReadings();
    m_pList->Repaint();
}

void CSignalRunPage::PaintReadings()
{
    static const CPointColours colours;
    for (int i = 0; i < 2; ++i) {
        QWidget* edit = GetDlgItem(i == 0 ? IDC_FIRST_READING : IDC_SECOND_READING);
        if (!edit)
            continue;
        // An empty palette removes the colour set earlier, so the edit looks like an ordinary one
        // again.
        if (!IsRunning() || m_nState[size_t(i)] == notMeasured)
            edit->setPalette(QPalette());
        else
            colours.Paint(edit, m_nState[size_t(i)] == changing ? CPointColours::red : CPointColours::green,
                          plat::RGB(255, 255, 255));
    }
}

void CSignalRunPage::ShowReadings(const std::string& first, const std::string& second)
{
    SetDlgItemText(IDC_FIRST_READING, QString::fromStdString(first));
    SetDlgItemText(IDC_SECOND_READING, QString::fromStdString(second));
}

}  // namespace aka::tx
