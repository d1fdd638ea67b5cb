// The list's titles and texts measured by the fonts, margins and item layout of its style.
#include "ListTexts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>

// Goes column by column, title first and then the cells from the top row down, and gathers each
// text needing more pixels than it has, so a text cut in two cells comes twice. The window-wide
// search runs this on the lists it accepts and joins the results.
std::vector<std::string> ClippedListTexts(const plat::CListCtrl& list)
{
    std::vector<std::string> clipped;
    const QStyle& style = *list.style();
    const QHeaderView& header = *list.header();
    const int headerMargins = 2 * style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    // Qt's item views pad text by the focus margin plus one pixel on either side: a metric of 2
    // gives 2 * (2 + 1) = 6.
    const int textMargins = 2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    const bool boxes = (list.GetExtendedStyle() & plat::LVS_EX_CHECKBOXES) != 0;
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        const int width = list.GetColumnWidth(column);
        const QString title = list.model()->headerData(column, Qt::Horizontal).toString();
        if (QFontMetrics(header.font()).horizontalAdvance(title) + headerMargins > width)
            clipped.push_back(title.toStdString());
        // The cell's text part as the style lays it out, beside the check box where there is one.
        QStyleOptionViewItem cell;
        // initFrom sets the rectangle to the whole list's, so the cell's own must be assigned
        // after it.
        cell.initFrom(&list);
        cell.rect = QRect(0, 0, width, list.fontMetrics().height() + textMargins);
        cell.features = QStyleOptionViewItem::HasDisplay;
        if (boxes && column == 0)
            cell.features |= QStyleOptionViewItem::HasCheckIndicator;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            cell.text = list.GetItemText(row, column);
            // The rectangle still includes the text's padding, hence textMargins on the other side
            // of the comparison.
            const int room = style.subElementRect(QStyle::SE_ItemViewItemText, &cell, &list).width();
            if (list.fontMetrics().horizontalAdvance(cell.text) + textMargins > room)
                clipped.push_back(cell.text.toStdString());
        }
    }
    return clipped;
}

std::vector<std::string> ClippedListTextsIn(const QWidget& window)
{
    std::vector<std::string> clipped;
    // isVisibleTo also accepts lists in a window not yet shown, but skips those on hidden pages.
    for (const plat::CListCtrl* list : window.findChildren<plat::CListCtrl*>())
        if (list->isVisibleTo(&window)) {
            const std::vector<std::string> texts = ClippedListTexts(*list);
            clipped.insert(clipped.end(), texts.begin(), texts.end());
        }
    return clipped;
}
