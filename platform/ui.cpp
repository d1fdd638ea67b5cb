// Message boxes and file and font dialogs on Qt widgets, shown on the GUI thread, or
// answered by the installed test answerer.
#include "platform/ui.h"

#include "platform/clock.h"
#include "platform/ipc.h"
#include "platform/messagequeue.h"
#include "platform/profile.h"
#include "platform/resources.h"
#include "platform/window.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QThread>
#include <QTimer>
#include <QTreeView>

#include <atomic>
#include <cstdio>
#include <map>
#include <utility>

namespace plat {

namespace {

// Null unless a test has an answerer installed. The box and dialog functions read this before they
// look for a GUI, so a script also answers in a process that has no QApplication.
std::atomic<TestAnswerer*> g_answerer{nullptr};

// False both without any application object (the cast of null gives null) and with a plain
// QCoreApplication, which cannot show widgets.
bool HaveGui() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// The GUI thread's message queue, taken when the application starts.
std::weak_ptr<MessageQueue> g_guiQueue;

// Has to run on the GUI thread, since it takes the calling thread's queue. The weak pointer does
// not keep the queue alive; once it has expired, OnGuiThread falls back to Qt's blocking call.
void TakeGuiQueue() { g_guiQueue = MessageQueue::Current(); }

// Runs show() on the GUI thread and waits for its result. The request travels as a send does:
// the GUI thread runs it from its event loop and also while it waits in a send of its own
// (to the asker, say), and the asker goes on serving sends to its own windows meanwhile, so
// neither side can lock the other out.
template <typename Result, typename Show>
Result OnGuiThread(Show show)
{
    // Value-initialised because it is also the answer when the request cannot be sent: 0 for a
    // box, which is no button's id, and nothing for a dialog, which reads as Cancel.
    Result result{};
    QCoreApplication* app = QCoreApplication::instance();
    // On the GUI thread itself the call must be direct: a blocking queued call to one's own thread
    // would wait for itself forever.
    if (QThread::currentThread() == app->thread())
        return show();
    auto gui = g_guiQueue.lock();
    // Without a queue the asker simply blocks until show() has returned and serves no sends in the
    // meantime.
    if (!gui) {
        QMetaObject::invokeMethod(app, [&] { result = show(); }, Qt::BlockingQueuedConnection);
        return result;
    }
    auto self = MessageQueue::Current();
    auto reply = std::make_shared<SendReply>();
    auto request = std::make_shared<SendRequest>();
    // The closure refers to result and show on the asker's stack, so this function must not return
    // while the request can still run. The real answer travels through result; the LRESULT is only
    // a formality.
    request->call = [&] {
        result = show();
        return LRESULT(0);
    };
    // Holds its own shares of the asker's queue and of the reply, so both stay valid for as long
    // as the request keeps this handler.
    request->done = [self, reply](SendResult status, LRESULT answer) { self->Complete(*reply, status, answer); };
    if (gui->Send(request))
        self->WaitFor([&] { return reply->done; }, -1, true);
    return result;
}

struct ButtonText {
    int id;
    const char* russian;
    const char* english;
    QMessageBox::ButtonRole role;
};

// OK must stay the first entry, because Button() falls back on it for an unknown id. The texts are
// UTF-8. Qt places buttons by role and platform style, so the role affects where a button appears
// as well as what it means.
const ButtonText kButtons[] = {
    {IDOK, "ОК", "OK", QMessageBox::AcceptRole},
    {IDCANCEL, "Отмена", "Cancel", QMessageBox::RejectRole},
    {IDABORT, "Прервать", "Abort", QMessageBox::RejectRole},
    {IDRETRY, "Повтор", "Retry", QMessageBox::AcceptRole},
    {IDIGNORE, "Пропустить", "Ignore", QMessageBox::AcceptRole},
    {IDYES, "Да", "Yes", QMessageBox::YesRole},
    {IDNO, "Нет", "No", QMessageBox::NoRole},
};

const ButtonText& Button(int id)
{
    for (const ButtonText& button : kButtons)
        if (button.id == id)
            return button;
    return kButtons[0];
}

QMessageBox::Icon Icon(unsigned type)
{
    // The masked value is compared as a whole, not bit by bit: 0x30 is the warning icon, not the
    // error icon 0x10 together with the question icon 0x20.
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QString Caption(const QString& caption)
{
    return caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption;
}

// The button Esc and the title bar's close press: Cancel when there is one; a lone OK;
// none for Yes/No and Abort/Retry/Ignore, which must be answered.
int EscapeButton(unsigned type)
{
    std::vector<int> buttons = BoxButtons(type);
    if (std::find(buttons.begin(), buttons.end(), IDCANCEL) != buttons.end())
        return IDCANCEL;
    return buttons.size() == 1 ? buttons.front() : 0;
}

// What an unexpected box answers once its failure is reported: what Esc would press, else
// the default button.
int EscapeOrDefault(unsigned type)
{
    // Zero can stand for "no such button" because the ids start at 1. MB_OKCANCEL gives IDCANCEL
    // whatever its default is; MB_YESNO with MB_DEFBUTTON2 has no Esc button and gives IDNO.
    const int escape = EscapeButton(type);
    return escape ? escape : DefaultButton(type);
}

// The timed part of a box: closes it with timeoutId when the time is up and keeps the
// count-down text current.
struct Countdown {
    uint32_t timeoutMs = 0;
    int timeoutId = 0;
    // May be empty; the box then keeps its first text and only closes when the time is up.
    std::function<std::string(uint32_t)> text;
};

// A shown box as the windows other programs see: the box under its caption and its text in a
// static child. WM_COMMAND with a button's id presses that button; WM_CLOSE is Esc.
class BoxWindow : public Window {
public:
    BoxWindow(QMessageBox& box, const std::map<QAbstractButton*, int>& ids) : m_box(box), m_ids(ids)
    {
        // The frame has to exist before the static child, which takes m_hWnd as its parent.
        // "#32770" is the class name Windows gives its dialog boxes, so a program searching by
        // that class finds this one.
        Create("#32770", box.windowTitle().toStdString());
        AttachWidget(&box);
        m_text.Create("STATIC", box.text().toStdString(), m_hWnd);
        AcceptFromOtherProcesses(m_hWnd, {WM_COMMAND, WM_CLOSE});
    }
    ~BoxWindow() override
    {
        // The child goes before its parent, the reverse of the order they were created in.
        m_text.DestroyWindow();
        DestroyWindow();
    }
    void SetText(const QString& text) { m_text.SetWindowText(text.toStdString()); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CLOSE)
            m_box.reject();
        // Only the low 16 bits of wParam hold the id: 0x00010006 presses the button with id 6,
        // IDYES. An id the box does not have presses nothing. click() takes the same path as a
        // user's press, so ShowBox finds the button through clickedButton().
        if (message == WM_COMMAND)
            for (auto [button, id] : m_ids)
                if (UINT(id) == (wParam & 0xFFFF))
                    button->click();
        return Window::WindowProc(message, wParam, lParam);
    }

private:
    // The box and the id map belong to ShowBox and are only referenced here, so this object must
    // be destroyed before either of them.
    QMessageBox& m_box;
    const std::map<QAbstractButton*, int>& m_ids;
    Window m_text;
};

// Beside its text a title bar holds the window's icon and its three buttons.
constexpr int kTitleBarRoom = 140;

// A box at least as wide as its title and the title bar's room: a short text under a long
// program name would leave the title bar cutting the name.
void FitTitle(QMessageBox& box)
{
    const int width = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    // QMessageBox fixes its size from its layout, so the width has to come from inside the layout.
    // The spacer goes into a new last row across all columns and has no height, so it widens the
    // box without making it taller. A title 200 pixels wide asks for 340. The layout owns the
    // spacer.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

// Runs on the GUI thread and returns a button id or the countdown's timeoutId. countdown may be
// null, and then timedOut is not touched; with a countdown, timedOut must point to a flag, which
// is set only when the time runs out.
int ShowBox(QWidget* parent, const QString& text, const QString& caption, unsigned type,
            const Countdown* countdown, bool* timedOut)
{
    QMessageBox box(Icon(type), Caption(caption), text, QMessageBox::NoButton,
                    parent ? parent : QApplication::activeWindow());
    FitTitle(box);
    bool english = ResourceLanguage() == Language::english;
    std::map<QAbstractButton*, int> ids;
    for (int id : BoxButtons(type)) {
        const ButtonText& button = Button(id);
        QPushButton* push = box.addButton(QString::fromUtf8(english ? button.english : button.russian),
                                          button.role);
        // Kept so that the pressed button can be turned back into its id after exec(); BoxWindow
        // uses the same map for WM_COMMAND.
        ids[push] = id;
        if (id == DefaultButton(type))
            box.setDefaultButton(push);
        if (id == EscapeButton(type))
            box.setEscapeButton(push);
    }
    if (type & MB_TOPMOST)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);

    // Declared after box and ids so that it is destroyed first, and created once the caption and
    // text are set, because it copies both in its constructor.
    BoxWindow window(box, ids);
    int result = 0;
    QTimer timer;
    const int64_t start = SystemClock().Now();
    if (countdown) {
        QObject::connect(&timer, &QTimer::timeout, &box, [&] {
            // The elapsed time is read from the system clock, not counted in ticks, so late or
            // missed ticks do not prolong the box.
            int64_t elapsed = SystemClock().Now() - start;
            if (elapsed >= countdown->timeoutMs) {
                result = countdown->timeoutId;
                *timedOut = true;
                timer.stop();
                // Closes the box without pressing a button. result was set beforehand, and it is
                // what tells the code after exec() that the time ran out.
                box.done(0);
            } else if (countdown->text) {
                // Whole seconds, rounded down: with timeoutMs 10000, 400 ms elapsed shows 9 and
                // 9500 ms shows 0. The branch above has already taken every elapsed time at or
                // past the limit, so the difference is positive here.
                uint32_t left = static_cast<uint32_t>((countdown->timeoutMs - elapsed) / 1000);
                box.setText(QString::fromStdString(countdown->text(left)));
                // The static child holds its own copy of the text and would otherwise go on
                // showing the first count-down text to other programs.
                window.SetText(box.text());
            }
        });
        // Several ticks a second keep the displayed second and the closing time within about one
        // period of the clock.
        timer.start(static_cast<int>(ScaledPeriod(200)));
    }
    box.exec();
    if (result)
        return result;
    // No button is recorded when the box was closed through reject(), as WM_CLOSE does. The answer
    // is then what Esc stands for: IDCANCEL for Yes/No/Cancel, IDOK for a lone OK.
    auto it = ids.find(box.clickedButton());
    return it != ids.end() ? it->second : EscapeButton(type);
}

// A box nobody can see (no GUI in this process): it is logged and answers its default.
int Unseen(const QString& text, unsigned type)
{
    std::fprintf(stderr, "message box: %s\n", text.toUtf8().constData());
    return DefaultButton(type);
}

ShownBox MakeShown(ShownBox::Kind kind, const QString& text, const QString& caption, unsigned type)
{
    ShownBox box;
    box.kind = kind;
    box.text = text.toStdString();
    box.caption = caption.toStdString();
    box.type = type;
    // This is the thread that asked. With an answerer installed nothing moves to the GUI thread,
    // so a test can see where a box was requested.
    box.thread = std::this_thread::get_id();
    return box;
}

// Qt's filter form from the class library's "Name|patterns|Name|patterns||".
QStringList NameFilters(const std::string& filter)
{
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    // Names and patterns come in pairs. "Text (*.txt)|*.txt|All|*.a;*.b||" splits into six parts
    // and gives "Text (*.txt)" and "All (*.a *.b)"; the empty name left by the closing bars ends
    // the loop. A last name without patterns is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // A name that already ends in a parenthesis is passed on as it is, and Qt takes the
        // patterns from inside it.
        filters << (parts[i].trimmed().endsWith(')') ? parts[i] : parts[i] + " (" + patterns + ")");
    }
    return filters;
}

// The file list's sizes, kinds and dates in the language of the dialog's texts: the file
// model writes them in the system's locale, which the C locale we run in makes English.
class FileDetailsDelegate : public QStyledItemDelegate {
public:
    FileDetailsDelegate(const QFileSystemModel& model, QObject* parent)
        : QStyledItemDelegate(parent), m_model(model), m_locale(QLocale::Russian, QLocale::Russia) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base class fills in the whole option first; called later, it would overwrite the
        // texts set below.
        QStyledItemDelegate::initStyleOption(option, index);
        // The columns of QFileSystemModel are name, size, type and date, from 0. A folder's size
        // and a file's type keep the model's own text.
        switch (index.column()) {
        case 1:
            if (!m_model.isDir(index))
                option->text = m_locale.formattedDataSize(m_model.size(index));
            break;
        case 2:
            if (m_model.isDir(index))
                option->text = QStringLiteral("Папка");
            break;
        case 3: option->text = m_locale.toString(m_model.lastModified(index), QLocale::ShortFormat); break;
        default: break;
        }
    }

private:
    const QFileSystemModel& m_model;
    const QLocale m_locale;
};

// The folder a dialog for files of this extension chose last, kept with the program's profile.
constexpr char kFileDialogSection[] = "File dialogs";

std::string LastFolder(const std::string& extension)
{
    // The key is the extension with a dot, ".txt" for "txt"; requests without a default extension
    // all share the key ".". A saved folder that no longer exists is passed over for the documents
    // folder, and that in turn for the home folder.
    const std::string folder = GetProfileString(kFileDialogSection, ("." + extension).c_str(), "");
    if (!folder.empty() && QFileInfo(QString::fromStdString(folder)).isDir())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return (QFileInfo(documents).isDir() ? documents : QDir::homePath()).toStdString();
}

void RememberFolder(const std::string& extension, const QString& path)
{
    // Must build the same key as LastFolder. Only the directory is stored: for "/data/in/a.txt"
    // that is "/data/in".
    WriteProfileString(kFileDialogSection, ("." + extension).c_str(), QFileInfo(path).absolutePath().toStdString().c_str());
}

void ShowDetailsInLanguage(QFileDialog& dialog)
{
    if (ResourceLanguage() != Language::russian)
        return;
    // The cast picks out the views that show the file model directly, so the indexes the delegate
    // receives belong to the model it was given. The view is the delegate's parent and deletes it.
    for (QTreeView* view : dialog.findChildren<QTreeView*>())
        if (const auto* model = qobject_cast<const QFileSystemModel*>(view->model()))
            view->setItemDelegate(new FileDetailsDelegate(*model, view));
}

std::optional<std::string> ShowFileDialog(const FileDialogRequest& request)
{
    QFileDialog dialog(request.parent ? request.parent : QApplication::activeWindow());
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(NameFilters(request.filter));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExt));
    if (!request.overwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The caller's folder, else the one chosen last for this kind of file.
    dialog.setDirectory(QString::fromStdString(request.folder.empty() ? LastFolder(request.defaultExt) : request.folder));
    // A pattern as the initial name only chooses the filter, as the filter list already does.
    if (request.fileName.find_first_of("*?") == std::string::npos)
        dialog.selectFile(QString::fromStdString(request.fileName));
    ShowDetailsInLanguage(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().front();
    // Reached only when a file was chosen, so a cancelled dialog leaves the remembered folder
    // alone. It is also updated when the caller gave a folder of its own.
    RememberFolder(request.defaultExt, chosen);
    return chosen.toStdString();
}

// The next scripted dialog answer; an empty one is Cancel.
std::optional<std::string> Pop(std::deque<std::string>& answers)
{
    // The list must not be empty; NextChoice checks that first, under the lock.
    std::string answer = answers.front();
    answers.pop_front();
    return answer.empty() ? std::nullopt : std::optional<std::string>(answer);
}

AnswerFailureHandler& FailureHandler()
{
    // A local static is built on first use, so a handler can be set even while other globals are
    // still being initialised. While it is empty, Fail() uses its default report and abort.
    static AnswerFailureHandler handler;
    return handler;
}

}  // namespace

std::string DescribeShown(const ShownBox& box)
{
    // text and caption carry different things for each kind: for a file dialog they are the
    // initial name and the filter, for a modal dialog its class and title.
    switch (box.kind) {
    case ShownBox::messageBox: return "message box \"" + box.text + "\" (caption \"" + box.caption + "\")";
    case ShownBox::timedBox: return "timed box \"" + box.text + "\" (caption \"" + box.caption + "\")";
    case ShownBox::fileDialog: return "file dialog for \"" + box.text + "\" (filter \"" + box.caption + "\")";
    case ShownBox::fontDialog: return "font dialog on \"" + box.text + "\"";
    case ShownBox::modalDialog:
        return "dialog " + std::to_string(box.templateId) + " " + box.text + " \"" + box.caption + "\"";
    }
    return {};
}

namespace {

DialogAction Action(DialogAction::Kind kind, int id, const std::string& value = {}, int number = 0)
{
    DialogAction action;
    action.kind = kind;
    action.id = id;
    action.value = value;
    action.number = number;
    return action;
}

}  // namespace

AnswerFailureHandler SetAnswerFailureHandler(AnswerFailureHandler handler)
{
    // Hands back the old handler so that a caller can put it back later. Setting an empty handler
    // returns to the report on stderr and the abort.
    return std::exchange(FailureHandler(), std::move(handler));
}

// Each step method appends to actions and returns the script, so calls can be chained and their
// order is the order of the steps.
DialogScript& DialogScript::Text(int id, const std::string& text)
{
    actions.push_back(Action(DialogAction::text, id, text));
    return *this;
}

DialogScript& DialogScript::Check(int id, int state)
{
    actions.push_back(Action(DialogAction::check, id, {}, state));
    return *this;
}

DialogScript& DialogScript::Select(int id, int index)
{
    actions.push_back(Action(DialogAction::select, id, {}, index));
    return *this;
}

DialogScript& DialogScript::Click(int id)
{
    actions.push_back(Action(DialogAction::click, id));
    return *this;
}

DialogScript& DialogScript::Picture(const std::string& fileName)
{
    // The id is 0 because the picture is of the whole dialog, not of one control.
    actions.push_back(Action(DialogAction::picture, 0, fileName));
    return *this;
}

DialogScript& DialogScript::Call(std::function<void(CDialog&)> step)
{
    DialogAction action = Action(DialogAction::step, 0);
    action.call = std::move(step);
    actions.push_back(std::move(action));
    return *this;
}

DialogScript& DialogScript::End(int button, const std::string& pictureName)
{
    // Adds no step, only sets how the script ends, so a later call replaces the button. An empty
    // picture name keeps one set earlier.
    endButton = button;
    if (!pictureName.empty())
        picture = pictureName;
    return *this;
}

DialogScript& DialogScript::EndsItself()
{
    // endButton keeps its value, so this flag has to be looked at before that button is used.
    endsItself = true;
    return *this;
}

std::string DialogScript::Expected() const
{
    return "dialog " + (templateId ? std::to_string(templateId) : className);
}

std::vector<int> BoxButtons(unsigned type)
{
    // The low four bits choose the set: 0x123 (Yes/No/Cancel, question icon, second default) masks
    // to 3. An unknown value gives a lone OK, so the list is never empty, and DefaultButton relies
    // on that.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

int DefaultButton(unsigned type)
{
    std::vector<int> buttons = BoxButtons(type);
    // The default's position sits in bits 8 to 11: 0x123 gives 1, the second button, IDNO.
    // MB_OKCANCEL with MB_DEFBUTTON3 gives 2, past the end of two buttons, and falls back to IDOK.
    size_t index = (type & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

namespace {
std::atomic<int> g_beeps{0};
}  // namespace

void MessageBeep(unsigned)
{
    // Counted whether or not an answerer is installed, as a beep is not a box and does not pass
    // through the script.
    ++g_beeps;
    QApplication::beep();
}

int MessageBeepCount() { return g_beeps.load(); }

int MessageBox(QWidget* parent, const QString& text, const QString& caption, unsigned type)
{
    // A scripted answer is given on the calling thread, with no switch to the GUI thread and no
    // event loop.
    if (TestAnswerer* answerer = g_answerer.load())
        return answerer->NextBox(MakeShown(ShownBox::messageBox, text, caption, type));
    if (!HaveGui())
        return Unseen(text, type);
    ApplyQtTranslations();
    return OnGuiThread<int>([&] { return ShowBox(parent, text, caption, type, nullptr, nullptr); });
}

int MessageBox(QWidget* parent, const std::string& text, const std::string& caption, unsigned type)
{
    return MessageBox(parent, QString::fromStdString(text), QString::fromStdString(caption), type);
}

int MessageBox(QWidget* parent, const char* text, const char* caption, unsigned type)
{
    return MessageBox(parent, QString::fromUtf8(text), QString::fromUtf8(caption), type);
}

// The empty caption becomes the application's name only in ShowBox; an answerer records it as
// empty.
int AfxMessageBox(const QString& text, unsigned type) { return MessageBox(nullptr, text, QString(), type); }

int AfxMessageBox(const std::string& text, unsigned type)
{
    return AfxMessageBox(QString::fromStdString(text), type);
}

int AfxMessageBox(const char* text, unsigned type) { return AfxMessageBox(QString::fromUtf8(text), type); }

int AfxMessageBox(unsigned stringId, unsigned type) { return AfxMessageBox(LoadString(stringId), type); }

int MessageBoxTimeout(QWidget* parent, const std::string& text, const std::string& caption,
                      unsigned type, uint32_t timeoutMs, int timeoutId,
                      const std::function<std::string(uint32_t secondsLeft)>& countdown,
                      bool* timedOut)
{
    bool timed = false;
    // With a countdown the text argument is not used; the first text is made from the whole
    // seconds of the full time, 5 for 5500 ms.
    QString shown = QString::fromStdString(countdown ? countdown(timeoutMs / 1000) : text);
    QString title = QString::fromStdString(caption);
    int result;
    if (TestAnswerer* answerer = g_answerer.load()) {
        ShownBox box = MakeShown(ShownBox::timedBox, shown, title, type);
        box.timeoutMs = timeoutMs;
        result = answerer->NextBox(box);
        // The script's timeOut is turned into the caller's timeoutId, so the caller sees the same
        // result as when a real box runs out.
        timed = result == TestAnswerer::timeOut;
        if (timed)
            result = timeoutId;
    } else if (!HaveGui()) {
        // Answers at once without waiting for the timeout, and counts as answered, not timed out.
        result = Unseen(shown, type);
    } else {
        Countdown timer{timeoutMs, timeoutId, countdown};
        result = OnGuiThread<int>([&] { return ShowBox(parent, shown, title, type, &timer, &timed); });
    }
    // The flag is gathered in a local so that ShowBox always has somewhere to write, even when the
    // caller passes no pointer.
    if (timedOut)
        *timedOut = timed;
    return result;
}

std::optional<std::string> FileDialog(const FileDialogRequest& request)
{
    if (TestAnswerer* answerer = g_answerer.load()) {
        ShownBox box = MakeShown(ShownBox::fileDialog, QString::fromStdString(request.fileName),
                              QString::fromStdString(request.filter), 0);
        // The whole request is kept, so a test can check the folder, the extension and the
        // overwrite setting as well as the name and filter.
        box.file = request;
        return answerer->NextFile(box);
    }
    if (!HaveGui())
        return std::nullopt;
    return OnGuiThread<std::optional<std::string>>([&] {
        ApplyQtTranslations();
        return ShowFileDialog(request);
    });
}

std::optional<QFont> FontDialog(QWidget* parent, const QFont& initial)
{
    if (TestAnswerer* answerer = g_answerer.load()) {
        std::optional<std::string> family =
            answerer->NextFont(MakeShown(ShownBox::fontDialog, initial.family(), QString(), 0));
        if (!family)
            return std::nullopt;
        QFont chosen(initial);
        // The script names only a family; size, weight and the other attributes stay those of the
        // initial font.
        chosen.setFamily(QString::fromStdString(*family));
        return chosen;
    }
    if (!HaveGui())
        return std::nullopt;
    return OnGuiThread<std::optional<QFont>>([&]() -> std::optional<QFont> {
        bool ok = false;
        QFont chosen = QFontDialog::getFont(&ok, initial, parent);
        // getFont returns the initial font on Cancel, so only ok can tell a cancelled dialog from
        // an unchanged choice.
        return ok ? std::optional<QFont>(chosen) : std::nullopt;
    });
}

// Remembers the answerer it displaces, so that nested ones work like a stack.
TestAnswerer::TestAnswerer() : m_previous(g_answerer.exchange(this)) {}

TestAnswerer* TestAnswerer::Installed() { return g_answerer.load(); }

TestAnswerer::TestAnswerer(std::vector<int> boxAnswers) : TestAnswerer()
{
    for (int id : boxAnswers)
        m_boxAnswers.push_back({id, {}});
}

// Puts the previous answerer back, so nested answerers must be destroyed in the reverse order of
// their creation; otherwise the global pointer could be left on a destroyed one.
TestAnswerer::~TestAnswerer() { g_answerer.store(m_previous); }

void TestAnswerer::Answer(int id) { Answer(id, {}); }

void TestAnswerer::Answer(int id, const std::string& expected)
{
    std::lock_guard lock(m_mutex);
    m_boxAnswers.push_back({id, expected});
}

void TestAnswerer::AnswerFile(const std::string& path)
{
    std::lock_guard lock(m_mutex);
    m_fileAnswers.push_back(path);
}

void TestAnswerer::AnswerFont(const std::string& family)
{
    std::lock_guard lock(m_mutex);
    m_fontAnswers.push_back(family);
}

std::vector<ShownBox> TestAnswerer::Shown() const
{
    // Returns a copy made under the lock, so the caller can go through it while other threads
    // record more boxes.
    std::lock_guard lock(m_mutex);
    return m_shown;
}

std::vector<std::string> TestAnswerer::Texts() const
{
    std::vector<std::string> texts;
    // Shown() takes the lock itself. The mutex is not recursive, so it must not already be held
    // here.
    for (const ShownBox& box : Shown())
        texts.push_back(box.text);
    return texts;
}

int TestAnswerer::NextBox(const ShownBox& box)
{
    std::unique_lock lock(m_mutex);
    Record(box);
    if (m_boxAnswers.empty()) {
        // Fail() locks the same mutex through Shown(), so the lock has to be released first or
        // this thread would block on itself.
        lock.unlock();
        Fail("the script does not expect " + DescribeShown(box));
        return box.kind == ShownBox::timedBox ? timeOut : EscapeOrDefault(box.type);
    }
    const BoxAnswer answer = m_boxAnswers.front();
    m_boxAnswers.pop_front();
    // The expected string may be any part of the text or of the caption; an empty one accepts
    // every box.
    if (!answer.expected.empty() && box.text.find(answer.expected) == std::string::npos
        && box.caption.find(answer.expected) == std::string::npos) {
        lock.unlock();
        Fail("the script expects a box with \"" + answer.expected + "\" but " + DescribeShown(box) + " was shown");
    }
    // After a mismatch the scripted id is still returned if the failure handler returns, and the
    // answer is used up. NextDialog, by contrast, leaves an unmatched script in place.
    return answer.id;
}

std::optional<std::string> TestAnswerer::NextFile(const ShownBox& box)
{
    return NextChoice(box, m_fileAnswers);
}

// answers is one of this object's own lists and is touched only once the lock is held.
std::optional<std::string> TestAnswerer::NextChoice(const ShownBox& box, std::deque<std::string>& answers)
{
    std::unique_lock lock(m_mutex);
    Record(box);
    if (answers.empty()) {
        lock.unlock();
        Fail("the script does not expect " + DescribeShown(box));
        return std::nullopt;
    }
    return Pop(answers);
}

DialogScript& TestAnswerer::Dialog(unsigned templateId)
{
    std::lock_guard lock(m_mutex);
    m_dialogs.emplace_back().templateId = templateId;
    // Adding to the end of a deque does not move its elements, so earlier references stay valid as
    // more dialogs are added. This one ends when NextDialog takes the script, so it has to be
    // filled in before the dialog is shown.
    return m_dialogs.back();
}

DialogScript& TestAnswerer::Dialog(const std::string& className)
{
    std::lock_guard lock(m_mutex);
    m_dialogs.emplace_back().className = className;
    return m_dialogs.back();
}

void TestAnswerer::SetShownObserver(std::function<void(const ShownBox&)> observer)
{
    std::lock_guard lock(m_mutex);
    m_observer = std::move(observer);
}

void TestAnswerer::Record(const ShownBox& box)
{
    m_shown.push_back(box);
    // The observer runs with the lock held, so it must not call methods of this answerer that take
    // the lock, such as Shown() or Answer().
    if (m_observer)
        m_observer(box);
}

void TestAnswerer::Dialog(DialogScript script)
{
    std::lock_guard lock(m_mutex);
    m_dialogs.push_back(std::move(script));
}

std::string TestAnswerer::PictureFolder() const
{
    return m_pictureFolder.empty() ? QCoreApplication::applicationDirPath().toStdString() : m_pictureFolder;
}

std::optional<DialogScript> TestAnswerer::NextDialog(const ShownBox& dialog)
{
    std::unique_lock lock(m_mutex);
    Record(dialog);
    if (m_dialogs.empty()) {
        lock.unlock();
        Fail("the script does not expect " + DescribeShown(dialog));
        return std::nullopt;
    }
    const DialogScript& next = m_dialogs.front();
    // A script with a template id is matched by that id alone; the class name, which the dialog's
    // record carries in text, counts only when the id is 0.
    const bool expected = next.templateId ? next.templateId == dialog.templateId : next.className == dialog.text;
    if (!expected) {
        // Taken before unlocking, because next refers into the queue and another thread could
        // remove that script afterwards.
        const std::string wanted = next.Expected();
        lock.unlock();
        Fail("the script expects " + wanted + " but " + DescribeShown(dialog) + " was shown");
        return std::nullopt;
    }
    // Moved out before the pop, which destroys the element; next must not be used after that.
    DialogScript script = std::move(m_dialogs.front());
    m_dialogs.pop_front();
    return script;
}

void TestAnswerer::Fail(const std::string& what) const
{
    std::string report = what + "\nshown so far:";
    // Call without holding the lock. The callers record a box before they report it, so the
    // offending one is already in this list.
    for (const ShownBox& box : Shown())
        report += "\n  " + DescribeShown(box);
    if (FailureHandler()) {
        // If the handler returns, so does Fail(), and the caller goes on with its fallback answer;
        // without a handler the process ends here.
        FailureHandler()(report);
        return;
    }
    std::fprintf(stderr, "test answerer: %s\n", report.c_str());
    std::abort();
}

std::optional<std::string> TestAnswerer::NextFont(const ShownBox& box)
{
    return NextChoice(box, m_fontAnswers);
}

}  // namespace plat

namespace {

void TakeGuiQueueAtStartup() { plat::TakeGuiQueue(); }

}  // namespace

// Qt runs the function while the application object is being constructed, on the thread that
// constructs it, so the queue taken is that thread's.
Q_COREAPP_STARTUP_FUNCTION(TakeGuiQueueAtStartup)
