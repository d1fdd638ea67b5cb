// A window's accelerator table as a filter of the keys that reach the window's widgets: it sees
// a key before the control with the focus does, as the system's message loop translates
// accelerators before it dispatches the key.
#include "platform/accelerators.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include <utility>

namespace plat {

namespace {

constexpr char kTableName[] = "zemil-accelerators";

class AcceleratorFilter : public QObject {
public:
    AcceleratorFilter(QWidget& window, HWND hwnd, std::vector<std::pair<QKeyCombination, UINT>> keys)
        : QObject(&window), m_window(window), m_hWnd(hwnd), m_keys(std::move(keys))
    {
        setObjectName(kTableName);
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &m_window)
            return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        const QKeyCombination pressed(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
        for (const auto& [combination, command] : m_keys) {
            if (combination != pressed)
                continue;
            // The key is the table's: no control or shortcut takes it over; its press is the command.
            e->accept();
            if (e->type() == QEvent::KeyPress)
                plat::SendMessage(m_hWnd, WM_COMMAND, (WPARAM(ACCELERATOR_COMMAND) << 16) | (command & 0xFFFF), 0);
            return true;
        }
        return false;
    }

private:
    QWidget& m_window;
    HWND m_hWnd;
    std::vector<std::pair<QKeyCombination, UINT>> m_keys;
};

}  // namespace

bool SetAccelerators(Window& window, const std::vector<Accelerator>& table)
{
    QWidget* widget = window.Widget();
    if (!widget || !qApp)
        return false;
    delete widget->findChild<AcceleratorFilter*>(kTableName, Qt::FindDirectChildrenOnly);
    std::vector<std::pair<QKeyCombination, UINT>> keys;
    for (const Accelerator& accelerator : table) {
        const QKeySequence key = QKeySequence::fromString(QString::fromStdString(accelerator.key), QKeySequence::PortableText);
        if (key.count() != 1 || key[0].key() == Qt::Key_unknown)
            return false;
        keys.emplace_back(key[0], accelerator.command);
    }
    if (!keys.empty())
        new AcceleratorFilter(*widget, window.GetSafeHwnd(), std::move(keys));
    return true;
}

bool InstallAccelerators(Window& window, const ResourceName& name)
{
    const std::optional<std::vector<Accelerator>> table = LoadAccelerators(name);
    return table && SetAccelerators(window, *table);
}

}  // namespace plat
