// The protocol's template, its columns, the rows request and the rows with their verdicts.
#include "Protocol.h"

#include "CalibrationStep.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <utility>

namespace calibframe {

namespace {

using plat::DialogControl;

// Shows calibration results as a table whose columns are described by a form. When the dialog
// opens it creates the list, inserts the columns and then sends its owner a request for rows,
// passing itself along. The AddToTable overloads accept different sets of values, but all lead to
// AddRow, which computes the deviation, formats a cell for each column and marks rows outside the
// tolerance.
enum : int { IDC_LOAD = 1121, IDC_SAVE = 1122 };

QWidget* MakeList(QWidget* parent) { return new CProtocolListCtrl(parent); }

// Six columns need a wider list than five for their headings to be read whole.
plat::DialogTemplate TemplateOf(const ProtocolForm& form)
{
    // Each column gets 70 units, but the list is never narrower than 318: four columns would need
    // 280 and get 318, six get 420. The last three buttons are placed from the right edge, so they
    // follow the list's width.
    const int list = std::max(318, 70 * int(form.columns.size()));
    const int right = 6 + list;
    return {list + 12, 190, {
        {DialogControl::custom, form.listId, {6, 6, list, 156}, "", nullptr, 0, MakeList},
        {DialogControl::button, plat::IDHELP, {6, 170, 60, 14}, "Помощь"},
        {DialogControl::button, IDC_LOAD, {right - 190, 170, 60, 14}, "Загрузить"},
        {DialogControl::button, IDC_SAVE, {right - 125, 170, 60, 14}, "Сохранить"},
        {DialogControl::button, plat::IDCANCEL, {right - 60, 170, 60, 14}, "Выход"},
    }};
}

}  // namespace

const ProtocolForm& StandardProtocol()
{
    // Built once at the first call, so the returned reference stays valid for the rest of the
    // program.
    static const ProtocolForm form = MeasuredProtocol(
        {{"Частота, кГц", ProtocolValue::frequency, "%7.3f"}, {"Напряжение, В", ProtocolValue::nominal, "%10.3f"}},
        1204, 1104, false);
    return form;
}

// Appends the measured value, the deviation and the verdict to the caller's leading columns, so
// these three close every form made here. The default tolerance is 5 percent.
ProtocolForm MeasuredProtocol(std::vector<ProtocolColumn> leading, plat::UINT templateId, int listId, bool help)
{
    ProtocolForm form{std::move(leading), 5.0, templateId, listId, help};
    form.columns.push_back({"Измерили, В", ProtocolValue::measured, "%10.3f"});
    form.columns.push_back({"Отклонение в %", ProtocolValue::deviation, "%10.3f"});
    form.columns.push_back({"Результат", ProtocolValue::verdict, ""});
    return form;
}

CProtocol::CProtocol(CProtocolOwner* owner, const ProtocolForm& form, QWidget* parent)
    : halvorsk::CDialogM(form.templateId, parent), m_pOwner(owner), m_form(form)
{
    setWindowTitle("Протокол испытания");
}

void CProtocol::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, TemplateOf(m_form));
    // Set here because OnInitDialog and AddRow use the pointer without testing it; rows can be
    // added only after the template has been built.
    m_pList = Item<CProtocolListCtrl>(m_form.listId);
}

plat::BOOL CProtocol::OnInitDialog()
{
    halvorsk::CDialogM::OnInitDialog();
    m_pList->SetExtendedStyle(plat::LVS_EX_GRIDLINES | plat::LVS_EX_FULLROWSELECT);
    InsertColumns();
    // The columns must exist before the request, since rows added in answer to it fill their cells
    // by column number. With no owner the table stays empty.
    if (m_pOwner)
        m_pOwner->OnCmdMsg(PROTOCOL_ROWS_ID, PROTOCOL_ROWS_REQUEST, this);
    return plat::TRUE;
}

plat::BOOL CProtocol::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // Help is handled here only if the form asks for it; otherwise the click goes to the base
    // class like other commands.
    if (m_form.help && plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == plat::IDHELP) {
        OpenDialogHelp(*this);
        return plat::TRUE;
    }
    return halvorsk::CDialogM::OnCommand(wParam, lParam);
}

void CProtocol::InsertColumns()
{
    const int columns = int(m_form.columns.size());
    // Leaves room for the vertical scroll bar and two pixels, so a long table needs no horizontal
    // scrolling. A list 420 wide with a bar of 18 and five columns gives 400 / 5 = 80. The form
    // must have at least one column.
    const int width = (m_pList->width() - m_pList->verticalScrollBar()->sizeHint().width() - 2) / columns;
    for (int i = 0; i < columns; ++i)
        m_pList->InsertColumn(i, m_form.columns[size_t(i)].heading, plat::LVCFMT_LEFT, width);
}

// Judged by the form's own tolerance, with the band set to 0; overloads that take a tolerance use
// it for that row alone.
void CProtocol::AddToTable(double freq, double nominal, double measured)
{
    AddRow({freq, 0, nominal, measured}, m_form.tolerance);
}

void CProtocol::AddToTable(double freq, double nominal, double measured, double tolerance)
{
    AddRow({freq, 0, nominal, measured}, tolerance);
}

void CProtocol::AddToTable(double freq, int band, double nominal, double measured, double tolerance)
{
    AddRow({freq, band, nominal, measured}, tolerance);
}

// For forms without a frequency or band column: both are set to 0 and would be printed as such if
// the form had them.
void CProtocol::AddToTable(double nominal, double measured)
{
    AddRow({0, 0, nominal, measured}, m_form.tolerance);
}

void CProtocol::AddRow(const ProtocolRow& values, double tolerance)
{
    // The deviation is a percentage of the nominal without its sign, so high and low readings are
    // judged alike. With a nominal of 2.0 and a tolerance of 5, a reading of 2.09 gives 4.5 and
    // passes, while 2.12 gives 6 and is abnormal. A deviation exactly equal to the tolerance
    // passes.
    const double deviation = std::fabs((values.measured - values.nominal) * 100.0 / values.nominal);
    const bool abnormal = deviation > tolerance;
    const int row = m_pList->InsertItem(m_pList->GetItemCount(), "");
    for (size_t i = 0; i < m_form.columns.size(); ++i) {
        const ProtocolColumn& column = m_form.columns[i];
        QString text;
        // The band is an integer and the other numbers are doubles, so a column's format must
        // match its kind of value. The verdict ignores the format and stays blank for a normal
        // row.
        switch (column.value) {
        case ProtocolValue::band: text = QString::asprintf(column.format, values.band); break;
        case ProtocolValue::frequency: text = QString::asprintf(column.format, values.freq); break;
        case ProtocolValue::nominal: text = QString::asprintf(column.format, values.nominal); break;
        case ProtocolValue::measured: text = QString::asprintf(column.format, values.measured); break;
        case ProtocolValue::deviation: text = QString::asprintf(column.format, deviation); break;
        case ProtocolValue::verdict: text = abnormal ? "не нормально" : ""; break;
        }
        m_pList->SetItemText(row, int(i), text);
    }
    // The verdict is also kept as the row's data, so the list can recognise an abnormal row
    // without reading its text.
    m_pList->SetItemData(row, abnormal ? PROTOCOL_ROW_ABNORMAL : 0);
}

}  // namespace calibframe
