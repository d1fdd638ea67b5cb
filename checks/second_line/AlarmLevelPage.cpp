// CAlarmLevelPage: two typed cells.
#include "AlarmLevelPage.h"

#include "platform/dialogtemplate.h"

#include <QWidget>

// The 2 is the number of typed cells and has to match the edits in BuildTemplate, because
// OnPageCommand takes its id range from m_nCells.
CAlarmLevelPage::CAlarmLevelPage(plat::UINT dialogId, CHostConnection* host) : CPageProv(dialogId, 2, {}, 50, host)
{
    setWindowTitle(QStringLiteral("Проверка сигнализации"));
}

void CAlarmLevelPage::BuildTemplate()
{
    using plat::DialogControl;
    // The edits' ids run on from IDC_FIRST_CELL without a gap, one for each cell.
    plat::BuildDialogTemplate(*this, {290, 100, {
        {DialogControl::group, IDC_FRAME, {4, 4, 282, 92}},
        {DialogControl::label, plat::IDC_STATIC, {14, 36, 178, 8}, "Уровень срабатывания сигнализации, В"},
        {DialogControl::label, plat::IDC_STATIC, {196, 20, 36, 8}, "Ком", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {238, 20, 36, 8}, "КЧ", nullptr, plat::SS_CENTER},
        {DialogControl::edit, IDC_FIRST_CELL, {196, 34, 36, 12}},
        {DialogControl::edit, IDC_FIRST_CELL + 1, {238, 34, 36, 12}},
    }});
}

plat::BOOL CAlarmLevelPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = plat::LOWORD(wParam);
    // With two cells only IDC_FIRST_CELL and the id after it pass. Other controls and other
    // notifications go to the base class, which does not see a cell's loss of focus.
    if (id < IDC_FIRST_CELL || id >= IDC_FIRST_CELL + m_nCells || plat::HIWORD(wParam) != plat::EN_KILLFOCUS)
        return CPageProv::OnPageCommand(wParam, lParam);
    if (QWidget* edit = GetDlgItem(id))
        edit->repaint();
    return plat::TRUE;
}
