// The icon combo box. Icons "extracted from a file" are the first image of an icon or picture
// file (Linux programs carry no icons inside); icon resources are the program's pictures.
#include "IconComboBox.h"

#include "platform/resources.h"

#include <QBitmap>
#include <QImageReader>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace tessaprim {

namespace {

// The role holds a pixmap for items added with an icon, but the item's own index for those added
// by AddString.
constexpr int ICON_ROLE = Qt::UserRole;
constexpr int SYSTEM_ICON_SIZE = 32;

// Items of the drop-down list are drawn and measured by the combo box itself.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    explicit OwnerDrawDelegate(CIconComboBox* combo) : QStyledItemDelegate(combo), m_combo(combo) {}

    // The item is repacked as an owner-draw request, so the list and the closed box share
    // DrawItem. The list asks for complete redraws, with the focus action added for the focused
    // row.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        plat::CDC dc(painter);
        const bool focus = option.state & QStyle::State_HasFocus;
        plat::DRAWITEMSTRUCT item{index.row(), plat::ODA_DRAWENTIRE | (focus ? plat::ODA_FOCUS : 0u),
                                  option.state & QStyle::State_Selected ? plat::ODS_SELECTED : 0u, &dc,
                                  plat::CRect(option.rect)};
        m_combo->DrawItem(&item);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // MeasureItem fills in the height only, so the width stays that of the option's rectangle.
        plat::MEASUREITEMSTRUCT item{index.row(), option.rect.width(), 0};
        m_combo->MeasureItem(&item);
        return {item.itemWidth, item.itemHeight};
    }

private:
    CIconComboBox* m_combo;
};

}  // namespace

CIconComboBox::CIconComboBox(QWidget* parent)
    : QComboBox(parent), m_sizeIcon(SYSTEM_ICON_SIZE, SYSTEM_ICON_SIZE)
{
    setItemDelegate(new OwnerDrawDelegate(this));
}

CIconComboBox::~CIconComboBox() = default;

void CIconComboBox::InitBitmap(unsigned bitmapId, int cx)
{
    // The strip is cut once; while a list exists, further calls change nothing. The list is
    // created only after the picture and width have been checked, so a failed call can be
    // repeated.
    if (m_pImageList)
        return;
    const QPixmap strip = plat::LoadPicture(bitmapId);
    if (strip.isNull() || cx <= 0)
        return;
    m_pImageList = std::make_unique<std::vector<QPixmap>>();
    // Only whole images are taken: a strip 50 wide with cx 16 gives three, and the last two
    // columns are left out.
    for (int x = 0; x + cx <= strip.width(); x += cx) {
        QPixmap image = strip.copy(x, 0, cx, strip.height());
        // White pixels become transparent, so the row's background shows through.
        image.setMask(image.createMaskFromColor(Qt::white, Qt::MaskInColor));
        m_pImageList->push_back(image);
    }
    m_nImageWidth = cx;
    // The two extra units leave one free above and one below the image.
    m_nImageItemHeight = strip.height() + 2;
    updateGeometry();
}

int CIconComboBox::InsertIconItem(int index, const QPixmap& icon, const QString& text)
{
    // An icon that could not be loaded adds no item, so text and icon never get out of step.
    if (icon.isNull())
        return CB_ERR;
    if (index < 0 || index > count())
        index = count();
    // The item has to exist before data can be attached to its index.
    insertItem(index, text);
    setItemData(index, icon, ICON_ROLE);
    return index;
}

int CIconComboBox::AddIcon(const QString& file) { return InsertIcon(count(), file); }

int CIconComboBox::AddIcon(unsigned iconId, const QString& text)
{
    return InsertIconItem(count(), plat::LoadPicture(iconId), text);
}

int CIconComboBox::InsertIcon(int index, const QString& file)
{
    QImageReader reader(file);
    // The path doubles as the item's text, so SelectIcon and DeleteIcon find such an item by its
    // path. An unreadable file yields a null pixmap and thus CB_ERR.
    return InsertIconItem(index, QPixmap::fromImage(reader.read()), file);
}

int CIconComboBox::SelectIcon(int index)
{
    // An index out of range also clears the current selection, not just reports the error.
    if (index < 0 || index >= count()) {
        setCurrentIndex(-1);
        return CB_ERR;
    }
    setCurrentIndex(index);
    return index;
}

int CIconComboBox::SelectIcon(const QString& text)
{
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Unknown text selects the first item and returns 0; only an empty list gives CB_ERR.
    return SelectIcon(index < 0 && count() > 0 ? 0 : index);
}

int CIconComboBox::DeleteIcon(int index)
{
    if (index < 0 || index >= count())
        return CB_ERR;
    removeItem(index);
    // The result is the number of items left, not the index removed.
    return count();
}

int CIconComboBox::DeleteIcon(const QString& text)
{
    // Text that is not found gives -1, which the index form rejects with CB_ERR.
    return DeleteIcon(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

int CIconComboBox::AddString(const QString& text)
{
    const int index = count();
    addItem(text);
    setItemData(index, index, ICON_ROLE);
    return index;
}

int CIconComboBox::ItemHeight() const
{
    return IsImageMode() ? m_nImageItemHeight : m_sizeIcon.height() + 2;
}

void CIconComboBox::MeasureItem(plat::MEASUREITEMSTRUCT* item) const { item->itemHeight = ItemHeight(); }

void CIconComboBox::DrawItem(plat::DRAWITEMSTRUCT* item)
{
    plat::CDC* dc = item->pDC;
    const auto output = [&](int selected) {
        IsImageMode() ? OnOutputBitmap(item, selected) : OnOutputIcon(item, selected);
    };
    // A disabled box ignores selection and focus: the content is put out as unselected and the
    // function returns before the focus rectangle.
    if (!isEnabled()) {
        plat::CBrush brush(0xC0C0C0);
        plat::CPen pen(plat::PS_SOLID, 1, 0xC0C0C0);
        plat::CBrush* oldBrush = dc->SelectObject(&brush);
        plat::CPen* oldPen = dc->SelectObject(&pen);
        output(0);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
        return;
    }
    if (item->itemAction & (plat::ODA_DRAWENTIRE | plat::ODA_SELECT)) {
        const bool selected = item->itemState & plat::ODS_SELECTED;
        const COLORREF back = plat::FromQColor(palette().color(selected ? QPalette::Highlight : QPalette::Base));
        const COLORREF text =
            plat::FromQColor(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        // Brush and pen share one colour, so the rectangle fills the row without a visible border
        // and wipes what was there before the content is drawn.
        plat::CBrush brush(back);
        plat::CPen pen(plat::PS_SOLID, 1, back);
        plat::CBrush* oldBrush = dc->SelectObject(&brush);
        plat::CPen* oldPen = dc->SelectObject(&pen);
        dc->Rectangle(&item->rcItem);
        dc->SetBkColor(back);
        dc->SetTextColor(text);
        output(selected);
        // The old objects go back in before brush and pen leave the scope, so dc is not left
        // holding destroyed ones.
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
    }
    // The focus rectangle comes last, because the background fill above would cover it.
    if (item->itemAction & plat::ODA_FOCUS)
        dc->DrawFocusRect(&item->rcItem);
}

void CIconComboBox::OnOutputIcon(plat::DRAWITEMSTRUCT* item, int)
{
    // The closed box passes its current index as the item, which is -1 when nothing is selected;
    // this return keeps it from being used as a row.
    if (currentIndex() < 0 || count() == 0)
        return;
    // Items from AddString hold an int here, which converts to a null pixmap, so nothing is drawn
    // for them.
    const QPixmap icon = itemData(item->itemID, ICON_ROLE).value<QPixmap>();
    if (icon.isNull())
        return;
    const plat::CRect& r = item->rcItem;
    // The icon is centred: in a row from 0 to 40 a width of 32 starts at 20 - 16 = 4.
    const int x = r.left + (r.right - r.left) / 2 - m_sizeIcon.width() / 2;
    const int y = r.top + (r.bottom - r.top) / 2 - m_sizeIcon.height() / 2;
    item->pDC->Painter()->drawPixmap(QRect(QPoint(x, y), m_sizeIcon), icon);
}

void CIconComboBox::OnOutputBitmap(plat::DRAWITEMSTRUCT* item, int)
{
    if (currentIndex() < 0 || count() == 0)
        return;
    // The image follows the row number, not data stored with the item, so inserting or removing a
    // row shifts the images of those after it.
    const size_t image = size_t(item->itemID & 0xFFFF);
    const plat::CRect& r = item->rcItem;
    const int x = r.left + 1;
    const int y = r.top + (r.bottom - r.top) / 2 - m_nImageItemHeight / 2 + 1;
    // Rows beyond the end of the strip get no image, but their text starts at the same x and stays
    // aligned.
    if (image < m_pImageList->size())
        item->pDC->Painter()->drawPixmap(x, y, (*m_pImageList)[image]);
    item->pDC->TextOut(x + m_nImageWidth + 4, y, itemText(item->itemID));
}

QSize CIconComboBox::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    // The closed box must hold a full row plus its frame, so the style's height is raised to six
    // above the row when it is smaller.
    size.setHeight(std::max(size.height(), ItemHeight() + 6));
    return size;
}

// The closed box: the frame and arrow of the style, the current item drawn as in the list.
void CIconComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are emptied so that the style paints only the frame and arrow; DrawItem then
    // fills the edit field.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    plat::CDC dc(&painter);
    const bool focus = hasFocus();
    // With the focus the box counts as selected, so its field gets the highlight colours as well
    // as the focus rectangle.
    plat::DRAWITEMSTRUCT item{currentIndex(), plat::ODA_DRAWENTIRE | (focus ? plat::ODA_FOCUS : 0u),
                              plat::ODS_COMBOBOXEDIT | (focus ? plat::ODS_SELECTED | plat::ODS_FOCUS : 0u),
                              &dc, plat::CRect(field)};
    DrawItem(&item);
}

}  // namespace tessaprim
