// The static text control of the toolbox: a widget that renders its text into an offscreen
// image with its font, colours, alignment and 3-D depth, and paints that image at the text
// position. Subclasses may replace the text setter, the rendering of the image and the
// painting; the lock guards the image against painting while it is being rendered.
#pragma once

#include "platform/gdi.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <mutex>

namespace plat {

class CStaticText : public QWidget {
public:
    // Alignment codes within the client area.
    enum : int { ALIGNHORZ_LEFT = 1, ALIGNHORZ_CENTER = 2, ALIGNHORZ_RIGHT = 3 };
    enum : int { ALIGNVERT_TOP = 1, ALIGNVERT_BOTTOM = 2, ALIGNVERT_CENTER = 3 };

    explicit CStaticText(QWidget* parent = nullptr, int depth = 0, int horzAlign = ALIGNHORZ_CENTER,
                         int vertAlign = ALIGNVERT_CENTER);

    virtual void SetText(const QString& text, bool redraw = true);
    QString GetText() const { return m_strText; }
    // Renders the text image again and, with redraw, repaints now.
    virtual void PrepareRedraw(bool redraw);

    void SetFontName(const QString& face, bool redraw = true);
    void SetFontHeight(int pixels, bool redraw = true);
    // Average character width in pixels; 0 leaves it to the face.
    void SetFontWidth(int pixels, bool redraw = true);
    void SetFontBold(bool bold, bool redraw = true);
    void SetCharSet(int charSet, bool redraw = true);
    QFont GetLogFont() const { return m_font; }
    int GetFontWidth() const { return m_nFontWidth; }

    void SetTextColor(COLORREF colour, bool redraw = true);
    void SetBkColor(COLORREF colour, bool redraw = true);
    COLORREF GetTextColor() const { return m_clrText; }
    COLORREF GetBkColor() const { return m_clrBk; }
    void SetHorzAlignment(int code, bool redraw = true);
    void SetVertAlignment(int code, bool redraw = true);

    // Where the rendered text image's centre lies in the client area.
    QPoint TextPosition() const;
    std::recursive_mutex& Lock() { return m_lock; }

protected:
    // Renders m_strText into m_textImage.
    virtual void DrawTextImage();
    // The colour the text is drawn in: by the enabled state.
    virtual COLORREF CurrentTextColor() const;
    // The font actually drawn: the face with its height and the width applied.
    QFont DrawingFont() const;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

    QString m_strText;
    QImage m_textImage;
    int m_nDepth;
    QFont m_font;
    int m_nFontWidth = 0;
    COLORREF m_clrText = RGB(0, 0, 0);
    COLORREF m_clrDisabled = RGB(128, 128, 128);
    COLORREF m_clrBk = RGB(192, 192, 192);
    int m_nHorzAlign;
    int m_nVertAlign;
    QPoint m_scrollOffset{0, 0};
    std::recursive_mutex m_lock;
};

}  // namespace plat
