// The answerer's script file: its reader and its installation from $ZEMIL_ANSWERS.
#include "platform/answerscript.h"

#include <QCoreApplication>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>

namespace plat {

namespace {

// The first word of `text` and what follows it, both without the blanks around them.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text)
{
    // "  box ok  Sure?" gives "box" and "ok  Sure?": blanks inside the rest are kept, so a text or
    // path may contain them.
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    text.remove_prefix(start);
    const size_t end = text.find_first_of(" \t");
    if (end == std::string_view::npos)
        return {text, {}};
    std::string_view rest = text.substr(end);
    // A rest of nothing but blanks makes the search return npos; the minimum turns that into the
    // full length and leaves the rest empty.
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t")));
    return {text.substr(0, end), rest};
}

std::optional<int> Number(std::string_view word)
{
    int value = 0;
    const char* end = word.data() + word.size();
    auto [at, error] = std::from_chars(word.data(), end, value);
    // The whole word has to be a decimal int: "12x" stops before the end, and a value too big for
    // int sets the error. A leading "-" is accepted, a "+" is not.
    if (word.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

// The names are matched in lower case as written; other words have to be the button's number.
std::optional<int> Button(std::string_view word)
{
    static const std::pair<std::string_view, int> names[] = {
        {"ok", IDOK},         {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
        {"ignore", IDIGNORE}, {"yes", IDYES},       {"no", IDNO},       {"help", 9},
        {"timeout", TestAnswerer::timeOut},
    };
    for (const auto& [name, id] : names)
        if (word == name)
            return id;
    return Number(word);
}

// A choice of a file or font dialog: empty is Cancel, as the answerer takes it.
std::string Choice(std::string_view rest) { return rest == "cancel" ? std::string() : std::string(rest); }

}  // namespace

// Stops at the first line it cannot take and returns no script at all, with the line's number,
// counted from 1, and its text in error. inDialog carries over from line to line whether a
// dialog's steps are being read.
std::optional<AnswerScript> AnswerScript::Parse(std::string_view text, std::string* error)
{
    AnswerScript script;
    bool inDialog = false;
    int lineNumber = 0;
    while (!text.empty()) {
        // A last line without "\n" gives npos, cut here to the remaining length; the minimum below
        // likewise keeps end + 1 within the text.
        const size_t end = std::min(text.size(), text.find('\n'));
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(text.size(), end + 1));
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!script.ParseLine(line, inDialog)) {
            if (error)
                *error = "line " + std::to_string(lineNumber) + ": " + std::string(line);
            return std::nullopt;
        }
    }
    return script;
}

bool AnswerScript::ParseLine(std::string_view line, bool& inDialog)
{
    auto [keyword, rest] = SplitWord(line);
    if (keyword.empty() || keyword.front() == '#')
        return true;
    if (keyword == "box") {
        // "box yes Delete?" answers Yes and expects the text "Delete?"; without a text the
        // expected one is empty.
        auto [button, expected] = SplitWord(rest);
        const std::optional<int> id = Button(button);
        if (!id)
            return false;
        m_boxes.push_back({*id, std::string(expected)});
        return true;
    }
    if (keyword == "file" || keyword == "font") {
        // An empty choice would mean Cancel, so a bare keyword is refused and Cancel has to be
        // spelled out.
        if (rest.empty())
            return false;
        (keyword == "file" ? m_files : m_fonts).push_back(Choice(rest));
        return true;
    }
    if (keyword == "dialog") {
        if (rest.empty() || rest.find_first_of(" \t") != std::string_view::npos)
            return false;
        DialogScript& dialog = m_dialogs.emplace_back();
        // A positive number names the dialog's template; any other single word, 0 included, is
        // taken as a class name.
        if (const std::optional<int> id = Number(rest); id && *id > 0)
            dialog.templateId = unsigned(*id);
        else
            dialog.className = std::string(rest);
        inDialog = true;
        return true;
    }
    // Reached by the step keywords and by unknown words. Outside a dialog they make the line an
    // error.
    return inDialog && ParseDialogStep(keyword, rest, inDialog);
}

bool AnswerScript::ParseDialogStep(std::string_view keyword, std::string_view rest, bool& inDialog)
{
    // back() is valid because inDialog becomes true only after a dialog was appended.
    DialogScript& dialog = m_dialogs.back();
    // Handled before the split, since the whole rest is the argument and may contain blanks.
    if (keyword == "picture") {
        if (rest.empty())
            return false;
        dialog.Picture(std::string(rest));
        return true;
    }
    auto [first, value] = SplitWord(rest);
    if (keyword == "end") {
        const std::optional<int> button = Button(first);
        // The time-out is an answer for message boxes; a dialog's end needs a real button.
        if (!button || *button == TestAnswerer::timeOut)
            return false;
        dialog.End(*button, std::string(value));
        inDialog = false;
        return true;
    }
    const std::optional<int> id = Number(first);
    if (!id)
        return false;
    // A click with something after its id falls through and is refused below, number or not.
    if (keyword == "click" && value.empty()) {
        dialog.Click(*id);
        return true;
    }
    if (keyword == "text") {
        dialog.Text(*id, std::string(value));
        return true;
    }
    const std::optional<int> number = Number(value);
    if (!number)
        return false;
    if (keyword == "check")
        dialog.Check(*id, *number);
    else if (keyword == "select")
        dialog.Select(*id, *number);
    else
        return false;
    return true;
}

// Keeps the order within each kind. How boxes, files, fonts and dialogs were mixed in the script
// is not carried over.
void AnswerScript::LoadInto(TestAnswerer& answerer) const
{
    for (const BoxAnswer& box : m_boxes)
        answerer.Answer(box.id, box.expected);
    for (const std::string& file : m_files)
        answerer.AnswerFile(file);
    for (const std::string& font : m_fonts)
        answerer.AnswerFont(font);
    for (const DialogScript& dialog : m_dialogs)
        answerer.Dialog(dialog);
}

namespace {

// Appends one line to the file of what the process was shown; a line break of the text is
// written as "\n".
void AppendLine(const std::string& path, const std::string& text)
{
    std::string line;
    for (char c : text)
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    // One lock for all callers in the process, so that lines from different threads do not mix.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    // The file is opened and closed for each line, so the line is written out even when abort
    // follows at once, as in FailProcess.
    std::ofstream(path, std::ios::app) << line << '\n';
}

[[noreturn]] void FailProcess(const std::string& shownPath, const std::string& report)
{
    AppendLine(shownPath, "failed: " + report);
    std::fprintf(stderr, "test answerer: %s\n", report.c_str());
    std::abort();
}

}  // namespace

void InstallAnswersFromEnvironment()
{
    const char* variable = std::getenv("ZEMIL_ANSWERS");
    if (!variable || !*variable)
        return;
    const std::string path = variable;
    // Programs started by this one inherit its environment; without this they would play the same
    // script. The path was copied first because the pointer from getenv may not survive the
    // change.
    unsetenv("ZEMIL_ANSWERS");
    const std::string shownPath = path + ".shown";
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    // A file that cannot be opened gives no script and an empty error, so the report ends without
    // a reason. An empty file is a valid script with no answers.
    std::optional<AnswerScript> script = file ? AnswerScript::Parse(text.str(), &error) : std::nullopt;
    if (!script)
        FailProcess(shownPath, "the script " + path + " cannot be read" + (error.empty() ? "" : ": " + error));
    // The handler and the observer below run after this function has returned, so they hold copies
    // of the path.
    SetAnswerFailureHandler([shownPath](const std::string& report) { FailProcess(shownPath, report); });
    // The answerer lives as long as the process: boxes may come until its last moment.
    static TestAnswerer* answerer = new TestAnswerer;
    answerer->SetShownObserver([shownPath](const ShownBox& box) { AppendLine(shownPath, DescribeShown(box)); });
    script->LoadInto(*answerer);
}

}  // namespace plat

namespace {

// The macro below builds identifiers from the function's name, so it needs one without "::". Qt
// calls it when the application object is constructed, before the program opens its windows.
void InstallAnswersAtStartup() { plat::InstallAnswersFromEnvironment(); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallAnswersAtStartup)
