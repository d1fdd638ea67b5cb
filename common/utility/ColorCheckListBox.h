// A check list box whose items are written each in its own colour (black for items added
// without one, grey while disabled).
#pragma once

#include "Colour.h"

#include <QListWidget>

namespace tessaprim {

class CColorCheckListBox : public QListWidget {
public:
    enum : int { LB_ERR = -1 };

    explicit CColorCheckListBox(QWidget* parent = nullptr);
    ~CColorCheckListBox() override = default;

    int AddString(const QString& text);
    int AddString(const QString& text, COLORREF colour);
    // index -1 appends.
    int InsertString(int index, const QString& text);
    int InsertString(int index, const QString& text, COLORREF colour);
    // Sets the colour and repaints the whole control at once.
    void SetItemColor(int index, COLORREF colour);

    // The check list box's own operations the callers use.
    int GetCount() const { return count(); }
    COLORREF GetItemData(int index) const;
    void SetItemData(int index, COLORREF colour);
    int GetCheck(int index) const;
    void SetCheck(int index, int check);
    void Enable(int index, bool enabled = true);
};

}  // namespace tessaprim
