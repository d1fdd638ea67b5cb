// A check box whose square is painted in a colour of its own, with a black check mark.
#pragma once

#include "Colour.h"

#include "platform/gdi.h"

#include <QCheckBox>

namespace tessaprim {

// A click posts a message to the parent window (a plat::Window) whose number is the control's
// identifier.
class CColorCheckButton : public QCheckBox {
public:
    CColorCheckButton(const QString& text, int id, QWidget* parent = nullptr);
    ~CColorCheckButton() override = default;

    void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_crColor; }
    int GetCheckMy() const { return m_nCheck; }
    // Sets the state without repainting; the next paint shows it.
    void SetCheckMy(int check) { m_nCheck = check; }
    int GetDlgCtrlID() const { return m_nID; }
    // The square of the check state: the client area's height at the left, less its margins.
    plat::CRect SquareRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnClicked();
    void DrawItem(plat::CDC* dc);

    int m_nID;
    COLORREF m_crColor = 0xFFFFFF;
    int m_nCheck = 1;
    plat::CBrush m_brush;
    plat::CPen m_pen;
};

}  // namespace tessaprim
