// The coloured tree: the system's custom drawing of unselected items and its control colour
// become a delegate and the view's base colour.
#include "ColorTreeCtrl.h"

#include "platform/gdi.h"

#include <QStyledItemDelegate>

namespace tessaprim {

namespace {

class TreeColourDelegate : public QStyledItemDelegate {
public:
    explicit TreeColourDelegate(CColorTreeCtrl* tree) : QStyledItemDelegate(tree), m_tree(tree) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->state & QStyle::State_Selected)
            return;
        option->palette.setColor(QPalette::All, QPalette::Text, Qt::black);
        option->backgroundBrush = plat::ToQColor(m_tree->GetColor());
    }

private:
    CColorTreeCtrl* m_tree;
};

}  // namespace

CColorTreeCtrl::CColorTreeCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setItemDelegate(new TreeColourDelegate(this));
}

void CColorTreeCtrl::SetColor(COLORREF colour)
{
    m_crColor = colour;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, plat::ToQColor(colour));
    setPalette(palette);
    viewport()->update();
}

}  // namespace tessaprim
