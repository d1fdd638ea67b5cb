// The edits a hand-filled page makes for its text cells and its digits-only cells: the kit's
// edits, on which Enter moves the focus on, or plain ones, on which Enter is the sheet's OK.
#pragma once

class QWidget;

struct CEntryEdits {
    using Factory = QWidget* (*)(QWidget* parent);
    Factory text;
    Factory digits;

    static CEntryEdits MovingOn();
    static CEntryEdits Plain();
};
