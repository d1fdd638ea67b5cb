// The list's titles and texts measured by the fonts and margins of the style it is drawn in.
#include "ListTexts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

std::vector<std::string> ClippedListTexts(const plat::CListCtrl& list)
{
    std::vector<std::string> clipped;
    const QStyle& style = *list.style();
    const QHeaderView& header = *list.header();
    const int headerMargins = 2 * style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const int cellMargins = 2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    const bool boxes = (list.GetExtendedStyle() & plat::LVS_EX_CHECKBOXES) != 0;
    const int box = style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &list) + cellMargins;
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        const int width = list.GetColumnWidth(column);
        const QString title = list.model()->headerData(column, Qt::Horizontal).toString();
        if (QFontMetrics(header.font()).horizontalAdvance(title) + headerMargins > width)
            clipped.push_back(title.toStdString());
        for (int row = 0; row < list.GetItemCount(); ++row) {
            const QString text = list.GetItemText(row, column);
            const int room = width - cellMargins - (boxes && column == 0 ? box : 0);
            if (list.fontMetrics().horizontalAdvance(text) > room)
                clipped.push_back(text.toStdString());
        }
    }
    return clipped;
}

std::vector<std::string> ClippedListTextsIn(const QWidget& window)
{
    std::vector<std::string> clipped;
    for (const plat::CListCtrl* list : window.findChildren<plat::CListCtrl*>())
        if (list->isVisibleTo(&window)) {
            const std::vector<std::string> texts = ClippedListTexts(*list);
            clipped.insert(clipped.end(), texts.begin(), texts.end());
        }
    return clipped;
}
