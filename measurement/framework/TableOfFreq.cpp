// CTableOfFreq: the list of frequencies, its files, its label editing and its menu.
#include "TableOfFreq.h"

#include "FrequencyTableFile.h"
#include "StepControls.h"
#include "StepIds.h"
#include "StepTemplate.h"
#include "platform/listctrl.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>

#include <cstdlib>
#include <limits>

namespace measurement {

namespace {

using plat::DialogControl;

// Lets the user build a list of frequencies by typing, editing, deleting or loading a file, and
// gives it to the owner on OK. m_table holds the frequencies and the list control only shows them:
// changes go to m_table first, then ShowList rebuilds the rows, Sort orders them and
// SetStateNextButton allows or blocks the next step. Row numbers serve as indexes into m_table
// when deleting and editing, so the order of the rows and that of m_table must agree. The bounds
// are set before the owner's frequencies are added.
constexpr double kPanoramaCap = 3100000.0;  // Hz
constexpr plat::DWORD kListStyle = plat::LVS_REPORT | plat::LVS_SHOWSELALWAYS | plat::LVS_NOSORTHEADER;
constexpr const char* kTableFilter = "Файлы значений(*.tbl)|*.tbl|Все файлы (*.*)|*.*||";

// The template entry takes a plain function of the parent and cannot carry a style, hence one
// function for each of the two list styles.
QWidget* NewEditableList(QWidget* parent)
{
    return new plat::CListCtrl(parent, kListStyle | plat::LVS_EDITLABELS);
}

QWidget* NewFixedList(QWidget* parent)
{
    return new plat::CListCtrl(parent, kListStyle);
}

plat::DialogTemplate Template(const TableOfFreqOptions& options)
{
    plat::DialogTemplate t{327, 222, {
        {DialogControl::custom, IDC_FREQ_LIST, {8, 8, 140, 186}, "", nullptr, 0,
         options.labelEditing ? NewEditableList : NewFixedList},
        {DialogControl::label, plat::IDC_STATIC, {156, 8, 60, 9}, "Частота", "Frequency"},
        {DialogControl::custom, IDC_FREQ_VALUE, {156, 19, 66, 12}, "", nullptr, 0, NewTeskEdit},
        {DialogControl::custom, IDC_FREQ_UNIT, {225, 19, 40, 12}, "", nullptr, 0, NewTeskList},
        {DialogControl::button, IDC_ADD, {271, 8, 48, 14}, "Добавить", "Add", plat::BS_DEFPUSHBUTTON},
        {DialogControl::button, IDC_DELETE, {271, 25, 48, 14}, "Удалить", "Delete"},
        {DialogControl::button, IDC_LOAD, {271, 42, 48, 14}, "Загрузить", "Load"},
        {DialogControl::button, IDC_SAVE, {271, 59, 48, 14}, "Сохранить", "Save"},
    }};
    if (options.parameterBlock) {
        AddRows(t.items, {156, 102, 260, 44, 306, 18}, 82, 14,
                {rows::InfoType(), rows::Level(), rows::Time(), rows::R1(), rows::R2(), rows::Range(), rows::Band()});
        // These rows begin at 340, beyond the dialog's width of 327, and are hidden as well. They
        // exist because ExchangeTimes exchanges the pause and waiting fields whenever the
        // parameter block is present.
        AddRows(t.items, {340, 50, 394, 40, 436, 10}, 8, 16, {rows::Wait(), rows::Pause()}, plat::WS_HIDDEN);
    }
    AddWizardButtons(t.items, t.cx, 202, kNextDisabled);
    return t;
}

plat::FileDialogRequest TableFileRequest(bool open, QWidget* owner)
{
    plat::FileDialogRequest request;
    request.open = open;
    request.defaultExt = "tbl";
    request.fileName = "*.tbl";
    request.filter = kTableFilter;
    request.parent = owner;
    return request;
}

// A number at the start of a text, as the C library reads one; 0 when there is none.
double LeadingNumber(const QString& text)
{
    const std::string bytes = text.toStdString();
    // strtod stops at the first character that does not fit, so "12.5 kHz" gives 12.5. It follows
    // the decimal sign of the C locale: where that is a point, "12,5" gives 12.
    return std::strtod(bytes.c_str(), nullptr);
}

}  // namespace

// The frequency unit of 1.0 keeps m_fMin and m_fMax in hertz, the unit of the table. ListOptions
// reads m_options, so that member has to be initialised before m_table.
CTableOfFreq::CTableOfFreq(CFreqTableOwner* owner, QWidget* parent, const StepEnvironment& env,
                           const TableOfFreqOptions& options)
    : CSweepStepDialog(options.templateId, parent, env, 1.0, true), m_pOwner(owner), m_options(options),
      m_table(ListOptions())
{
}

FrequencyListOptions CTableOfFreq::ListOptions()
{
    FrequencyListOptions list;
    list.thousandths = m_options.thousandths;
    if (m_options.outOfBand == TableOfFreqOptions::message)
        list.outOfBand = [this](double hz, bool below) { ShowOutOfBand(hz, below); };
    return list;
}

plat::CListCtrl* CTableOfFreq::List() const
{
    return Item<plat::CListCtrl>(IDC_FREQ_LIST);
}

void CTableOfFreq::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Template(m_options));
    setWindowTitle(TemplateText("Таблица значений", "Table of values"));
    // The order matters: the chosen index, 0 for hertz to 2 for megahertz, is what AddToTable
    // passes to EntryHz.
    SetListLines(*this, IDC_FREQ_UNIT, {QStringLiteral("Гц"), QStringLiteral("кГц"), QStringLiteral("МГц")});
    if (m_options.parameterBlock)
        PrepareParameterBlock();
}

plat::BOOL CTableOfFreq::OnInitDialog()
{
    CSweepStepDialog::OnInitDialog();
    // The base has already worked out m_fMin and m_fMax from the pair. The capped variant puts a
    // fixed range from 0 to 3.1 MHz in their place.
    if (m_options.outOfBand == TableOfFreqOptions::cap3100kHz)
        m_table.SetBounds(0.0, kPanoramaCap);
    else
        m_table.SetBounds(m_fMin, m_fMax);
    Item<QComboBox>(IDC_FREQ_UNIT)->setCurrentIndex(0);
    plat::CListCtrl* list = List();
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The column leaves room for a vertical scroll bar, so that a long list does not need a
    // horizontal one too.
    list->InsertColumn(0, TemplateText("Частота", "Frequency"), plat::LVCFMT_LEFT, list->width() - scrollBar - 2);
    m_pOwner->OnTableCommand(ID_FREQ_TABLE, CN_TABLE_LOAD, *this);
    // The loop runs over a copy, so it does not depend on the owner's vector staying unchanged
    // while values are added.
    for (double hz : std::vector<double>(m_pOwner->FrequencyTable()))
        AddToTable(hz);
    Sort();
    SetStateNextButton();
    return plat::TRUE;
}

void CTableOfFreq::DoDataExchange(plat::CDataExchange* pDX)
{
    // Without the parameter block the template has none of these fields, so there is nothing to
    // exchange. The resistances go first because the level's conversion uses them.
    if (!m_options.parameterBlock)
        return;
    ExchangeResistances(pDX);
    ExchangeLevel(pDX);
    ExchangeTimes(pDX);
    ExchangeLists(pDX);
}

// A negative frequency asks for the typed value and its unit, which is how the Add button calls
// this with -1; other values are taken as hertz. The list is rebuilt only when m_table accepted
// the frequency, but the button's state is refreshed either way.
void CTableOfFreq::AddToTable(double freq)
{
    m_dFreqValue = LeadingNumber(GetDlgItemText(IDC_FREQ_VALUE));
    if (m_options.entryAsTyped) {
        plat::CDataExchange dx{this, plat::TRUE};
        DDV_MinMaxDouble(&dx, IDC_FREQ_VALUE, m_dFreqValue, 0.0, 1000.0);
    }
    const auto* unit = Item<QComboBox>(IDC_FREQ_UNIT);
    m_nFreqUnit = unit ? unit->currentIndex() : 0;
    const bool typed = freq < 0;
    if (typed)
        freq = CFrequencyList::EntryHz(m_dFreqValue, m_nFreqUnit);
    // Keeps the user's own number and unit as the row's text: 1.5 with the unit кГц becomes "
    // 1.500 кГц", padded to seven places before the unit.
    const bool added = typed && m_options.entryAsTyped && unit
                           ? m_table.Add(freq, plat::Format("%7.3f %s", m_dFreqValue, unit->currentText().toStdString().c_str()))
                           : m_table.Add(freq);
    if (added) {
        ShowList();
        Sort();
    }
    SetStateNextButton();
}

void CTableOfFreq::ShowList()
{
    plat::CListCtrl* list = List();
    list->DeleteAllItems();
    for (const CFrequencyList::Item& item : m_table.Items()) {
        const int row = list->InsertItem(list->GetItemCount(), QString::fromStdString(item.text));
        // The sort compares this data and not the text, so rows written in different units can
        // still be put in order.
        list->SetItemData(row, plat::DWORD_PTR(item.data));
    }
}

int CTableOfFreq::CompareFunc(plat::LPARAM item1, plat::LPARAM item2, plat::LPARAM)
{
    return (item1 > item2) - (item1 < item2);  // the data's difference, without an overflow
}

int CTableOfFreq::Sort()
{
    List()->SortItems(CompareFunc, 0);
    return 0;
}

void CTableOfFreq::SetStateNextButton()
{
    // An empty table keeps the user from leaving the step by this button.
    EnableDlgItem(plat::IDOK, !m_table.Empty());
}

void CTableOfFreq::ShowOutOfBand(double hz, bool below) const
{
    const std::string text = below ? plat::Format("Частота меньше минимума %0.0f кГц", m_fMin / 1000.0)
                                   : plat::Format("Частота больше максимума %0.0f кГц", m_fMax / 1000.0);
    plat::AfxMessageBox(text, plat::MB_OK);
}

void CTableOfFreq::OnDelFromTable()
{
    plat::CListCtrl* list = List();
    std::vector<int> selected;
    for (int item = list->GetNextItem(-1, plat::LVNI_SELECTED); item >= 0;
         item = list->GetNextItem(item, plat::LVNI_SELECTED))
        selected.push_back(item);
    // Removal goes from the last row to the first so that the remaining indexes stay valid. With
    // rows 1 and 3 selected, removing 1 first would move the old row 3 to place 2.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        m_table.Remove(size_t(*it));
    ShowList();
    Sort();
    SetStateNextButton();
}

// Starts the editor on the focused row, which need not be the only selected one; without a focused
// row nothing happens.
void CTableOfFreq::OnEditItem()
{
    plat::CListCtrl* list = List();
    for (int item = 0; item < list->GetItemCount(); ++item)
        if (list->GetItemState(item, plat::LVIS_FOCUSED)) {
            list->EditLabel(item);
            return;
        }
}

void CTableOfFreq::BeginEditLabel(int item)
{
    QLineEdit* edit = List()->GetEditControl();
    // The editor opens with the text m_table gives for editing in place of the row's displayed
    // text. The index is checked because it comes from the notification.
    if (edit && item >= 0 && size_t(item) < m_table.Items().size())
        edit->setText(QString::fromStdString(m_table.EditText(m_table.Items()[size_t(item)])));
}

void CTableOfFreq::EndEditLabel(int item, const QString& text)
{
    const double hz = LeadingNumber(text);
    // The item is rebuilt once the list has closed its editor.
    QTimer::singleShot(0, this, [this, item, hz] {
        // The old entry goes first and the list is redrawn at once, because AddToTable redraws
        // only when it accepts the new value. Without this the removed row would stay visible
        // after a refused edit.
        m_table.Remove(size_t(item));
        ShowList();
        AddToTable(hz);
    });
}

plat::LRESULT CTableOfFreq::OnNotify(const plat::NMITEM& nm)
{
    if (nm.idFrom != IDC_FREQ_LIST)
        return 0;
    if (nm.code == plat::LVN_BEGINLABELEDIT)
        BeginEditLabel(nm.iItem);
    else if (nm.code == plat::LVN_ENDLABELEDIT)
        EndEditLabel(nm.iItem, nm.text);
    return 0;  // the list's own label change is never kept: the item was rebuilt
}

void CTableOfFreq::OnContextMenu(QWidget* pWnd, plat::CPoint point)
{
    plat::CListCtrl* list = List();
    if (pWnd != list || !m_options.labelEditing)
        return;
    int item = -1;
    QPoint at = point.ToQPoint();
    // A position of -1, -1 means the menu was called from the keyboard. It then opens at the
    // middle of the focused row: a row from 10 to 110 across and 20 to 40 down gives 60, 30 within
    // the list.
    if (point.x == -1 && point.y == -1) {
        for (int i = 0; i < list->GetItemCount() && item < 0; ++i)
            if (list->GetItemState(i, plat::LVIS_FOCUSED))
                item = i;
        const plat::CRect rect = list->GetItemRect(item);
        at = list->mapToGlobal(QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
    } else {
        item = list->HitTest(plat::CPoint(list->mapFromGlobal(at)));
    }
    const auto menu = plat::LoadMenu(IDR_TABLE_MENU);
    // A click below the last row hits no item and brings up no menu.
    if (item < 0 || !menu || menu->empty())
        return;
    std::vector<plat::MenuEntry> entries;
    for (const plat::MenuItem& entry : menu->front().items)
        entries.push_back({entry.id, QString::fromStdString(entry.text)});
    if (const plat::UINT command = plat::TrackPopupMenu(entries, at, this))
        SendCommand(command);
}

plat::BOOL CTableOfFreq::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // Menu commands carry 0 in the high word, the same value as BN_CLICKED, so the edit command of
    // the context menu passes this test along with the buttons.
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        switch (plat::LOWORD(wParam)) {
        case IDC_ADD: AddToTable(-1); return plat::TRUE;
        case IDC_DELETE: OnDelFromTable(); return plat::TRUE;
        case IDC_LOAD: OnLoadTable(); return plat::TRUE;
        case IDC_SAVE: OnSaveTable(); return plat::TRUE;
        case ID_EDIT_ITEM: OnEditItem(); return plat::TRUE;
        }
    }
    return CSweepStepDialog::OnCommand(wParam, lParam);
}

void CTableOfFreq::OnLoadTable()
{
    const auto path = plat::FileDialog(TableFileRequest(true, this));
    if (!path)
        return;
    const std::string refusal = m_table.MergeFile(*path, m_env.setup->m_szGraphKey[0].Text());
    if (!refusal.empty())
        plat::AfxMessageBox(refusal, plat::MB_OK);
    // The rows are rebuilt even after a refusal, so the list shows whatever m_table holds at that
    // point.
    ShowList();
    Sort();
    SetStateNextButton();
}

void CTableOfFreq::OnSaveTable()
{
    const auto path = plat::FileDialog(TableFileRequest(false, this));
    if (path)
        SaveFrequencyTable(*path, m_env.setup->m_szGraphKey[0].Text(), m_table.Frequencies());
}

void CTableOfFreq::OnOK()
{
    // The owner's table changes only with a list the user confirmed with valid fields.
    if (!IsModal() || !UpdateData(plat::TRUE))
        return;
    // With storeByCommand the owner is first asked to store the table itself; only if it does not
    // answer true, or the option is off, is its vector replaced here.
    if (!(m_options.storeByCommand && m_pOwner->OnTableCommand(ID_FREQ_TABLE, CN_TABLE_STORE, *this)))
        m_pOwner->FrequencyTable() = Frequencies();
    EndDialog(plat::IDOK);
}

// Serves an owner that keeps its table in hertz while the list's data counts thousandths: data of
// 1500500 is stored as 1500.5. Storing reads the rows of the list, so the vector takes their
// sorted order. The answer is true only for the two commands handled, which tells OnOK whether it
// still has to store the table.
bool ThousandthsTableCommand(std::vector<double>& table, plat::UINT id, plat::UINT code, CTableOfFreq& step)
{
    if (id != ID_FREQ_TABLE)
        return false;
    if (code == CN_TABLE_STORE) {
        table.clear();
        if (const plat::CListCtrl* list = step.List())
            for (int item = 0; item < list->GetItemCount(); ++item)
                table.push_back(double(list->GetItemData(item)) / 1000.0);
        return true;
    }
    if (code == CN_TABLE_LOAD) {
        for (double hz : std::vector<double>(table))
            step.AddToTable(hz);
        return true;
    }
    return false;
}

}  // namespace measurement
