// CDialogM: validation on lost focus and on closing, and the Ctrl+Shift forwarding.
#include "DialogM.h"

#include "StringHelpers.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace halvorsk {

namespace {

constexpr plat::UINT WM_KEYDOWN = 0x0100;

// The key's virtual-key code: letters and digits are their own codes.
plat::WPARAM VirtualKey(const QKeyEvent& e)
{
    const int key = e.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return plat::WPARAM(key);
    return plat::WPARAM(e.nativeVirtualKey());
}

// Meets every key press before the control that has the focus handles it, as the dialog's
// message pre-translation did: a press with Ctrl and Shift held in a CDialogM that names a key
// window is posted there too, and the control still handles it. A press the control leaves
// travels on to its parents as the same event; it is posted once.
class KeyForwarder : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const bool onItsWay = e == m_last && m_receiver && m_receiver->parentWidget() == widget;
        m_last = e;
        m_receiver = widget;
        const auto& key = static_cast<const QKeyEvent&>(*e);
        const auto both = Qt::ShiftModifier | Qt::ControlModifier;
        if (onItsWay || (key.modifiers() & both) != both)
            return false;
        if (auto* dialog = dynamic_cast<CDialogM*>(widget->window()); dialog && dialog->m_pKeyWnd)
            dialog->m_pKeyWnd->PostMessage(WM_KEYDOWN, VirtualKey(key),
                                           plat::LPARAM(1 | (key.nativeScanCode() << 16)));
        return false;
    }

private:
    const QEvent* m_last = nullptr;
    QPointer<QWidget> m_receiver;
};

void InstallKeyForwarder()
{
    static QPointer<KeyForwarder> forwarder;
    if (forwarder || !qApp)
        return;
    forwarder = new KeyForwarder(qApp);
    qApp->installEventFilter(forwarder);
}

}  // namespace

CDialogM::CDialogM(plat::UINT templateId, QWidget* parent) : plat::CDialog(templateId, parent)
{
    InstallKeyForwarder();
}

plat::BOOL CDialogM::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::EN_KILLFOCUS && !UpdateData(plat::TRUE)) {
        UpdateData(plat::FALSE);
        return plat::FALSE;
    }
    return plat::CDialog::OnCommand(wParam, lParam);
}

void CDialogM::OnCancel()
{
    if (!UpdateData(plat::TRUE)) {
        UpdateData(plat::FALSE);
        return;
    }
    plat::CDialog::OnCancel();
}

void CDialogM::DDV_MinMaxDouble(plat::CDataExchange* pDX, int id, double& value, double a, double b)
{
    if (!pDX->m_bSaveAndValidate || pDX->m_bFailed)
        return;
    const double low = std::min(a, b), high = std::max(a, b);
    if (low <= value && value <= high)
        return;
    const auto number = [](double x) { return QString::fromStdString(plat::Format("%.15g", x)); };
    plat::AfxMessageBox(QString::fromStdString(tessaprim::LS(61715)).arg(number(low), number(high)),
                        plat::MB_ICONEXCLAMATION | plat::MB_OK);
    if (QWidget* field = pDX->m_pDlgWnd->GetDlgItem(id))
        field->setFocus();
    pDX->m_bFailed = true;
}

void CDialogM::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (!UpdateData(plat::TRUE)) {
        UpdateData(plat::FALSE);
        return;
    }
    OnCancel();  // a dialog's default answer to the close box
}

}  // namespace halvorsk
