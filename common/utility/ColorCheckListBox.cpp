// The coloured check list box: the system's owner drawing of each item's text becomes a
// delegate that gives the item's palette its colour.
#include "ColorCheckListBox.h"

#include "platform/gdi.h"

#include <QStyledItemDelegate>

namespace tessaprim {

namespace {

// Holds the item's COLORREF; the delegate reads it at each paint.
constexpr int COLOUR_ROLE = Qt::UserRole;

class ColourDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base class fills the palette from the model, so it has to run before the colours are
        // put in.
        QStyledItemDelegate::initStyleOption(option, index);
        const bool disabled = !(option->state & QStyle::State_Enabled);
        const QColor text = disabled ? QColor(0x80, 0x80, 0x80)
                                     : plat::ToQColor(index.data(COLOUR_ROLE).toUInt());
        option->palette.setColor(QPalette::All, QPalette::Text, text);
        option->palette.setColor(QPalette::All, QPalette::WindowText, text);
        if (disabled)  // no highlight on a disabled item
            option->state &= ~QStyle::State_Selected;
    }
};

}  // namespace

CColorCheckListBox::CColorCheckListBox(QWidget* parent) : QListWidget(parent)
{
    // The view does not take ownership of a delegate; the list as its parent deletes it.
    setItemDelegate(new ColourDelegate(this));
}

int CColorCheckListBox::AddString(const QString& text) { return InsertString(-1, text); }

int CColorCheckListBox::AddString(const QString& text, COLORREF colour)
{
    return InsertString(-1, text, colour);
}

// With three items, -1 and 3 both append and return 3, while 4 or -2 returns LB_ERR and adds
// nothing.
int CColorCheckListBox::InsertString(int index, const QString& text)
{
    if (index < -1 || index > count())
        return LB_ERR;
    if (index == -1)
        index = count();
    auto* item = new QListWidgetItem(text);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // An item shows a check box only once it has a check state, so even an unchecked one needs it
    // set.
    item->setCheckState(Qt::Unchecked);
    item->setData(COLOUR_ROLE, 0u);
    // The list owns the item from here on. Its state and colour are set beforehand, so the list
    // reports no item changes for them.
    insertItem(index, item);
    return index;
}

int CColorCheckListBox::InsertString(int index, const QString& text, COLORREF colour)
{
    const int result = InsertString(index, text);
    if (result >= 0)
        SetItemData(result, colour);
    return result;
}

// repaint draws before returning, unlike update, which waits for the event loop. An index without
// an item changes no colour.
void CColorCheckListBox::SetItemColor(int index, COLORREF colour)
{
    SetItemData(index, colour);
    viewport()->repaint();
}

// 0 is also the value for black, so the result does not tell a missing item from a black one.
COLORREF CColorCheckListBox::GetItemData(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->data(COLOUR_ROLE).toUInt() : 0;
}

void CColorCheckListBox::SetItemData(int index, COLORREF colour)
{
    if (QListWidgetItem* it = item(index))
        it->setData(COLOUR_ROLE, colour);
}

// A missing item counts as unchecked.
int CColorCheckListBox::GetCheck(int index) const
{
    const QListWidgetItem* it = item(index);
    return it && it->checkState() == Qt::Checked ? 1 : 0;
}

void CColorCheckListBox::SetCheck(int index, int check)
{
    if (QListWidgetItem* it = item(index))
        it->setCheckState(check ? Qt::Checked : Qt::Unchecked);
}

// Without the enabled flag the view paints the item without State_Enabled, which is what the
// delegate turns into grey text. The stored colour and check state are not touched, so enabling
// the item again brings its own colour back. SetCheck still works on a disabled item.
void CColorCheckListBox::Enable(int index, bool enabled)
{
    if (QListWidgetItem* it = item(index))
        it->setFlags(enabled ? it->flags() | Qt::ItemIsEnabled : it->flags() & ~Qt::ItemIsEnabled);
}

}  // namespace tessaprim
