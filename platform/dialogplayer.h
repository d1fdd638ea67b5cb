// Plays the test answerer's script on a modal dialog from inside its modal loop: one step per
// turn of the loop, so the dialog's timers and posted messages run between the steps, then a
// PNG of the dialog and the end button, which must end it (or, for a dialog that ends by
// itself, nothing more).
#pragma once

#include "platform/ui.h"

#include <QTimer>

#include <cstddef>

namespace plat {

class CDialog;

class DialogPlayer {
public:
    DialogPlayer(CDialog& dialog, DialogScript script, const TestAnswerer& answerer);
    // Schedules the first step; the steps run once the dialog's loop runs.
    void Start();
    // After the loop: a dialog that ended before its end button was pressed is a fault.
    void Finish();

private:
    void Next();
    void Play(const DialogAction& action);
    void PressEnd();
    void Click(int id);
    void Type(int id, const std::string& text);
    // The dialog that holds the control under that id: a page of a sheet, or the dialog.
    CDialog& HolderOf(QWidget* control, int id) const;
    void SetCheck(int id, int state);
    void Select(int id, int index);
    void SavePicture(const std::string& fileName);
    // Reports the fault and ends the dialog with Cancel, so the test goes on to its end.
    void Fail(const std::string& what);
    bool Ended() const;

    CDialog& m_dialog;
    DialogScript m_script;
    const TestAnswerer& m_answerer;
    std::size_t m_nNext = 0;
    bool m_bPressed = false;
    bool m_bFailed = false;
    QTimer m_timer;
};

}  // namespace plat
