// Message boxes, the timed message box, and the open/save file and font dialogs. A box asked
// for from another thread is shown on the GUI thread while the asker waits. Tests install an
// answerer that records what would have been shown and answers from a script, so no test
// ever waits on a modal window.
#pragma once

#include <QFont>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QWidget;

namespace plat {

class CDialog;

// Message box style flags, in the values the system's code passes.
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_TYPEMASK = 0xF,
    MB_ICONHAND = 0x10,
    MB_ICONERROR = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = 0x30,
    MB_ICONASTERISK = 0x40,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,
    MB_DEFBUTTON1 = 0x0,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_DEFMASK = 0xF00,
    MB_APPLMODAL = 0x0,
    MB_SYSTEMMODAL = 0x1000,
    MB_TASKMODAL = 0x2000,
    MB_SETFOREGROUND = 0x10000,
    MB_TOPMOST = 0x40000,
};

// Results: the id of the button pressed.
enum : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};

// The button ids a box of this type shows, left to right.
std::vector<int> BoxButtons(unsigned type);
// The id of the box's default button (MB_DEFBUTTONn, the first button when out of range).
int DefaultButton(unsigned type);

// Shows a modal message box and returns the id of the button pressed. An empty caption shows
// the application's name. Callable from any thread.
int MessageBox(QWidget* parent, const QString& text, const QString& caption, unsigned type = MB_OK);
int MessageBox(QWidget* parent, const std::string& text, const std::string& caption,
               unsigned type = MB_OK);
int MessageBox(QWidget* parent, const char* text, const char* caption, unsigned type = MB_OK);

// The system's sound of a box of that type, for a refused action; the count of sounds given in
// this process.
void MessageBeep(unsigned type);
int MessageBeepCount();

// The class library's box: the application's name as caption, owned by the active window.
int AfxMessageBox(const QString& text, unsigned type = MB_OK);
int AfxMessageBox(const std::string& text, unsigned type = MB_OK);
int AfxMessageBox(const char* text, unsigned type = MB_OK);
// The text is the string resource with this id.
int AfxMessageBox(unsigned stringId, unsigned type = MB_OK);
// With a help context: F1 in the box opens the context's help page.
int AfxMessageBox(const std::string& text, unsigned type, uint32_t helpContext);

// A timed box: after timeoutMs of system time (the scaled clock) the box closes by itself with
// timeoutId. countdown, when set, gives the text to show for the whole seconds left; it is
// called when the box opens and once a second after. *timedOut tells who closed the box.
int MessageBoxTimeout(QWidget* parent, const std::string& text, const std::string& caption,
                      unsigned type, uint32_t timeoutMs, int timeoutId,
                      const std::function<std::string(uint32_t secondsLeft)>& countdown = {},
                      bool* timedOut = nullptr);

// File dialogs in the class library's terms: a filter "Name (*.a)|*.a|All (*.*)|*.*||",
// an initial file name (a "*.ext" pattern in most callers) and a default extension added to
// a typed name without one. Without a folder of the caller's the dialog starts in the folder
// last chosen for files of the default extension (the user's documents at first). Qt's own
// texts of the dialog, its file sizes, kinds and dates included, are in the resources' language.
// Returns the chosen path (UTF-8), or nothing on Cancel.
struct FileDialogRequest {
    bool open = true;
    std::string defaultExt;
    std::string fileName;
    std::string filter;
    std::string folder;         // initial folder; empty for the last one chosen
    bool overwritePrompt = false;
    QWidget* parent = nullptr;
};
std::optional<std::string> FileDialog(const FileDialogRequest& request);

// The font dialog (screen fonts with effects), opened on `initial`. Returns the chosen font,
// or nothing on Cancel.
std::optional<QFont> FontDialog(QWidget* parent, const QFont& initial);

// What a box or dialog showed, as the answerer saw it.
struct ShownBox {
    enum Kind { messageBox, timedBox, fileDialog, fontDialog, modalDialog };
    Kind kind = messageBox;
    // Box text (the first count-down text for a timed box); font family; a modal dialog's class.
    std::string text;
    std::string caption;  // box caption; the file dialog's filter; the dialog's title
    unsigned templateId = 0;  // a modal dialog's template
    unsigned type = 0;    // box style flags
    uint32_t helpContext = 0;  // a box's help context, 0 without one
    uint32_t timeoutMs = 0;
    FileDialogRequest file;  // for a file dialog
    std::thread::id thread;  // the thread the box was shown on
};

// One step the answerer plays on a modal dialog, on a control by id (in a property sheet the
// active page's control, else the sheet's own button).
struct DialogAction {
    enum Kind { text, check, select, click, picture, step };
    Kind kind = click;
    int id = 0;
    std::string value;   // the text typed; the picture's file name
    int number = 0;      // the check state; the selected index
    std::function<void(CDialog&)> call;  // a test's own step
};

// What the answerer expects of one modal dialog (its template id, or its class when the id is
// 0), the steps it plays on it, and the button that must end it. A PNG of the dialog goes
// into the picture folder just before the end button.
struct DialogScript {
    unsigned templateId = 0;
    std::string className;
    std::vector<DialogAction> actions;
    int endButton = 2;    // IDCANCEL
    bool endsItself = false;
    std::string picture;  // file name; empty: "dialog_<template id or class>.png"

    DialogScript& Text(int id, const std::string& text);
    DialogScript& Check(int id, int state);
    DialogScript& Select(int id, int index);  // combo, list or tree: the item at this index
    DialogScript& Click(int id);
    DialogScript& Picture(const std::string& fileName);  // a PNG of the dialog as it is now
    DialogScript& Call(std::function<void(CDialog&)> step);
    DialogScript& End(int button, const std::string& pictureName = {});
    // No end button: the dialog must end by itself once the steps have run (a run dialog
    // that closes when its run stops).
    DialogScript& EndsItself();
    // The name the dialog is expected by, for messages.
    std::string Expected() const;
};

// A line naming what was shown, as the answerer's reports give it.
std::string DescribeShown(const ShownBox& box);

// How the answerer reports what it did not expect. The default writes the report to stderr
// and aborts the process; the test programs report a test failure instead.
using AnswerFailureHandler = std::function<void(const std::string& report)>;
// Returns the handler it replaces.
AnswerFailureHandler SetAnswerFailureHandler(AnswerFailureHandler handler);

// Stands in for the user in tests: while installed, every box and dialog is recorded and
// answered from the script instead of being shown. Nothing is answered by default: a box, a
// file or font dialog or a modal dialog the script does not expect (its answers of that kind
// used up) fails the test with what was shown, and is then answered with Esc (a box without
// one its default button, a timed box runs out, a dialog is cancelled). Installs itself for
// its lifetime.
class TestAnswerer {
public:
    static constexpr int timeOut = -1;  // a box answer: let the timed box run out

    TestAnswerer();
    explicit TestAnswerer(std::vector<int> boxAnswers);
    ~TestAnswerer();
    TestAnswerer(const TestAnswerer&) = delete;
    TestAnswerer& operator=(const TestAnswerer&) = delete;

    void Answer(int id);
    // The next box must show `expected` in its text or caption (else the test fails), and is
    // answered with id.
    void Answer(int id, const std::string& expected);
    void AnswerFile(const std::string& path);  // empty: Cancel
    void AnswerFont(const std::string& family); // empty: Cancel
    // The next modal dialog: expected by template id or by class; the script is filled in
    // through the reference.
    DialogScript& Dialog(unsigned templateId);
    DialogScript& Dialog(const std::string& className);
    void Dialog(DialogScript script);
    void SetPictureFolder(const std::string& folder) { m_pictureFolder = folder; }
    // Called with every box and dialog as it is recorded, before it is answered.
    void SetShownObserver(std::function<void(const ShownBox&)> observer);
    std::string PictureFolder() const;

    std::vector<ShownBox> Shown() const;
    // Texts of the boxes shown, in order.
    std::vector<std::string> Texts() const;

    // Used by the services; records the box and gives the scripted answer.
    int NextBox(const ShownBox& box);
    std::optional<std::string> NextFile(const ShownBox& box);
    std::optional<std::string> NextFont(const ShownBox& box);
    // The script of the dialog shown, or nothing (the failure is reported) when it is not
    // the one expected next.
    std::optional<DialogScript> NextDialog(const ShownBox& dialog);
    // Reports what the script did not expect, with what was shown so far.
    void Fail(const std::string& what) const;

    static TestAnswerer* Installed();

private:
    std::optional<std::string> NextChoice(const ShownBox& box, std::deque<std::string>& answers);
    // Keeps what was shown and tells the observer; called under the lock.
    void Record(const ShownBox& box);

    mutable std::mutex m_mutex;
    std::deque<DialogScript> m_dialogs;
    std::string m_pictureFolder;
    struct BoxAnswer {
        int id;
        std::string expected;
    };
    std::deque<BoxAnswer> m_boxAnswers;
    std::deque<std::string> m_fileAnswers;
    std::deque<std::string> m_fontAnswers;
    std::vector<ShownBox> m_shown;
    std::function<void(const ShownBox&)> m_observer;
    TestAnswerer* m_previous;
};

}  // namespace plat
