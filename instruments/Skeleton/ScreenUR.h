// The large-digit indicator of the meter windows: a reading (or "Перегрузка" on overload) in
// large digits above an analog scale with a pointer and a range label.
#pragma once

#include "platform/statictext.h"

#include <QString>

namespace instr {

// The indicator colours.
inline constexpr plat::COLORREF kIndicatorBack = plat::RGB(0, 0, 0);
inline constexpr plat::COLORREF kIndicatorText = plat::RGB(0, 255, 0);
inline constexpr plat::COLORREF kUnderRangeText = plat::RGB(255, 0, 127);
inline constexpr plat::COLORREF kOverloadText = plat::RGB(255, 0, 0);

class CScreenUR : public plat::CStaticText {
public:
    explicit CScreenUR(QWidget* parent = nullptr);
    // The factory of the dialog templates' indicator controls.
    static QWidget* Make(QWidget* parent) { return new CScreenUR(parent); }

    void SetText(const QString& text, bool redraw = true) override;
    void SetValue(double value, bool redraw = true);
    void SetLabel(const QString& label, bool redraw = true);
    void SetRange(double range, double scale, bool redraw = true);
    void SetDigitFont(int characters, bool redraw = true);
    void SetScaleColor(plat::COLORREF colour, bool redraw = true);
    void SetOverload(int state, bool redraw = true);

    double m_dOverloadFactor = 1.1;
    QString m_strLabel;
    plat::COLORREF m_clrScale = plat::RGB(0, 255, 0);
    double m_dValue = 0.0;
    double m_dRange = 0.0;  // range x overload factor, in units of the scale
    double m_dScale = 1.0;
    int m_nOverload = 0;

    // Where the pointer stands and whether the reading is over the scale.
    struct Pointer {
        int x;
        bool overScale;
    };
    Pointer PointerOf(const plat::CRect& client) const;

protected:
    // The overload text stands out in red.
    plat::COLORREF CurrentTextColor() const override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Paint(QPainter& p);
    // The digits' baseline for the text image drawn at `imageTop`: the digits are lifted so that
    // it stays above the scale label, which shares the band under them with the pointer.
    int DigitsBaseline(int imageTop) const;
};

}  // namespace instr
