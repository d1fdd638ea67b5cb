// The help tables of the deliverables and the process's help window.
#include "platform/help.h"

#include "platform/htmlview.h"
#include "platform/resources.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <mutex>

namespace plat {

namespace {

// Guards the list in Tables(). The table constructor, the destructor and HelpTarget each hold it
// while they use the list.
std::mutex g_tablesMutex;

std::vector<const HelpContextTable*>& Tables()
{
    // A local static is built on first use, so a static table in another source file can register
    // whatever the order of static initialisation, and the list outlives that table.
    static std::vector<const HelpContextTable*> tables;
    return tables;
}

// The window is made on the first help call and lives, hidden or shown, until the process ends.
QPointer<QWidget> g_window;
QPointer<HtmlView> g_view;

HtmlView& EnsureWindow()
{
    if (!g_window) {
        g_window = new QWidget(nullptr, Qt::Window);
        g_window->setAttribute(Qt::WA_DeleteOnClose, false);
        g_window->setWindowTitle(QStringLiteral("Справка"));
        auto* layout = new QVBoxLayout(g_window);
        layout->setContentsMargins(0, 0, 0, 0);
        g_view = new HtmlView(g_window);
        layout->addWidget(g_view);
        g_window->resize(700, 560);
    }
    return *g_view;
}

// A page of the doc folder beside the program ("page.html#anchor"), or a file by its absolute path.
bool ShowPage(const QString& target)
{
    // The cast is null without an application object or with a console-only one, where no widget
    // may be created.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    // The anchor is cut off first because fromLocalFile would take '#' as part of the file name.
    // Without one, hash is -1 and left(-1) gives the whole target.
    const qsizetype hash = target.indexOf('#');
    QUrl url = QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath() + "/doc").filePath(target.left(hash)));
    if (hash >= 0)
        url.setFragment(target.mid(hash + 1));
    HtmlView& view = EnsureWindow();
    view.Navigate(url.toString());
    g_window->show();
    g_window->raise();
    return true;
}

bool ShowTopic(DWORD context) { return ShowPage(QString::fromStdString(HelpTarget(context))); }

void CloseWindow()
{
    if (g_window)
        g_window->hide();
}

}  // namespace

HelpContextTable::HelpContextTable(std::vector<HelpTopic> topics, std::string module)
    : m_topics(std::move(topics)), m_module(std::move(module))
{
    std::lock_guard lock(g_tablesMutex);
    // The list holds this object's address, so the table must stay in place until its destructor
    // removes it.
    Tables().push_back(this);
}

HelpContextTable::~HelpContextTable()
{
    std::lock_guard lock(g_tablesMutex);
    auto& tables = Tables();
    tables.erase(std::remove(tables.begin(), tables.end(), this), tables.end());
}

std::string HelpTarget(DWORD context)
{
    // Read before the lock is taken, so that call does not run under the mutex.
    const std::string module = CurrentResourceModule();
    std::lock_guard lock(g_tablesMutex);
    // The first pass asks only tables of the current module, the second only tables without a
    // module. A table of another module is passed over in both. Within a pass the earliest
    // registered table with the context wins.
    for (bool ownModule : {true, false})
        for (const HelpContextTable* table : Tables())
            if (ownModule ? !table->Module().empty() && table->Module() == module : table->Module().empty())
                for (const HelpTopic& topic : table->Topics())
                    if (topic.context == context)
                        return topic.page;
    return "NoHelp.html";
}

BOOL WinHelp(DWORD context, UINT command)
{
    if (command == HELP_QUIT) {
        CloseWindow();
        return TRUE;
    }
    // ShowTopic runs only for HELP_CONTEXT; any other command returns FALSE and leaves the window
    // as it is.
    return command == HELP_CONTEXT && ShowTopic(context) ? TRUE : FALSE;
}

BOOL HtmlHelp(QWidget*, DWORD context, UINT command)
{
    if (command == HH_CLOSE_ALL) {
        CloseWindow();
        return TRUE;
    }
    return command == HH_HELP_CONTEXT && ShowTopic(context) ? TRUE : FALSE;
}

BOOL HtmlHelpTopic(const std::string& page)
{
    return ShowPage(QString::fromStdString(page)) ? TRUE : FALSE;
}

HtmlView* HelpView()
{
    return g_view.data();
}

}  // namespace plat
