// A check box whose square is painted in a colour of its own, with a black check mark.
#pragma once

#include "Colour.h"

#include "platform/gdi.h"

#include <QCheckBox>

namespace tessaprim {

class CColorCheckButton : public QCheckBox {
    Q_OBJECT
public:
    // id: the control's identifier, posted to the parent as a message number on a click.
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

signals:
    // The click message, delivered from the event queue to whoever stands for the parent.
    void PostedToParent(unsigned message, quintptr wParam, qintptr lParam);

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
