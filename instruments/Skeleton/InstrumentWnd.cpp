// The instrument window skeleton.
#include "InstrumentWnd.h"

#include "MeasurementHelpers.h"
#include "RegistryHelpers.h"
#include "StringHelpers.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <QApplication>
#include <QClipboard>
#include <QLayout>

namespace instr {

namespace {

const char* const kSpinner[4] = {"|", "\\", "--", "/"};

}  // namespace

// The pointers are kept, not what they point to, so the set-up and records must outlive the
// window. The frame may be null, in which case commands are dropped; the set-up may not, as
// StartPartTimer reads it unchecked.
CInstrumentWnd::CInstrumentWnd(const InstrumentClass& cls, plat::Window* frame, tagSetup* setup,
                               tagVirtualPribor* pribor, tagSELV_W* selv, tagMSEC_W* msec)
    : halvorsk::CDialogM(cls.dialogId), m_pFrame(frame), m_pSetup(setup), m_pVirtualPribor(pribor),
      m_pSELV_W(selv), m_pMSEC_W(msec), m_class(cls)
{
    m_pKeyWnd = frame;  // Ctrl+Shift keys also go to the frame
}

int CInstrumentWnd::Create()
{
    // Stays in force to the end of the method, so that the caption, the dialog's creation and
    // AfterCreate all find the resources of the instrument's own module.
    const plat::ResourceModuleGuard resources(m_class.moduleFile);
    setWindowTitle(QString::fromStdString(tessaprim::LS(m_class.dialogId)));  // the caption
    // A window closed while minimised (a plug-in closes them all) opens again in its normal state.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // On failure nothing after this runs, so AfterCreate can count on a created window.
    if (!CreateModeless(m_class.className))
        return 0;
    SetWindowText_();
    AfterCreate();
    return 1;
}

plat::LRESULT CInstrumentWnd::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    // A refresh takes the same path as the host's update message, and neither reaches the base
    // class.
    if (message == m_class.updateMessage || message == UM_INSTR_REFRESH)
        return OnUpdate(wParam, lParam);
    return halvorsk::CDialogM::WindowProc(message, wParam, lParam);
}

plat::HWND CInstrumentWnd::CommandTarget() const
{
    return m_pFrame ? m_pFrame->GetSafeHwnd() : 0;
}

void CInstrumentWnd::SendMessageToFrame(plat::WPARAM code, plat::LPARAM value)
{
    PostToFrame(m_class.commandMessage, code, value);
}

void CInstrumentWnd::PostToFrame(plat::UINT message, plat::WPARAM code, plat::LPARAM value)
{
    // The message is posted, so the call returns before the frame has acted on it; without a frame
    // it is dropped.
    if (const plat::HWND target = CommandTarget())
        plat::PostMessage(target, message, code, value);
}

plat::BOOL CInstrumentWnd::OnInitDialog()
{
    // The key and class name must match those in OnDestroy, or the position is kept under one name
    // and looked up under another.
    halvorsk::SetDialogPos(this, kDialogWindowKey, m_class.className);
    return halvorsk::CDialogM::OnInitDialog();
}

void CInstrumentWnd::OnDestroy()
{
    // The instrument is switched off first, while its window and controls are still there.
    OffPribor();
    halvorsk::GetDialogPos(this, kDialogWindowKey, m_class.className, 0);
}

void CInstrumentWnd::SetupIndicator(CScreenUR& indicator, double overloadFactor, double range,
                                    double scale)
{
    indicator.m_dOverloadFactor = overloadFactor;
    indicator.SetDigitFont(11, false);
    indicator.SetBkColor(kIndicatorBack, false);
    indicator.SetTextColor(kIndicatorText, false);
    indicator.SetHorzAlignment(plat::CStaticText::ALIGNHORZ_CENTER, false);
    indicator.SetVertAlignment(plat::CStaticText::ALIGNVERT_CENTER, false);
    indicator.SetRange(range, scale, false);
    indicator.SetFontName(QStringLiteral("Arial Cyr"), false);
    indicator.SetCharSet(204, false);
}

plat::UINT_PTR CInstrumentWnd::StartPartTimer(plat::UINT_PTR id, int tizmEntry)
{
    // The caller passes an index into m_nTizm, not a time; GetTime turns the entry into the
    // period. The index is not checked here.
    const auto period = static_cast<plat::UINT>(halvorsk::GetTime(m_pSetup->m_nTizm[tizmEntry]));
    return SetTimer(id, period);
}

void CInstrumentWnd::ShowSpinner(int staticId, unsigned& counter)
{
    // The caller owns the counter and may let it run on: 6 shows the third sign, and the wrap to 0
    // keeps the sequence, since the unsigned range is a multiple of 4.
    SetDlgItemText(staticId, QString::fromLatin1(kSpinner[counter % 4]));
    ++counter;
}

void CInstrumentWnd::SimulateDblClk(int controlId)
{
    const plat::CRect r = GetItemRect(controlId);
    // Calls the handler directly with the control's centre, so a hit test there finds the control:
    // edges 10 and 50 give 30.
    OnLButtonDblClk(1, plat::CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

bool CInstrumentWnd::PlaceOver(QWidget* widget, int placeholderId)
{
    if (!GetDlgItem(placeholderId))
        return false;
    // The layouts run now, outside in, so that the placeholder stands where it will be shown.
    if (layout())
        layout()->activate();
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->layout())
            child->layout()->activate();
    }
    // The rectangle is in dialog coordinates while setGeometry counts from the widget's parent, so
    // the widget must be a direct child of the dialog. It does not follow the placeholder
    // afterwards; a changed layout needs a new call.
    widget->setGeometry(GetItemRect(placeholderId).ToQRect());
    widget->raise();
    return true;
}

void CInstrumentWnd::ShowContextMenu(QWidget* pWnd, plat::CPoint point,
                                     const std::vector<IndicatorCopy>& copies, plat::UINT menuId)
{
    std::vector<plat::MenuEntry> entries;
    for (const IndicatorCopy& copy : copies) {
        auto* indicator = Item<CScreenUR>(copy.indicatorId);
        // A click on a listed indicator gives a menu with the copy command alone, its text holding
        // the present reading in place of %s. Anything else falls through to the instrument's own
        // menu.
        if (indicator && pWnd == indicator) {
            const QString text = LS(32775).replace(QStringLiteral("%s"), indicator->GetText());
            entries.push_back({copy.copyCommand, text});
            break;
        }
    }
    if (entries.empty()) {
        std::optional<std::vector<plat::MenuItem>> menu;
        {
            // The guard covers just the loading, so the module's resources are not held in force
            // while the menu is open.
            const plat::ResourceModuleGuard resources(m_class.moduleFile);
            menu = plat::LoadMenu(menuId);
        }
        if (!menu || menu->empty())
            return;
        for (const plat::MenuItem& item : menu->front().items)
            entries.push_back({item.id, QString::fromStdString(item.text), IsMenuItemChecked(item.id)});
    }
    // Zero means nothing was chosen, so no command is sent.
    if (const plat::UINT chosen = plat::TrackPopupMenu(entries, point.ToQPoint(), this))
        SendCommand(chosen, 0);
}

bool CInstrumentWnd::CopyIndicatorText(int indicatorId)
{
    auto* indicator = Item<CScreenUR>(indicatorId);
    QClipboard* clipboard = QApplication::clipboard();
    if (!indicator || !clipboard) {
        plat::AfxMessageBox(LS(32776));
        return false;
    }
    clipboard->setText(indicator->GetText());
    return true;
}

void CInstrumentWnd::OnChangeFont(const std::vector<CScreenUR*>& indicators)
{
    if (indicators.empty())
        return;
    // The dialog starts from the first indicator's font, but the family chosen goes to all of
    // them; their sizes stay as they are. The pointers in the list must not be null.
    const std::optional<QFont> font = plat::FontDialog(this, indicators.front()->GetLogFont());
    if (!font)
        return;
    for (CScreenUR* indicator : indicators) {
        indicator->SetFontName(font->family(), false);
        indicator->SetCharSet(204, true);
    }
}

QString CInstrumentWnd::LS(unsigned id) const
{
    // Puts the instrument's module in force for this one lookup, so LS can be called at any time,
    // not just during Create.
    const plat::ResourceModuleGuard resources(m_class.moduleFile);
    return QString::fromStdString(tessaprim::LS(id));
}

bool CInstrumentWnd::IsFocusIn(std::initializer_list<int> ids) const
{
    const QWidget* focus = QApplication::focusWidget();
    for (int id : ids) {
        // The test of focus itself matters: with no focused widget and a missing control, two null
        // pointers would compare equal and report a match.
        if (focus && focus == GetDlgItem(id))
            return true;
    }
    return false;
}

}  // namespace instr
