// The contact indicator: a small child window that shows the state of one binary input or relay
// output as a switch symbol, and reports the user's clicks to its parent window.
#pragma once

#include "platform/window.h"

#include <QWidget>

namespace contact {

class CContact : public QWidget {
public:
    // The states it can show; -1 and 2 both mean that no state is known.
    enum : short { kUnlit = -1, kIdle = 2, kStopped = 3 };

    CContact();
    ~CContact() override = default;

    // Makes the indicator a child of the parent (a dialog or page) under the control id;
    // calling it again on the same object re-attaches it. 0 when there is no parent.
    int Create(QWidget* parent, plat::UINT id);

    void SetOnOffContact(short state);
    short GetOnOffContact() const { return m_nState; }
    // 0 a watched contact (state 1 closed, the clicks are not a switch); 1 a switch the user
    // sets (state 0 closed, a click toggles it).
    void SetBoType(int type);
    void SetNumber(short number) { m_nNumber = number; }
    short GetNumber() const { return m_nNumber; }
    plat::UINT GetDlgCtrlID() const { return m_nID; }

    // Whether the symbol shows a closed contact.
    bool IsClosed() const;

    QSize sizeHint() const override { return {36, 24}; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // UM_CONTACT_ONOFF to the parent window with the code and the number.
    void Notify(int code);

    short m_nState = kUnlit;
    int m_nBoType = 0;
    short m_nNumber = 0;
    plat::UINT m_nID = 0;
};

}  // namespace contact
