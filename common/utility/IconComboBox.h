// An owner-drawn combo box that shows icons (icon mode: each item is its icon alone, centred)
// or, after InitBitmap, images of an image list followed by the items' texts (image mode).
#pragma once

#include "Colour.h"

#include "platform/gdi.h"

#include <QComboBox>
#include <QPixmap>

#include <memory>
#include <vector>

namespace tessaprim {

class CIconComboBox : public QComboBox {
public:
    enum : int { CB_ERR = -1, CB_ERRSPACE = -2 };

    explicit CIconComboBox(QWidget* parent = nullptr);
    ~CIconComboBox() override;

    // Image mode: the images of the picture resource, cx wide each, white transparent. Only
    // when there is no image list yet.
    virtual void InitBitmap(unsigned bitmapId, int cx);
    // The first image of an icon or picture file, the file name as the item's text; -1 when
    // the file holds none.
    virtual int AddIcon(const QString& file);
    // The picture resource of that id, with the text.
    virtual int AddIcon(unsigned iconId, const QString& text);
    virtual int InsertIcon(int index, const QString& file);
    virtual int SelectIcon(int index);
    // The first item of exactly that text; else item 0 of a non-empty list.
    virtual int SelectIcon(const QString& text);
    // Returns the items left, or CB_ERR.
    virtual int DeleteIcon(int index);
    virtual int DeleteIcon(const QString& text);
    // Adds the text with its own index as the item's data.
    virtual int AddString(const QString& text);
    virtual void OnOutputIcon(plat::DRAWITEMSTRUCT* item, int selected);
    virtual void OnOutputBitmap(plat::DRAWITEMSTRUCT* item, int selected);

    void DrawItem(plat::DRAWITEMSTRUCT* item);
    void MeasureItem(plat::MEASUREITEMSTRUCT* item) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    bool IsImageMode() const { return m_pImageList != nullptr; }
    int ItemHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int InsertIconItem(int index, const QPixmap& icon, const QString& text);

    QSize m_sizeIcon;
    std::unique_ptr<std::vector<QPixmap>> m_pImageList;
    int m_nImageWidth = 0;
    int m_nImageItemHeight = 0;
};

}  // namespace tessaprim
