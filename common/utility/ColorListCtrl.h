// A report list whose rows, in colour mode, have the item's data as their background colour.
#pragma once

#include "Colour.h"

#include <QTreeWidget>

namespace tessaprim {

class CColorListCtrl : public QTreeWidget {
public:
    explicit CColorListCtrl(QWidget* parent = nullptr);
    ~CColorListCtrl() override = default;

    // Non-zero: item backgrounds take the item's data as colour.
    void SetUseColorMode(int on);
    int GetUseColorMode() const { return m_nColorMode; }

    // The list control's own operations the callers use.
    int InsertColumn(int column, const QString& heading, int width);
    // index beyond the end appends; returns the item's index.
    int InsertItem(int index, const QString& text);
    bool SetItemText(int index, int subItem, const QString& text);
    bool SetItemData(int index, quintptr data);
    quintptr GetItemData(int index) const;
    int GetItemCount() const { return topLevelItemCount(); }

private:
    int m_nColorMode = 0;
};

}  // namespace tessaprim
