// Dialogs and controls on Qt widgets.
#include "platform/dialog.h"
#include "platform/resources.h"

#include "platform/dialogtemplate.h"
#include "platform/dialogplayer.h"
#include "platform/mainwnd.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace plat {

namespace {

// Built at the first call, so a tracker can be installed at any time, even while other static
// objects are being set up.
MenuTracker& Tracker()
{
    static MenuTracker tracker;
    return tracker;
}

// The first matching kind decides. Check boxes, radio buttons and push buttons all match
// QAbstractButton; a widget of no listed kind answers with its window title.
QString TextOf(const QWidget* w)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    return w->windowTitle();
}

// A new title changes only the band above the box's contents: the controls the box holds (its
// siblings, as on the system the dialogs come from) are not painted again for it, as they would
// be for a progress title that changes at every step.
void SetGroupTitle(QGroupBox& group, const QString& title)
{
    if (group.title() == title)
        return;
    // Updates are already off, so there is no repaint to save, and the steps below would wrongly
    // switch them on again.
    if (group.testAttribute(Qt::WA_UpdatesDisabled)) {
        group.setTitle(title);
        return;
    }
    // The top margin is the height of the title's band. While the margins stay the same, only that
    // band is repainted: for a box 200 wide with a top margin of 18, an area of 200 by 18. When
    // they change, the whole box is repainted.
    const QMargins before = group.contentsMargins();
    // The attribute is set directly because setUpdatesEnabled(true) would itself ask for a repaint
    // of the whole box.
    group.setAttribute(Qt::WA_UpdatesDisabled, true);
    group.setTitle(title);
    group.setAttribute(Qt::WA_UpdatesDisabled, false);
    if (group.contentsMargins() == before)
        group.update(0, 0, group.width(), before.top());
    else
        group.update();
}

void SetTextOf(QWidget* w, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // Setting the same text again would still move the cursor and drop the selection and the
        // undo history.
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // Takes effect only on an editable combo box; one with a fixed list keeps its choice.
        combo->setEditText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        SetGroupTitle(*group, text);
    } else {
        w->setWindowTitle(text);
    }
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int id, QString& value)
{
    if (pDX->m_bSaveAndValidate)
        value = pDX->m_pDlgWnd->GetDlgItemText(id);
    else
        pDX->m_pDlgWnd->SetDlgItemText(id, value);
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value)
{
    // Uses the QString version for both directions, so value is rewritten from UTF-8 even when the
    // text only goes to the control.
    QString text = QString::fromStdString(value);
    DDX_Text(pDX, id, text);
    value = text.toStdString();
}

void DDX_Text(CDataExchange* pDX, int id, double& value)
{
    if (!pDX->m_bSaveAndValidate) {
        // Fifteen significant digits hide the binary rounding: 0.1 is shown as 0.1 and 2.50 as
        // 2.5.
        pDX->m_pDlgWnd->SetDlgItemText(id, QString::number(value, 'g', 15));
        return;
    }
    bool ok = false;
    const double v = pDX->m_pDlgWnd->GetDlgItemText(id).trimmed().toDouble(&ok);
    if (ok)
        value = v;
    else
        pDX->m_bFailed = true;
}

void DDX_Radio(CDataExchange* pDX, int firstId, int& index)
{
    pDX->m_pDlgWnd->DDXRadio(firstId, index, pDX->m_bSaveAndValidate);
}

void DDX_Check(CDataExchange* pDX, int id, int& value)
{
    if (pDX->m_bSaveAndValidate)
        value = pDX->m_pDlgWnd->IsDlgButtonChecked(id);
    else
        pDX->m_pDlgWnd->CheckDlgButton(id, value);
}

void DDX_Slider(CDataExchange* pDX, int id, int& position)
{
    auto* slider = pDX->m_pDlgWnd->Item<QSlider>(id);
    // Without such a slider, position keeps its value in either direction.
    if (!slider)
        return;
    if (pDX->m_bSaveAndValidate) {
        position = slider->value();
    } else {
        const QSignalBlocker block(slider);
        slider->setValue(position);
    }
}

UINT TrackPopupMenu(const std::vector<MenuEntry>& entries, QPoint screenPoint, QWidget* owner)
{
    // An installed tracker answers in place of the menu: nothing is shown and the owner is not
    // used.
    if (Tracker())
        return Tracker()(entries, screenPoint);
    QMenu menu(owner);
    for (const MenuEntry& entry : entries) {
        // Id 0 marks a separator and is also the result when nothing was chosen, so a real entry
        // needs another id.
        if (entry.id == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(entry.text);
        action->setData(entry.id);
        // Only checked entries are made checkable, so the others show no empty box.
        action->setCheckable(entry.checked);
        action->setChecked(entry.checked);
    }
    QAction* chosen = menu.exec(screenPoint);
    return chosen ? chosen->data().toUInt() : 0;
}

// The nearest CDialog above the control gets the notification. The record is passed by value
// because idFrom is filled in here; it is 0 if that dialog has no id for the control. Without a
// dialog above, the result is 0.
LRESULT NotifyParent(QWidget* control, NMITEM nm)
{
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto* dialog = dynamic_cast<CDialog*>(w)) {
            nm.idFrom = dialog->GetDlgCtrlID(control);
            return dialog->OnNotify(nm);
        }
    }
    return 0;
}

void SetMenuTracker(MenuTracker tracker)
{
    Tracker() = std::move(tracker);
}

CDialog::CDialog(UINT templateId, QWidget* parent)
    : QDialog(parent), m_nIDTemplate(templateId), m_nIDHelp(templateId)
{
    ApplyQtTranslations();  // the standard buttons a dialog makes take the language of its texts
}

CDialog::~CDialog()
{
    // The base version is named on purpose: the derived part is already gone, so OnDestroy is not
    // run from here.
    Window::DestroyWindow();
}

bool CDialog::EnsureBuilt()
{
    // Controls registered before the first showing count as the dialog's contents, and the
    // template is then not built over them.
    if (!m_bBuilt && m_controls.empty())
        BuildTemplate();
    m_bBuilt = true;
    return true;
}

BOOL CDialog::CreateModeless(const std::string& className)
{
    // A second call succeeds without creating a window or running OnInitDialog again.
    if (HasWindow())
        return TRUE;
    if (!EnsureBuilt())
        return FALSE;
    ApplyTemplateLanguage(*this);
    if (!Window::Create(className, windowTitle().toStdString()))
        return FALSE;
    // OnInitDialog may rely on the window and its widget, so both come first; show comes last, so
    // the first picture already has its values.
    AttachWidget(this);
    OnInitDialog();
    show();
    return TRUE;
}

BOOL CDialog::DestroyWindow()
{
    if (!HasWindow())
        return FALSE;
    // Runs while the window still exists. The test above makes a second call return FALSE, so
    // OnDestroy runs once for a window.
    OnDestroy();
    Window::DestroyWindow();
    hide();
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || HasWindow() || !EnsureBuilt())
        return -1;
    ApplyTemplateLanguage(*this);
    if (!Window::Create("#32770", windowTitle().toStdString()))
        return -1;
    AttachWidget(this);
    m_bModal = true;
    m_bEnded = false;
    // Set before OnInitDialog, which may already end the dialog with its own result. IDCANCEL
    // stands if the loop ends without one.
    m_nModalResult = IDCANCEL;
    // Modal to its owner only, as the system's dialogs are: a dialog without an owner blocks
    // no other window, and the help window of the process, which has none, stays usable.
    QWidget* owner = parentWidget();
    // The main window is borrowed as owner when the dialog has no parent, unless the dialog is
    // itself the main window's widget.
    if (!owner && AfxGetMainWnd()) {
        if (Window* main = Window::FromHandle(AfxGetMainWnd()); main && main->Widget() != this)
            owner = main->Widget();
    }
    const bool borrowedOwner = owner && !parentWidget();
    // The Dialog flag keeps this a window of its own; setParent without it would embed the dialog
    // in its owner.
    if (borrowedOwner)
        setParent(owner, windowFlags() | Qt::Dialog);
    setWindowModality(Qt::WindowModal);
    OnInitDialog();
    // If OnInitDialog ended the dialog, it is not shown and its result is returned directly.
    if (!m_bEnded)
        RunModalLoop();
    m_bModal = false;
    DestroyWindow();
    // A dialog left as a child would be deleted along with its owner, although the caller of
    // DoModal still holds it.
    if (borrowedOwner)
        setParent(nullptr, windowFlags());
    return m_nModalResult;
}

void CDialog::RunModalLoop()
{
    // With an answerer installed, a script plays the user. It is picked by class name, caption and
    // template id; without one for this dialog, the result is IDCANCEL and nothing is shown.
    TestAnswerer* answerer = TestAnswerer::Installed();
    if (!answerer) {
        exec();
        return;
    }
    ShownBox shown;
    shown.kind = ShownBox::modalDialog;
    shown.text = DialogClassName();
    shown.caption = windowTitle().toStdString();
    shown.templateId = m_nIDTemplate;
    std::optional<DialogScript> script = answerer->NextDialog(shown);
    if (!script) {
        m_nModalResult = IDCANCEL;
        return;
    }
    DialogPlayer player(*this, std::move(*script), *answerer);
    // Started before exec, which returns only when the dialog has ended. Finish therefore runs
    // after the whole script had its chance.
    player.Start();
    exec();
    player.Finish();
}

void CDialog::EndDialog(int result)
{
    m_nModalResult = result;
    m_bEnded = true;
    // Before the dialog is visible, as in OnInitDialog, there is no loop to stop; the stored flag
    // tells DoModal to skip it.
    if (isVisible())
        QDialog::done(result);
}

void CDialog::done(int result)
{
    // Qt's own accept and reject (a button box, say) end the dialog as OK and Cancel do.
    if (!m_bEnded) {
        m_bEnded = true;
        // Only an ending that did not go through EndDialog sets the result here. Rejected becomes
        // IDCANCEL, and other values pass unchanged.
        m_nModalResult = result == QDialog::Rejected ? IDCANCEL : result;
    }
    QDialog::done(result);
}

std::string CDialog::DialogClassName() const
{
    int status = 0;
    // __cxa_demangle allocates with malloc, so the name must be released with free and not with
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && name ? name.get() : typeid(*this).name();
    const size_t colon = full.rfind("::");
    // Keeps what follows the last "::", so "plat::CDialog" gives "CDialog". typeid sees the
    // derived class, and the raw type name is used if demangling fails.
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // Does nothing in a modeless dialog. A failed exchange leaves the dialog open with the user's
    // input in place.
    if (m_bModal && UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    if (m_bModal)
        EndDialog(IDCANCEL);
}

QWidget* CDialog::GetDlgItem(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

// Searches the map by value. The result 0 means unknown, which eventFilter relies on, so a control
// should not be registered under 0.
int CDialog::GetDlgCtrlID(const QWidget* control) const
{
    for (const auto& [id, w] : m_controls) {
        if (w == control)
            return id;
    }
    return 0;
}

void CDialog::SetDlgItemText(int id, const QString& text)
{
    if (QWidget* w = GetDlgItem(id))
        SetTextOf(w, text);
}

QString CDialog::GetDlgItemText(int id) const
{
    const QWidget* w = GetDlgItem(id);
    return w ? TextOf(w) : QString();
}

void CDialog::CheckDlgButton(int id, int check)
{
    // setChecked does not emit clicked, so a change made from code does not come back through
    // SendCommand.
    if (auto* button = Item<QAbstractButton>(id))
        button->setChecked(check != 0);
}

int CDialog::IsDlgButtonChecked(int id) const
{
    auto* button = Item<QAbstractButton>(id);
    return button && button->isChecked() ? 1 : 0;
}

void CDialog::EnableDlgItem(int id, bool enable)
{
    if (QWidget* w = GetDlgItem(id))
        w->setEnabled(enable);
}

void CDialog::ShowDlgItem(int id, bool show)
{
    if (QWidget* w = GetDlgItem(id))
        w->setVisible(show);
}

CRect CDialog::GetItemRect(int id) const
{
    const QWidget* w = GetDlgItem(id);
    if (!w)
        return {};
    // Mapped to the dialog, because a control may sit inside other widgets and its own position
    // would be relative to those.
    const QPoint topLeft = w->mapTo(this, QPoint(0, 0));
    return CRect(QRect(topLeft, w->size()));
}

void CDialog::NextDlgCtl()
{
    focusNextChild();
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    // A handler that runs during the exchange, such as one for lost focus, may call UpdateData
    // again. The inner call is refused, so it cannot overwrite members that are half copied.
    if (m_bInExchange)
        return FALSE;
    m_bInExchange = true;
    CDataExchange dx{this, saveAndValidate != 0};
    DoDataExchange(&dx);
    m_bInExchange = false;
    return dx.m_bFailed ? FALSE : TRUE;
}

void CDialog::SendCommand(UINT id, UINT code, LPARAM lParam)
{
    // OnCommand gets the first chance. Only a click it did not handle goes on to OK or Cancel; a
    // lost focus does not, whatever its id.
    if (!OnCommand(MAKEWPARAM(id, code), lParam) && code == BN_CLICKED)
        OnStandardCommand(int(id));
}

void CDialog::OnStandardCommand(int id)
{
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

void CDialog::DDXRadio(int firstId, int& index, bool save)
{
    const auto it = m_radioGroups.find(firstId);
    if (it == m_radioGroups.end())
        return;
    const QList<QAbstractButton*> buttons = it->second->buttons();
    if (save) {
        // The index counts buttons in the order AddRadio added them: with the second of three
        // checked it is 1. With none checked it stays -1.
        index = -1;
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked())
                index = i;
        }
        return;
    }
    if (index >= 0 && index < buttons.size()) {
        buttons[index]->setChecked(true);
    } else if (QAbstractButton* checked = it->second->checkedButton()) {
        // An exclusive group does not let its checked button be cleared, so the rule is lifted for
        // that one step. This is how an index of -1 shows no choice.
        it->second->setExclusive(false);
        checked->setChecked(false);
        it->second->setExclusive(true);
    }
}

QAbstractButton* CDialog::AddRadio(int firstId, int id, const QString& text, QWidget* parent)
{
    auto* radio = new QRadioButton(text, parent);
    // A reference into the map: the first radio under firstId finds null here and makes the group,
    // and later ones join it.
    QButtonGroup*& group = m_radioGroups[firstId];
    if (!group)
        group = new QButtonGroup(this);
    group->addButton(radio);
    Register(id, radio);
    return radio;
}

// The box keeps lower, upper and position as dynamic properties. Before SetUpDownRange they read
// as 0, so the arrows cannot move the position away from 0.
QWidget* CDialog::AddUpDown(int id, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int delta : {1, -1}) {
        auto* arrow = new QToolButton(box);
        arrow->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        arrow->setFixedSize(18, 12);
        arrow->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(arrow);
        QObject::connect(arrow, &QToolButton::clicked, this, [this, id, box, delta] {
            const int lower = box->property("lower").toInt(), upper = box->property("upper").toInt();
            // Lower may be the larger number, hence min and max: with a range of 100 to 0 and
            // position 100, the up arrow asks for 101 and stays at 100. OnDeltaPos is told of the
            // click even then, after the position is stored.
            box->setProperty("position", std::clamp(box->property("position").toInt() + delta, std::min(lower, upper),
                                                    std::max(lower, upper)));
            OnDeltaPos(id, delta);
        });
    }
    m_controls[id] = box;
    return box;
}

void CDialog::SetUpDownRange(int id, int lower, int upper)
{
    if (QWidget* box = GetDlgItem(id)) {
        box->setProperty("lower", lower);
        box->setProperty("upper", upper);
        // A position outside the new range is pulled in without calling OnDeltaPos: 80 becomes 50
        // for a range of 0 to 50.
        box->setProperty("position", std::clamp(box->property("position").toInt(), std::min(lower, upper),
                                                std::max(lower, upper)));
    }
}

std::pair<int, int> CDialog::UpDownRange(int id) const
{
    const QWidget* box = GetDlgItem(id);
    return box ? std::pair(box->property("lower").toInt(), box->property("upper").toInt()) : std::pair(0, 0);
}

int CDialog::UpDownPosition(int id) const
{
    const QWidget* box = GetDlgItem(id);
    return box ? box->property("position").toInt() : 0;
}

// The handler passes sliderPosition and not value, because actionTriggered is emitted before the
// slider has taken over its new value.
QSlider* CDialog::AddSlider(int id, QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    // Only the user's moves report: setting the position from members never does.
    QObject::connect(slider, &QSlider::actionTriggered, this,
                     [this, id, slider](int) { OnSliderMoved(id, slider->sliderPosition()); });
    m_controls[id] = slider;
    return slider;
}

void CDialog::Register(int id, QWidget* control)
{
    // An id registered again points to the new control. Buttons then report clicks, edits and
    // combo boxes report lost focus through eventFilter, and other kinds are only found by id.
    m_controls[id] = control;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(button, &QAbstractButton::clicked, this,
                         [this, id] { SendCommand(UINT(id), BN_CLICKED); });
    } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)) {
        control->installEventFilter(this);
    }
}

bool CDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            // A widget without an id is not reported.
            if (const int id = GetDlgCtrlID(w))
                SendCommand(UINT(id), EN_KILLFOCUS);
        }
    }
    // The event still goes on, so the control does its own work on losing focus.
    return QDialog::eventFilter(watched, e);
}

void CDialog::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Handled here so that QDialog does not press a default button for Return or reject the
        // dialog for Escape; OnOK and OnCancel decide instead.
        OnOK();
        e->accept();
        return;
    case Qt::Key_Escape:
        OnCancel();
        e->accept();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void CDialog::closeEvent(QCloseEvent* e)
{
    // The close box is Cancel; the dialog decides itself whether it ends.
    e->ignore();
    // OnCancel as defined here acts only while the dialog is modal, so a modeless dialog must
    // override it to close by its box.
    OnCancel();
}

void CDialog::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        OnLButtonDblClk(1, CPoint(e->position().toPoint()));
}

void CDialog::contextMenuEvent(QContextMenuEvent* e)
{
    // childAt is null over bare background, and the dialog itself is then named as the target. The
    // point is passed on in screen coordinates, the kind TrackPopupMenu takes.
    QWidget* child = childAt(e->pos());
    OnContextMenu(child ? child : this, CPoint(e->globalPos()));
}

}  // namespace plat
