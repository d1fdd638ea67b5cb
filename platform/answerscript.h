// The test answerer's script as a text file, for a program that a test starts as a process:
// with $ZEMIL_ANSWERS naming such a file, the process installs an answerer with its script when
// its application starts, so that no box or dialog of it ever waits for a user. Without the
// variable nothing changes. The variable is removed once read, so the programs this one starts
// do not inherit the script.
//
// The file is UTF-8 text, one step per line; blank lines and lines starting with '#' are
// skipped; words are separated by blanks, and the last field of a line takes the rest of it.
//   box BUTTON [TEXT]     the next message box is answered with BUTTON; with TEXT it must show
//                         TEXT in its text or caption
//   file PATH | cancel    the next file dialog chooses PATH, or is cancelled
//   font FAMILY | cancel  the next font dialog chooses FAMILY, or is cancelled
//   dialog ID | CLASS     the next modal dialog, by template id or class; its steps follow:
//     text ID TEXT        types TEXT into control ID
//     check ID STATE      sets the check state (0, 1, 2) of button ID
//     select ID INDEX     selects item INDEX of the combo, list or tree ID
//     click ID            clicks button ID
//     picture NAME        saves a PNG of the dialog as NAME
//     end BUTTON [NAME]   presses BUTTON, which must end the dialog (and names its PNG)
// BUTTON is ok, cancel, abort, retry, ignore, yes, no, help, timeout (a timed box runs out) or
// a number. A dialog's steps come before its `end`; a dialog without one ends with Cancel.
// What the process meets beyond its script fails it: the report goes to its standard error
// and the process aborts. Every box and dialog shown, and the report, is also appended, one
// line each (a line break written as "\n"), to the file named by the script's path with
// ".shown" added, so the test can read what was asked.
#pragma once

#include "platform/ui.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class AnswerScript {
public:
    struct BoxAnswer {
        int id = IDOK;
        std::string expected;
    };

    // The script of the text, or nothing with `error` naming the line at fault.
    static std::optional<AnswerScript> Parse(std::string_view text, std::string* error = nullptr);

    // Queues the script's answers in the answerer.
    void LoadInto(TestAnswerer& answerer) const;

    const std::vector<BoxAnswer>& Boxes() const { return m_boxes; }
    const std::vector<std::string>& Files() const { return m_files; }
    const std::vector<std::string>& Fonts() const { return m_fonts; }
    const std::vector<DialogScript>& Dialogs() const { return m_dialogs; }

private:
    // One line of the script; false when it is not a step in its place.
    bool ParseLine(std::string_view line, bool& inDialog);
    bool ParseDialogStep(std::string_view keyword, std::string_view rest, bool& inDialog);

    std::vector<BoxAnswer> m_boxes;
    std::vector<std::string> m_files;
    std::vector<std::string> m_fonts;
    std::vector<DialogScript> m_dialogs;
};

// Installs, for the rest of the process, the answerer of the script that $ZEMIL_ANSWERS names;
// a script that cannot be read fails the process at once. Called when the application starts.
void InstallAnswersFromEnvironment();

}  // namespace plat
