// The answerer's steps on a modal dialog's controls.
#include "platform/dialogplayer.h"

#include "platform/dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

namespace plat {

namespace {

// The index-th row in the order the rows are shown, children after their parent.
QModelIndex NthRow(const QAbstractItemModel& model, const QModelIndex& parent, int& index)
{
    // The walk is depth first, and index is a countdown shared by reference with the recursive
    // calls. With rows A (child A1) and B, index 2 falls to 1 at A and to 0 at A1, so B matches.
    // Children count whether or not a tree shows them expanded, and a negative index matches no
    // row.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex item = model.index(row, 0, parent);
        if (index-- == 0)
            return item;
        const QModelIndex inner = NthRow(model, item, index);
        if (inner.isValid())
            return inner;
    }
    return {};
}

}  // namespace

DialogPlayer::DialogPlayer(CDialog& dialog, DialogScript script, const TestAnswerer& answerer)
    : m_dialog(dialog), m_script(std::move(script)), m_answerer(answerer)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    // The dialog is the connection's context object, so Qt drops the connection if the dialog is
    // destroyed first.
    QObject::connect(&m_timer, &QTimer::timeout, &m_dialog, [this] { Next(); });
}

void DialogPlayer::Start()
{
    m_timer.start();
}

bool DialogPlayer::Ended() const
{
    return m_dialog.ModalEnded();
}

void DialogPlayer::Next()
{
    // This turn follows the press of the end button, so a dialog that is still running was not
    // ended by it.
    if (m_bPressed) {
        if (!Ended())
            Fail(m_script.Expected() + " did not end on button " + std::to_string(m_script.endButton));
        return;
    }
    // The single-shot timer is started again only after Play returns, so a step that runs an event
    // loop of its own is not overtaken by the next one.
    if (m_nNext < m_script.actions.size())
        Play(m_script.actions[m_nNext++]);
    else if (m_script.endsItself)
        return;  // the dialog's own end is awaited
    else
        PressEnd();
    // Once the dialog ends its loop returns and the player goes, timer and all.
    m_timer.start();
}

void DialogPlayer::Finish()
{
    // A dialog that ends by itself must have used up its steps, while another must have had its
    // end button pressed. In the second case m_bFailed keeps a dialog that Fail has ended from
    // being reported again.
    if (m_script.endsItself && m_nNext < m_script.actions.size())
        Fail(m_script.Expected() + " ended before its script's steps had run");
    else if (!m_bPressed && !m_bFailed && !m_script.endsItself)
        Fail(m_script.Expected() + " ended before its script's end button " + std::to_string(m_script.endButton));
}

void DialogPlayer::Play(const DialogAction& action)
{
    switch (action.kind) {
    case DialogAction::text: Type(action.id, action.value); break;
    case DialogAction::check: SetCheck(action.id, action.number); break;
    case DialogAction::select: Select(action.id, action.number); break;
    case DialogAction::click: Click(action.id); break;
    case DialogAction::picture: SavePicture(action.value); break;
    case DialogAction::step: action.call(m_dialog); break;
    }
}

void DialogPlayer::PressEnd()
{
    // The picture comes before the press because the press may end the dialog. Without a name in
    // the script, template id 130 gives dialog_130.png, and template id 0 falls back to the class
    // name.
    SavePicture(m_script.picture.empty()
                    ? "dialog_" + (m_script.templateId ? std::to_string(m_script.templateId) : m_script.className) + ".png"
                    : m_script.picture);
    // From here the next turn only checks that the dialog has ended, and Finish accepts the end.
    m_bPressed = true;
    Click(m_script.endButton);
}

void DialogPlayer::Click(int id)
{
    QWidget* control = m_dialog.ScriptControl(id);
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!control && (id == IDOK || id == IDCANCEL)) {
        // A dialog without the button still answers the keys that stand for it.
        m_dialog.SendCommand(UINT(id));
        return;
    }
    if (!button) {
        Fail(m_script.Expected() + " has no button " + std::to_string(id));
        return;
    }
    // Qt ignores click() on a disabled button, so without this check the step would pass without
    // effect. isVisibleTo asks about the button relative to the dialog, whether or not the dialog
    // itself is on screen.
    if (!button->isEnabled() || !button->isVisibleTo(&m_dialog)) {
        Fail(m_script.Expected() + ": button " + std::to_string(id) + " cannot be pressed (disabled or hidden)");
        return;
    }
    button->click();
}

void DialogPlayer::Type(int id, const std::string& text)
{
    QWidget* control = m_dialog.ScriptControl(id);
    const QString value = QString::fromStdString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(value);
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        combo->setEditText(value);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(value);
    else {
        // A missing control lands here too, since qobject_cast of null gives null, and the return
        // keeps HolderOf from being called with it.
        Fail(m_script.Expected() + " has no edit " + std::to_string(id));
        return;
    }
    // The user leaves the field after typing; the dialog that holds it hears of it (a sheet's
    // page, not the sheet).
    HolderOf(control, id).SendCommand(UINT(id), EN_KILLFOCUS);
}

CDialog& DialogPlayer::HolderOf(QWidget* control, int id) const
{
    // The nearest enclosing dialog that knows this very control under the id wins; comparing the
    // pointer rules out a dialog that uses the same id for another control.
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (auto* dialog = dynamic_cast<CDialog*>(w); dialog && dialog->GetDlgItem(id) == control)
            return *dialog;
    return m_dialog;
}

void DialogPlayer::SetCheck(int id, int state)
{
    auto* button = qobject_cast<QAbstractButton*>(m_dialog.ScriptControl(id));
    if (!button || !button->isCheckable()) {
        Fail(m_script.Expected() + " has no check box or radio " + std::to_string(id));
        return;
    }
    // Any state other than 0 means checked. A click is made only when the state differs, so the
    // button's click signal fires as it would for the user, and a box already in the wanted state
    // is left alone.
    if (button->isChecked() != (state != 0))
        button->click();
}

void DialogPlayer::Select(int id, int index)
{
    QWidget* control = m_dialog.ScriptControl(id);
    // An index past the end falls through the other casts, which give null for a combo, and
    // reaches the failure at the bottom.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && index < combo->count()) {
        combo->setCurrentIndex(index);
        return;
    }
    if (auto* bar = qobject_cast<QTabBar*>(control); bar && index < bar->count()) {
        bar->setCurrentIndex(index);
        return;
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(control); tabs && index < tabs->count()) {
        tabs->setCurrentIndex(index);
        return;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(control); view && view->model()) {
        // NthRow counts its argument down, so it gets a copy and the failure message can still
        // name the index asked for.
        int n = index;
        const QModelIndex row = NthRow(*view->model(), view->rootIndex(), n);
        if (row.isValid()) {
            view->setCurrentIndex(row);
            return;
        }
    }
    Fail(m_script.Expected() + ": control " + std::to_string(id) + " has no item " + std::to_string(index));
}

void DialogPlayer::SavePicture(const std::string& fileName)
{
    // QDir::filePath returns an absolute file name unchanged, so only relative names land in the
    // picture folder.
    const QString path = QDir(QString::fromStdString(m_answerer.PictureFolder())).filePath(QString::fromStdString(fileName));
    if (!m_dialog.grab().save(path))
        Fail("the picture of " + m_script.Expected() + " could not be written to " + path.toStdString());
}

void DialogPlayer::Fail(const std::string& what)
{
    m_timer.stop();
    m_bFailed = true;
    m_answerer.Fail(what);
    // A dialog that has already ended, as when Finish reports a fault, keeps the result it ended
    // with.
    if (!Ended())
        m_dialog.EndDialog(IDCANCEL);
}

}  // namespace plat
