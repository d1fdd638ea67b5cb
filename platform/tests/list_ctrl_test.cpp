// The list control in report view: columns and items, item data and sorting by a compare
// function, check boxes, colours from the custom-draw hook, label edits the dialog accepts or
// refuses, multiple selection, virtual text, and the notifications and the keyboard's context
// menu reaching the dialog.
#include "platform/listctrl.h"

#include "platform/ui.h"

#include "MessageTestSupport.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace plat {
namespace {

// Fills a report list inside a modeless dialog and checks it from two sides: through the control's
// own calls and through the Qt model behind it. The fixture builds a new dialog with four rows for
// each test. Labels run up from 1 to 4 while the item data runs down from 10 to 7, so row order
// and data order can be told apart. The dialog records what reaches it, and its answer to a label
// edit decides whether the new text stays.
enum : int { IDC_LIST = 1000 };

// Rows in red when their data is odd.
class CColouredList : public CListCtrl {
public:
    using CListCtrl::CListCtrl;
    // Even data leaves clrText untouched, so such a row reports no colour of its own.
    void OnCustomDraw(NMLVCUSTOMDRAW& draw) override
    {
        if (GetItemData(draw.nItem) % 2)
            draw.clrText = RGB(255, 0, 0);
    }
};

class CDlgList : public CDialog {
public:
    CDlgList() : CDialog(1001) {}
    void BuildTemplate() override
    {
        auto* layout = new QVBoxLayout(this);
        // LVS_EDITLABELS is needed by the label edit test, and leaving out LVS_SINGLESEL lets the
        // selection test pick two rows.
        m_pList = AddControl(IDC_LIST, new CColouredList(this, LVS_REPORT | LVS_SHOWSELALWAYS | LVS_EDITLABELS));
        layout->addWidget(m_pList);
    }
    LRESULT OnNotify(const NMITEM& nm) override
    {
        // Recorded before the verdict, so a refused edit shows up in m_notes too.
        m_notes.push_back(nm);
        return nm.code == LVN_ENDLABELEDIT && !nm.text.isEmpty();  // an empty label is refused
    }
    void OnContextMenu(QWidget* pWnd, CPoint point) override
    {
        m_menuAt = point;
        m_menuOver = pWnd;
    }
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const NMITEM& nm : m_notes)
            codes.push_back(nm.code);
        return codes;
    }
    // Null until BuildTemplate has run, so the fixture reads it only after creating the dialog.
    CColouredList* m_pList = nullptr;
    std::vector<NMITEM> m_notes;
    CPoint m_menuAt;
    QWidget* m_menuOver = nullptr;
};

class ListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp and keeps the test body from running with a null m_list.
        ASSERT_TRUE(m_dlg.CreateModeless("CDlgList"));
        m_list = m_dlg.m_pList;
        m_list->InsertColumn(0, QStringLiteral("Измерение"), LVCFMT_LEFT, 120);
        m_list->InsertColumn(1, QStringLiteral("время, сек"), LVCFMT_RIGHT, 100);
        for (int i = 0; i < 4; ++i) {
            const int item = m_list->InsertItem(i, QString::number(i + 1));
            m_list->SetItemText(item, 1, QString::number(10 - i));
            // The second column and the data hold the same number: i = 0 gives "1", "10" and 10, i
            // = 3 gives "4", "7" and 7.
            m_list->SetItemData(item, DWORD_PTR(10 - i));
        }
        // Drops anything recorded during filling, so tests can compare the whole record with what
        // they caused themselves.
        m_dlg.m_notes.clear();
    }
    QColor TextColour(int item) const
    {
        // A row without a colour yields an empty variant, which converts to an invalid QColor.
        return m_list->model()->index(item, 0).data(Qt::ForegroundRole).value<QColor>();
    }
    CDlgList m_dlg;
    CListCtrl* m_list = nullptr;
};

// Receives the data of two items, not their row numbers, and the second argument of SortItems as
// the direction. Ascending, 7 against 10 gives -3, so 7 goes first.
int CALLBACK_ByData(LPARAM a, LPARAM b, LPARAM ascending)
{
    return ascending ? int(a - b) : int(b - a);
}

TEST_F(ListCtrlTest, ItemsKeepTheirTextsAndDataAndSortByTheCompareFunction)
{
    EXPECT_EQ(m_list->GetColumnCount(), 2);
    EXPECT_EQ(m_list->GetItemCount(), 4);
    EXPECT_EQ(m_list->GetColumnWidth(0), 120);
    EXPECT_EQ(m_list->model()->headerData(1, Qt::Horizontal).toString(), "время, сек");
    EXPECT_EQ(m_list->InsertItem(99, "end"), 4);  // past the end appends
    EXPECT_TRUE(m_list->DeleteItem(4));
    EXPECT_FALSE(m_list->SetItemText(7, 0, "x"));
    EXPECT_EQ(m_list->GetItemText(7, 0), "");

    ASSERT_TRUE(m_list->SortItems(CALLBACK_ByData, 1));
    // The smallest data, 7, belongs to the row inserted last; its label and second column must
    // move along with it.
    EXPECT_EQ(m_list->GetItemText(0, 0), "4");
    EXPECT_EQ(m_list->GetItemText(0, 1), "7");
    EXPECT_EQ(m_list->GetItemData(3), 10u);
    ASSERT_TRUE(m_list->SortItems(CALLBACK_ByData, 0));
    EXPECT_EQ(m_list->GetItemText(0, 0), "1");
}

TEST_F(ListCtrlTest, CheckBoxesAndColoursPerItem)
{
    // Without the check box style the model gives no check state at all, rather than an unchecked
    // one.
    EXPECT_FALSE(m_list->model()->index(0, 0).data(Qt::CheckStateRole).isValid());
    m_list->SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(m_list->SetCheck(2));
    EXPECT_TRUE(m_list->GetCheck(2));
    EXPECT_FALSE(m_list->GetCheck(1));
    EXPECT_EQ(m_list->model()->index(2, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // Comparing the whole sequence also proves that setting the style and reading the checks
    // notify nothing.
    EXPECT_EQ(m_dlg.Codes(), std::vector<int>{LVN_ITEMCHANGED});
    EXPECT_EQ(TextColour(1), QColor(255, 0, 0));  // data 9
    EXPECT_FALSE(TextColour(0).isValid());        // data 10: the control's colour
    ASSERT_TRUE(zemiltest::SavePicture(m_dlg, "list_ctrl.png"));
}

TEST_F(ListCtrlTest, ALabelEditIsKeptOnlyWhenTheDialogAcceptsIt)
{
    QAbstractItemModel* model = m_list->model();
    EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    // Writing through the edit role asks the dialog in OnNotify, and its answer comes back as the
    // result of setData.
    EXPECT_TRUE(model->setData(model->index(0, 0), QStringLiteral("первый"), Qt::EditRole));
    EXPECT_FALSE(model->setData(model->index(1, 0), QString(), Qt::EditRole));
    EXPECT_EQ(m_list->GetItemText(0, 0), "первый");
    EXPECT_EQ(m_list->GetItemText(1, 0), "2");
    ASSERT_EQ(m_dlg.m_notes.size(), 2u);
    EXPECT_EQ(m_dlg.m_notes[0].idFrom, IDC_LIST);
    EXPECT_EQ(m_dlg.m_notes[0].text, "первый");
}

TEST_F(ListCtrlTest, MultipleSelectionUnlessSingleSelect)
{
    m_list->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    m_list->SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(m_list->GetSelectedCount(), 2u);
    // The search begins after the given item, so -1 starts at the top; a result of -1 means no
    // further match.
    EXPECT_EQ(m_list->GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(m_list->GetNextItem(1, LVNI_SELECTED), 3);
    EXPECT_EQ(m_list->GetNextItem(3, LVNI_SELECTED), -1);
    // The last argument masks the bits to change: a zero state under LVIS_SELECTED deselects row 1
    // and leaves row 3 selected.
    m_list->SetItemState(1, 0, LVIS_SELECTED);
    EXPECT_EQ(m_list->GetNextItem(-1, LVNI_SELECTED), 3);
    m_list->ModifyStyle(0, LVS_SINGLESEL);
    EXPECT_EQ(m_list->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(ListCtrlTest, AVirtualListAsksItsOwnerForTheTexts)
{
    m_list->ModifyStyle(0, LVS_OWNERDATA);
    m_list->SetVirtualText([](int item, int column) { return QStringLiteral("%1:%2").arg(item).arg(column); });
    m_list->SetItemCount(100000);
    EXPECT_EQ(m_list->GetItemCount(), 100000);
    EXPECT_EQ(m_list->GetItemText(99999, 1), "99999:1");
    EXPECT_EQ(m_list->model()->index(5, 0).data().toString(), "5:0");
    // Rows of a virtual list exist only as a count, so inserting one is refused with -1.
    EXPECT_EQ(m_list->InsertItem(0, "x"), -1);
}

TEST_F(ListCtrlTest, DoubleClickEnterAndTheKeyboardContextMenuReachTheDialog)
{
    // Enter carries no position, so the current row set here is the one NM_RETURN must name.
    m_list->setCurrentIndex(m_list->model()->index(2, 0));
    emit m_list->doubleClicked(m_list->model()->index(2, 1));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(m_list, &enter);
    ASSERT_GE(m_dlg.m_notes.size(), 2u);
    // Counted from the end, so notifications from changing the current row do not matter.
    EXPECT_EQ(m_dlg.m_notes[m_dlg.m_notes.size() - 2].code, NM_DBLCLK);
    EXPECT_EQ(m_dlg.m_notes[m_dlg.m_notes.size() - 2].iSubItem, 1);
    EXPECT_EQ(m_dlg.m_notes.back().code, NM_RETURN);
    EXPECT_EQ(m_dlg.m_notes.back().iItem, 2);

    QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QCoreApplication::sendEvent(m_list, &menu);
    // A menu asked for by keyboard opens at the lower left corner of the current item, not at the
    // event's own (0, 0). visualRect is in viewport coordinates, hence the mapping through the
    // viewport.
    const QRect item = m_list->visualRect(m_list->model()->index(2, 0));
    EXPECT_EQ(m_dlg.m_menuOver, m_list);
    EXPECT_EQ(m_dlg.m_menuAt.ToQPoint(), m_list->viewport()->mapToGlobal(item.bottomLeft()));
}

}  // namespace
}  // namespace plat
